/*
 * Hashes a TFoldedName so that names equal without regard to case hash alike: each UTF-16 unit, or
 * surrogate pair, is case folded into a stack buffer and the whole buffer is hashed in one call.
 */
#include "catalogue/FoldedName.h"

#include <QHashFunctions>
#include <QVarLengthArray>

size_t qHash(const TFoldedName& key, size_t seed) {
  // The folded name hashed at once, which is several times faster than combining letter by letter.
  QVarLengthArray<char16_t, 128> folded;
  const QStringView name = key.Name;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name[i].unicode();
    // Only A to Z change in ASCII: 'Q' (0x51) plus 0x20 gives 'q' (0x71), the same as folding it.
    if (unit < 128) {
      folded.append(unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + (u'a' - u'A')) : unit);
    } else if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      const char32_t point = QChar::toCaseFolded(QChar::surrogateToUcs4(name[i], name[i + 1]));
      folded.append(QChar::highSurrogate(point));
      folded.append(QChar::lowSurrogate(point));
      ++i;
    } else {
      folded.append(QChar(unit).toCaseFolded().unicode());
    }
  }
  // An empty name hashes to the seed itself.
  if (folded.isEmpty()) return seed;
  return qHashBits(folded.data(), static_cast<size_t>(folded.size()) * sizeof(char16_t), seed);
}
