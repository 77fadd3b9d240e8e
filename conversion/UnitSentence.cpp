#include "conversion/UnitSentence.h"

#include "numbers/Evaluation.h"

#include <QRegularExpression>

#include <tuple>

namespace {

// The words that stand between the value's unit and the unit to convert to, and mean only "into".
bool IsLinkingWord(const QString& word) {
  static const QStringList words{QStringLiteral("na"), QStringLiteral("v"),  QStringLiteral("ve"),
                                 QStringLiteral("do"), QStringLiteral("in"), QStringLiteral("to"),
                                 QStringLiteral("as")};
  return words.contains(word, Qt::CaseInsensitive);
}

// The best split of the words into two names that give a pair of units in the category (< 0: any). A
// split at a linking word goes before a split of the same rank that keeps the word in a name.
std::optional<TReading> Split(const TUnitIndex& index, const QStringList& words, int category) {
  std::optional<TReading> best;
  const auto consider = [&](const QString& from, const QString& to) {
    const QList<TUnitMatch> fromUnits = index.Candidates(from, category);
    if (fromUnits.isEmpty()) return;
    const std::optional<TUnitChoice> choice = BestUnitPair(fromUnits, index.Candidates(to, category));
    if (choice && (!best || choice->Rank < best->Choice.Rank)) best = TReading{from, to, category, *choice};
  };
  for (qsizetype at = 1; at + 1 < words.size(); ++at)
    if (IsLinkingWord(words[at])) consider(words.first(at).join(u' '), words.sliced(at + 1).join(u' '));
  for (qsizetype split = 1; split < words.size(); ++split)
    consider(words.first(split).join(u' '), words.sliced(split).join(u' '));
  return best;
}

}  // namespace

bool GivesNumber(const QString& input) {
  for (const QString& written : {input, QString(input).replace(u',', u'.')}) {
    try {
      EvaluateNumber(written);
      return true;
    } catch (const EEvaluation&) {
    }
  }
  return false;
}

std::optional<TReading> ReadUnitWords(const TUnitIndex& index, const QStringList& words) {
  if (std::optional<TReading> reading = Split(index, words, -1)) return reading;
  // A category before the units tells apart categories that share them ("Teplota °C °F").
  for (qsizetype count = 1; count + 2 <= words.size(); ++count) {
    const QList<int> categories = index.FindCategories(words.first(count).join(u' '));
    if (categories.size() != 1) continue;
    if (std::optional<TReading> reading = Split(index, words.sliced(count), categories.constFirst()))
      return reading;
  }
  return std::nullopt;
}

std::pair<QString, QStringList> WithDigitGroups(const QString& value, const QStringList& words,
                                                qsizetype keep) {
  static const QRegularExpression grouped(QStringLiteral("^[+-]?[0-9]{1,3}( [0-9]{3})*$"));
  static const QRegularExpression group(QStringLiteral("^[0-9]{3}([.,][0-9]*)?$"));
  QString joined = value;
  qsizetype taken = 0;
  while (words.size() - taken > keep && grouped.match(joined).hasMatch() &&
         group.match(words[taken]).hasMatch())
    joined += u' ' + words[taken++];
  return {joined, words.sliced(taken)};
}

bool IsQuestion(const QStringList& words) {
  return Question(words).has_value();
}

std::optional<TUnitQuestion> Question(const QStringList& words) {
  const auto is = [&](qsizetype at, const char* word) {
    return words[at].compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  };
  // "kolik minut má den"
  if (words.size() >= 4 && is(0, "kolik")) {
    const qsizetype has = words.indexOf(QStringLiteral("má"));
    if (has >= 2 && has + 1 < words.size())
      return TUnitQuestion{words.sliced(1, has - 1), words.sliced(has + 1)};
  }
  // "how many minutes [are] in a day"
  if (words.size() >= 5 && is(0, "how") && is(1, "many")) {
    qsizetype in = 3;
    while (in + 1 < words.size() && !is(in, "in")) ++in;
    if (in + 1 >= words.size()) return std::nullopt;
    QStringList to = words.sliced(2, in - 2);
    if (to.size() > 1 && (is(in - 1, "are") || is(in - 1, "is"))) to.removeLast();
    QStringList from = words.sliced(in + 1);
    if (from.size() > 1 && (is(in + 1, "a") || is(in + 1, "an") || is(in + 1, "one"))) from.removeFirst();
    return TUnitQuestion{to, from};
  }
  return std::nullopt;
}

std::optional<TSentence> ReadSentence(const TUnitIndex& index, const QString& text) {
  const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
  // "kolik minut má den": how many of the first unit one of the second makes.
  if (const std::optional<TUnitQuestion> question = Question(words)) {
    QStringList from = question->From;
    QString input = QStringLiteral("1");
    if (from.size() > 1 && GivesNumber(from.constFirst()))
      std::tie(input, from) = WithDigitGroups(from.constFirst(), from.sliced(1), 1);
    const QStringList& to = question->To;
    const QList<TUnitMatch> fromUnits = index.Candidates(from.join(u' '));
    const std::optional<TUnitChoice> choice = BestUnitPair(fromUnits, index.Candidates(to.join(u' ')));
    if (!choice) return std::nullopt;
    return TSentence{input, {from.join(u' '), to.join(u' '), -1, *choice}};
  }
  if (words.size() < 3 || !GivesNumber(words.constFirst())) return std::nullopt;
  const auto [input, unitWords] = WithDigitGroups(words.constFirst(), words.sliced(1), 2);
  std::optional<TReading> reading = ReadUnitWords(index, unitWords);
  if (!reading) return std::nullopt;
  return TSentence{input, *reading};
}
