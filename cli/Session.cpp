#include "cli/Session.h"

#include "cli/CliText.h"
#include "cli/ExitStatus.h"
#include "cli/FaultText.h"
#include "cli/Terminal.h"

#include "conversion/Converter.h"
#include "conversion/UnitDefinition.h"
#include "numbers/Evaluation.h"
#include "numbers/TypedNumber.h"

#include <QLocale>

#include <utility>

namespace {

// The texts of this file.
const char* const EmptyInput = QT_TRANSLATE_NOOP("VelmoraCli", "vstup je prázdný");
const char* const NoNumber = QT_TRANSLATE_NOOP("VelmoraCli", "vstup nedává číslo: %1");
const char* const FewWords = QT_TRANSLATE_NOOP(
    "VelmoraCli", "očekávána hodnota, její jednotka a jednotka, na kterou převést, jako v „2,5 km in“");
const char* const NoTarget = QT_TRANSLATE_NOOP("VelmoraCli", "chybí jednotka, na kterou převést „%1“");
const char* const NoValue = QT_TRANSLATE_NOOP("VelmoraCli", "chybí hodnota, kterou převést z „%1“ na „%2“");

const char* const FaultyUnit = QT_TRANSLATE_NOOP("VelmoraCli", "jednotka „%1“ má chybnou definici: %2");
const char* const ValueFault = QT_TRANSLATE_NOOP("VelmoraCli", "hodnotu %1 nelze převést z „%2“ na „%3“: %4");

// Why a unit's definition gives no number, in the tool's words; empty when the conversion's fault lies
// elsewhere (an arithmetic error). A formula is blamed only for faults that do not depend on the value.
QString DefinitionFault(const TDataRec& unit) {
  const std::shared_ptr<const TUnitDefinition> built = DefinitionOf(unit);
  const TUnitDefinition& definition = *built;
  try {
    if (!definition.IsFormula()) {
      definition.Factor();
    } else {
      definition.ToBase(QStringLiteral("1"));
      definition.FromBase(QStringLiteral("1"));
    }
  } catch (const EEvaluation& error) {
    const TEvaluationFault::TKind kind = error.Fault.Kind;
    if (!definition.IsFormula() || kind == TEvaluationFault::TKind::DoesNotBuild ||
        kind == TEvaluationFault::TKind::Unencodable)
      return CliText(FaultyUnit).arg(Shown(unit.Name), FaultText(error.Fault));
  }
  return {};
}

// Why this value cannot be converted between the two units, whose definitions hold for other values
// (0 mpg, a division by zero); empty when the fault is not the formulas'.
QString ValueFaultText(const TGroupRec& group, int from, int to, const QString& input) {
  const std::shared_ptr<const TUnitDefinition> fromUnit = DefinitionOf(group.Units[from]);
  const std::shared_ptr<const TUnitDefinition> toUnit = DefinitionOf(group.Units[to]);
  const TUnitDefinition& fromDefinition = *fromUnit;
  const TUnitDefinition& toDefinition = *toUnit;
  // A factor holds for every value or for none: only a formula fails for some values.
  if (!fromDefinition.IsFormula()) return {};
  try {
    const TNumber base = fromDefinition.ToBase(input);
    if (toDefinition.IsFormula()) toDefinition.FromBase(base, false);
  } catch (const EEvaluation& error) {
    return CliText(ValueFault)
        .arg(Shown(input), Shown(group.Units[from].Name), Shown(group.Units[to].Name),
             FaultText(error.Fault));
  }
  return {};
}

}  // namespace

QChar LocaleDecimalSeparator() {
  return QLocale::system().decimalPoint() == QStringLiteral(",") ? u',' : u'.';
}

QStringList WordsOf(const QString& line) {
  return line.simplified().split(u' ', Qt::SkipEmptyParts);
}

TSession::TSession(TGroups groups, TResultFormat format)
    : FGroups(std::move(groups)), FIndex(FGroups), FFormat(format) {}

TOutcome TSession::Convert(const QString& input, const QString& from, const QString& to, int category) const {
  // A blank input is the first fault to tell, whatever the names.
  if (input.trimmed().isEmpty()) return {esFailure, CliText(EmptyInput), {}};
  const TFound<TUnitChoice> choice = FindUnitPair(FGroups, FIndex, from, to, category);
  if (!choice.Value) return {esUsage, choice.Fault, {}};
  return ConvertPair(input, *choice.Value);
}

TOutcome TSession::ConvertPair(const QString& input, const TUnitChoice& choice) const {
  const QString note = ChoiceNote(FGroups, choice);
  // The conversion turns a blank input into no result at all; here it has to be an error to be seen.
  if (input.trimmed().isEmpty()) return {esFailure, CliText(EmptyInput), note};
  const TUnitPair& pair = choice.Pair;
  const TConversion run = RunConversion(FGroups, pair.Category, pair.From, pair.To, input, FFormat);
  if (run.Error) {
    // The conversion words a value that gives no number as the window does; the tool words it itself. A
    // conversion that succeeds has read the value, so only a failed one needs it read again.
    try {
      EvaluateInput(input, FFormat.Separator);
    } catch (const EEvaluation& error) {
      return {esFailure, CliText(NoNumber).arg(FaultText(error.Fault)), note};
    }
    const TGroupRec& group = FGroups[pair.Category];
    for (const int unit : {pair.From, pair.To})
      if (const QString fault = DefinitionFault(group.Units[unit]); !fault.isEmpty())
        return {esFailure, fault, note};
    if (const QString fault = ValueFaultText(group, pair.From, pair.To, input); !fault.isEmpty())
      return {esFailure, fault, note};
    return {esFailure, Shown(*run.Error), note};
  }
  return {esSuccess, run.Output, note};
}

TOutcome TSession::ConvertWords(const QString& typed, const QStringList& typedWords) const {
  const auto [input, words] = WithDigitGroups(typed, typedWords, 2);
  if (words.isEmpty()) return {esUsage, CliText(FewWords), {}};
  if (words.size() == 1)
    return {esUsage, CliText(NoTarget).arg(Shown(input + u' ' + words.constFirst())), {}};
  if (const std::optional<TReading> reading = Read(words)) return ConvertPair(input, reading->Choice);
  // Of the splits that fail, the one whose names found most tells best what is wrong.
  TOutcome best;
  int bestFound = -1;
  for (qsizetype split = 1; split < words.size(); ++split) {
    const QString from = words.first(split).join(u' ');
    const QString to = words.sliced(split).join(u' ');
    const int found = int(!FIndex.FindUnits(from).isEmpty()) + int(!FIndex.FindUnits(to).isEmpty());
    if (found > bestFound) {
      best = {esUsage, FindUnitPair(FGroups, FIndex, from, to).Fault, {}};
      bestFound = found;
    }
  }
  return best;
}

TOutcome TSession::ConvertLine(const QString& line) const {
  const QStringList words = WordsOf(line);
  if (words.isEmpty()) return {esFailure, CliText(EmptyInput), {}};
  // "km m": the units alone, the value forgotten.
  if (!GivesNumber(words.constFirst()))
    if (const std::optional<TReading> reading = ReadUnitWords(FIndex, words))
      return {esFailure, CliText(NoValue).arg(Shown(reading->From), Shown(reading->To)), {}};
  // A sentence whose value is not its first word ("kolik minut má den").
  if (const std::optional<TSentence> sentence = ReadSentence(FIndex, line);
      sentence && sentence->Input != words.constFirst())
    return ConvertPair(sentence->Input, sentence->Reading.Choice);
  return ConvertWords(words.constFirst(), words.sliced(1));
}
