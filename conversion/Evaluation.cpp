#include "conversion/Evaluation.h"

#include <QCoreApplication>

#include "conversion/CodePage.h"
#include "conversion/Converter.h"
#include "conversion/NumberFormat.h"
#include "engine/ExpEval.h"

namespace {

constexpr QChar Point = u'.';

// The first character of the text that the code page cannot hold.
QString FirstUnencodable(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.sliced(i, length);
    if (!ToCodePageExactly(character)) return character;
    i += length - 1;
  }
  return {};
}

}  // namespace

EEvaluation::EEvaluation(TEvaluationFault fault)
    : Fault(std::move(fault)), FMessage(Described(Fault).toStdString()) {}

const char* EEvaluation::what() const noexcept {
  return FMessage.c_str();
}

TNumber EvaluateNumber(const QString& expression) {
  using TKind = TEvaluationFault::TKind;
  const QString normalised = NormalizeNumber(expression, Point);
  const std::optional<QByteArray> bytes = ToCodePageExactly(normalised);
  if (!bytes) throw EEvaluation({TKind::Unencodable, normalised, FirstUnencodable(normalised)});

  IValueRef value;
  try {
    value = CreateExpression(bytes->toStdString());
  } catch (const std::exception& error) {
    throw EEvaluation({TKind::DoesNotBuild, normalised, FromCodePage(error.what())});
  }
  QString text;
  try {
    text = FromCodePage(value->AsString());
  } catch (const std::exception& error) {
    throw EEvaluation({TKind::Fails, normalised, FromCodePage(error.what())});
  }
  const QString number = NormalizeNumber(text, Point);
  const std::optional<long double> read = ReadNumber(number);
  if (!read) throw EEvaluation({TKind::NotANumber, normalised, text});
  return {*read, number};
}

QString Described(const TEvaluationFault& fault) {
  switch (fault.Kind) {
    case TEvaluationFault::TKind::Unencodable:
      return QCoreApplication::translate("Evaluation", "znak „%1“ nelze ve výrazu použít").arg(fault.Detail);
    case TEvaluationFault::TKind::NotANumber:
      return QCoreApplication::translate("Evaluation", "hodnota „%1“ není číslo").arg(fault.Detail);
    case TEvaluationFault::TKind::DoesNotBuild:
    case TEvaluationFault::TKind::Fails:
      break;
  }
  return fault.Detail;
}
