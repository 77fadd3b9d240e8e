/*
 * Builds, on the first lookup, one static table from each category's name to a map between its
 * units' Czech and English names, pairing the two bundled catalogues by position. Lookups hand out
 * references into that table, or into a static empty map.
 */
#include "catalogue/OtherLanguageNames.h"

#include "catalogue/BundledCatalogue.h"
#include "catalogue/DataFile.h"

#include <QLocale>

namespace {

using TNamesByCategory = QHash<QString, QHash<QString, QString>>;

TNamesByCategory PairedNames() {
  // Categories and units are paired by index, and the min bounds below drop whatever one catalogue
  // holds beyond the other.
  const TGroups czech = ReadDataFile(BundledCatalogue(QLocale::Czech));
  const TGroups english = ReadDataFile(BundledCatalogue(QLocale::English));
  TNamesByCategory names;
  for (qsizetype c = 0; c < std::min(czech.size(), english.size()); ++c) {
    // Filled apart and added at the end: a reference into `names` would dangle once it grows.
    QHash<QString, QString> inCzech;
    QHash<QString, QString> inEnglish;
    for (qsizetype u = 0; u < std::min(czech[c].Units.size(), english[c].Units.size()); ++u) {
      const QString& czechName = czech[c].Units[u].Name;
      const QString& englishName = english[c].Units[u].Name;
      // Names written alike in both languages are skipped, so a map holds only names that differ.
      if (czechName == englishName) continue;
      inCzech.insert(czechName, englishName);
      inEnglish.insert(englishName, czechName);
    }
    // When a category's name is the same in both languages, both maps merge into one entry, which
    // then translates either way.
    names[czech[c].Name].insert(inCzech);
    names[english[c].Name].insert(inEnglish);
  }
  return names;
}

}  // namespace

const QHash<QString, QString>& OtherLanguageNames(const QString& category) {
  static const TNamesByCategory names = PairedNames();
  static const QHash<QString, QString> none;
  const auto found = names.constFind(category);
  // Both maps are function-local statics, so the returned reference stays valid for the rest of
  // the program.
  return found == names.cend() ? none : *found;
}
