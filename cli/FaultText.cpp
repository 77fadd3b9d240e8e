#include "cli/FaultText.h"

#include "cli/Terminal.h"

namespace {

// The texts of this file.
const char* const Unencodable = "\"%1\" holds \"%2\", which the data file's code page lacks";
const char* const DoesNotBuild = "\"%1\" does not build: %2";
const char* const Fails = "\"%1\" fails: %2";
const char* const NotANumber = "\"%1\" gives \"%2\", which is not a number";
const char* const Cut = "…";

}  // namespace

QString Excerpt(const QString& text) {
  constexpr qsizetype Longest = 80;
  if (text.size() <= Longest) return Shown(text);
  return Shown(text.first(Longest)) + QString::fromUtf8(Cut);
}

QString FaultText(const TEvaluationFault& fault) {
  switch (fault.Kind) {
    case TEvaluationFault::TKind::Unencodable:
      return QString(Unencodable).arg(Excerpt(fault.Expression), Shown(fault.Detail));
    case TEvaluationFault::TKind::DoesNotBuild:
      return QString(DoesNotBuild).arg(Excerpt(fault.Expression), Shown(fault.Detail));
    case TEvaluationFault::TKind::Fails:
      return QString(Fails).arg(Excerpt(fault.Expression), Shown(fault.Detail));
    case TEvaluationFault::TKind::NotANumber:
      return QString(NotANumber).arg(Excerpt(fault.Expression), Excerpt(fault.Detail));
  }
  return Shown(fault.Detail);
}
