#include "cli/Session.h"

#include "cli/CliText.h"
#include "cli/ExitStatus.h"
#include "cli/FaultText.h"
#include "cli/Terminal.h"

#include "conversion/Converter.h"
#include "conversion/Evaluation.h"
#include "conversion/UnitDefinition.h"

#include <QLocale>

#include <utility>

namespace {

// The texts of this file.
const char* const EmptyInput = QT_TRANSLATE_NOOP("VelmoraCli", "vstup je prázdný");
const char* const NoNumber = QT_TRANSLATE_NOOP("VelmoraCli", "vstup nedává číslo: %1");
const char* const FewWords = QT_TRANSLATE_NOOP(
    "VelmoraCli", "očekávána hodnota, její jednotka a jednotka, na kterou převést, jako v „2,5 km in“");

const char* const FaultyUnit = QT_TRANSLATE_NOOP("VelmoraCli", "jednotka „%1“ má chybnou definici: %2");

// Why a unit's definition gives no number, in the tool's words; empty when the conversion's fault lies
// elsewhere (an arithmetic error). A formula is blamed only for faults that do not depend on the value.
QString DefinitionFault(const TDataRec& unit) {
  const TUnitDefinition definition(unit.Value);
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

}  // namespace

QChar LocaleDecimalSeparator() {
  return QLocale::system().decimalPoint() == QStringLiteral(",") ? u',' : u'.';
}

QStringList WordsOf(const QString& line) {
  return line.simplified().split(u' ', Qt::SkipEmptyParts);
}

TSession::TSession(TGroups groups, TResultFormat format)
    : FGroups(std::move(groups)), FIndex(FGroups), FFormat(std::move(format)) {}

TOutcome TSession::Convert(const QString& input, const QString& from, const QString& to, int category) const {
  // The conversion turns a blank input into no result at all; here it has to be an error to be seen.
  if (input.trimmed().isEmpty()) return {esFailure, CliText(EmptyInput)};
  const TFound<TUnitPair> pair = FindUnitPair(FGroups, FIndex, from, to, category);
  if (!pair.Value) return {esUsage, pair.Fault};
  // The conversion words a value that gives no number as the window does; the tool words it itself.
  try {
    EvaluateNumber(input);
  } catch (const EEvaluation& error) {
    return {esFailure, CliText(NoNumber).arg(FaultText(error.Fault))};
  }
  const TConversion run = RunConversion(FGroups, pair.Value->Category, pair.Value->From, pair.Value->To,
                                        input, FFormat.Precision, FFormat.Separator);
  if (run.Error) {
    const TGroupRec& group = FGroups[pair.Value->Category];
    for (const int unit : {pair.Value->From, pair.Value->To})
      if (const QString fault = DefinitionFault(group.Units[unit]); !fault.isEmpty())
        return {esFailure, fault};
    return {esFailure, Shown(*run.Error)};
  }
  return {esSuccess, run.Output};
}

std::optional<TUnitPair> TSession::Split(const QStringList& words, int category, QString* from,
                                         QString* to) const {
  for (qsizetype split = 1; split < words.size(); ++split) {
    *from = words.first(split).join(u' ');
    *to = words.sliced(split).join(u' ');
    if (const TFound<TUnitPair> pair = FindUnitPair(FGroups, FIndex, *from, *to, category); pair.Value)
      return pair.Value;
  }
  return std::nullopt;
}

TOutcome TSession::ConvertWords(const QString& input, const QStringList& words) const {
  if (words.size() < 2) return {esUsage, CliText(FewWords)};
  QString from;
  QString to;
  if (Split(words, -1, &from, &to)) return Convert(input, from, to);
  // A category before the units tells apart categories that share them ("Teplota °C °F").
  for (qsizetype count = 1; count + 2 <= words.size(); ++count) {
    const QList<int> categories = FIndex.FindCategories(words.first(count).join(u' '));
    if (categories.size() == 1 && Split(words.sliced(count), categories.constFirst(), &from, &to))
      return Convert(input, from, to, categories.constFirst());
  }
  // Of the splits that fail, the one whose names found most tells best what is wrong.
  TOutcome best;
  int bestFound = -1;
  for (qsizetype split = 1; split < words.size(); ++split) {
    from = words.first(split).join(u' ');
    to = words.sliced(split).join(u' ');
    const int found = int(!FIndex.FindUnits(from).isEmpty()) + int(!FIndex.FindUnits(to).isEmpty());
    if (found > bestFound) {
      best = {esUsage, FindUnitPair(FGroups, FIndex, from, to).Fault};
      bestFound = found;
    }
  }
  return best;
}

TOutcome TSession::ConvertLine(const QString& line) const {
  const QStringList words = WordsOf(line);
  if (words.isEmpty()) return {esFailure, CliText(EmptyInput)};
  return ConvertWords(words.constFirst(), words.sliced(1));
}
