#include "cli/FaultText.h"

#include "cli/CliText.h"
#include "cli/Terminal.h"

#include "numbers/EngineMessages.h"

namespace {

// The texts of this file.
const char* const Unencodable =
    QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ obsahuje „%2“, který kódová stránka datového souboru nemá");
const char* const DoesNotBuild = QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ se nesestaví: %2");
const char* const Fails = QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ selže: %2");
const char* const NotANumber = QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ dává „%2“, což není číslo");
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
      return CliText(Unencodable).arg(Excerpt(fault.Expression), NamedCharacter(fault.Detail));
    case TEvaluationFault::TKind::DoesNotBuild:
      return CliText(DoesNotBuild).arg(Excerpt(fault.Expression), Shown(EngineMessageText(fault.Detail)));
    case TEvaluationFault::TKind::Fails:
      return CliText(Fails).arg(Excerpt(fault.Expression), Shown(EngineMessageText(fault.Detail)));
    case TEvaluationFault::TKind::NotANumber:
      return CliText(NotANumber).arg(Excerpt(fault.Expression), Excerpt(fault.Detail));
    case TEvaluationFault::TKind::Ambiguous:
    case TEvaluationFault::TKind::OutOfRange:
      return Shown(Described(fault));
  }
  return Shown(fault.Detail);
}
