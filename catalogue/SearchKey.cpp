#include "catalogue/SearchKey.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace {

bool IsDiacritic(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

// The key of a text without its blanks collapsed: decomposed, diacritics dropped, letter case folded.
QString UnsimplifiedKey(QStringView text) {
  const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
  QString key;
  key.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (!IsDiacritic(c)) key += c;
  return key.toCaseFolded();
}

// Below this, the characters most names are written in: ASCII, Latin-1 and the letters of Central Europe.
constexpr char16_t KeyTableEnd = 0x180;

// The key of each of those characters alone, made once. Decomposing and folding go character by character
// and the diacritics they shed are dropped, so a text of these characters has for its key its
// characters' keys one after another, without decomposing the whole text each time.
const std::array<QString, KeyTableEnd>& CharacterKeys() {
  static const std::array<QString, KeyTableEnd> keys = [] {
    std::array<QString, KeyTableEnd> table;
    for (char16_t c = 0; c < KeyTableEnd; ++c) table[c] = UnsimplifiedKey(QStringView(&c, 1));
    return table;
  }();
  return keys;
}

}  // namespace

QString SearchKey(QStringView text) {
  const auto inTable = [](QChar c) { return c.unicode() < KeyTableEnd; };
  if (!std::all_of(text.begin(), text.end(), inTable)) return UnsimplifiedKey(text).simplified();
  const std::array<QString, KeyTableEnd>& keys = CharacterKeys();
  QVarLengthArray<QChar, 128> key;
  for (const QChar c : text) key.append(keys[c.unicode()].constData(), keys[c.unicode()].size());
  return QStringView(key.constData(), key.size()).toString().simplified();
}

bool MatchesSearch(QStringView name, QStringView typed) {
  return SearchKey(name).contains(SearchKey(typed));
}

namespace {

// What the parentheses that end the name hold; null when the name does not end in parentheses.
QStringView TrailingParentheses(QStringView name) {
  const QStringView trimmed = name.trimmed();
  if (!trimmed.endsWith(u')')) return {};
  // The opening parenthesis that matches the last one, so that "lb/(ft·s)" stays whole.
  int depth = 0;
  for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
    if (trimmed[i] == u')') ++depth;
    if (trimmed[i] == u'(' && --depth == 0) return trimmed.sliced(i + 1, trimmed.size() - i - 2);
  }
  return {};
}

}  // namespace

QString UnitSymbol(QStringView name) {
  const QStringView inside = TrailingParentheses(name);
  if (inside.isNull()) return {};
  return inside.sliced(inside.lastIndexOf(u',') + 1).trimmed().toString();
}

QStringList UnitSymbols(QStringView name) {
  QStringList symbols;
  for (const QStringView symbol : UnitSymbolViews(name)) symbols << symbol.toString();
  return symbols;
}

QVarLengthArray<QStringView, 4> UnitSymbolViews(QStringView name) {
  QVarLengthArray<QStringView, 4> symbols;
  QStringView rest = TrailingParentheses(name);
  if (rest.isNull()) return symbols;
  while (true) {
    const qsizetype comma = rest.indexOf(u',');
    const QStringView part = (comma < 0 ? rest : rest.first(comma)).trimmed();
    if (!part.isEmpty()) symbols.append(part);
    if (comma < 0) return symbols;
    rest = rest.sliced(comma + 1);
  }
}
