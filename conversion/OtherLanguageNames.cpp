#include "conversion/OtherLanguageNames.h"

#include "conversion/DataFile.h"
#include "conversion/DefaultDataFile.h"

#include <QLocale>

namespace {

using TNamesByCategory = QHash<QString, QHash<QString, QString>>;

TNamesByCategory PairedNames() {
  const TGroups czech = ReadDataFile(BundledCatalogue(QLocale::Czech));
  const TGroups english = ReadDataFile(BundledCatalogue(QLocale::English));
  TNamesByCategory names;
  for (qsizetype c = 0; c < std::min(czech.size(), english.size()); ++c) {
    QHash<QString, QString>& inCzech = names[czech[c].Name];
    QHash<QString, QString>& inEnglish = names[english[c].Name];
    for (qsizetype u = 0; u < std::min(czech[c].Units.size(), english[c].Units.size()); ++u) {
      const QString& czechName = czech[c].Units[u].Name;
      const QString& englishName = english[c].Units[u].Name;
      if (czechName == englishName) continue;
      inCzech.insert(czechName, englishName);
      inEnglish.insert(englishName, czechName);
    }
  }
  return names;
}

}  // namespace

const QHash<QString, QString>& OtherLanguageNames(const QString& category) {
  static const TNamesByCategory names = PairedNames();
  static const QHash<QString, QString> none;
  const auto found = names.constFind(category);
  return found == names.cend() ? none : *found;
}
