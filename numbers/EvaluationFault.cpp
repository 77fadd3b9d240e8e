#include "numbers/EvaluationFault.h"

#include <QCoreApplication>

EEvaluation::EEvaluation(TEvaluationFault fault)
    : Fault(std::move(fault)), FMessage(Described(Fault).toStdString()) {}

const char* EEvaluation::what() const noexcept {
  return FMessage.c_str();
}

QString NamedCharacter(const QString& character) {
  const char32_t code = character.toUcs4().value(0);
  const bool visible = QChar::isPrint(code) && !QChar::isSpace(code) && code != U'\u00AD';
  if (visible || code == U' ') return character;
  return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper();
}

QString Described(const TEvaluationFault& fault) {
  switch (fault.Kind) {
    case TEvaluationFault::TKind::Unencodable:
      return QCoreApplication::translate("Evaluation", "znak „%1“ nelze ve výrazu použít")
          .arg(NamedCharacter(fault.Detail));
    case TEvaluationFault::TKind::Ambiguous:
      return AmbiguityDescribed(fault.Detail);
    case TEvaluationFault::TKind::OutOfRange:
      return QCoreApplication::translate(
                 "Evaluation", "číslo %1 je mimo rozsah, který program počítá (nejvýše asi 1,8E308)")
          .arg(fault.Detail);
    case TEvaluationFault::TKind::NotANumber:
      return QCoreApplication::translate("Evaluation", "hodnota „%1“ není číslo").arg(fault.Detail);
    case TEvaluationFault::TKind::DoesNotBuild:
    case TEvaluationFault::TKind::Fails:
      break;
  }
  return fault.Detail;
}

QString AmbiguityDescribed(const QString& number) {
  QString thousands = number;
  thousands.remove(u',');
  QString decimals = number;
  decimals.replace(u',', u'.');
  return QCoreApplication::translate("Evaluation",
                                     "„%1“ je nejednoznačné: čárka může oddělovat tisíce i desetinná místa; "
                                     "tisíce pište bez čárky (%2), desetinné číslo s tečkou (%3)")
      .arg(number, thousands, decimals);
}
