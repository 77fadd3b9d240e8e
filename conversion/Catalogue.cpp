#include "conversion/Catalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>

#include "conversion/DataFile.h"

namespace {

bool HasLooseEnds(QStringView text) {
  return TrimmedForFile(text).size() != text.size();
}

// Line ends split the line and a zero character ends the whole text.
bool BreaksLines(QStringView text) {
  return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

QString Quoted(const QString& name) {
  return QCoreApplication::translate("Catalogue", "„%1“").arg(name);
}

// The first name seen under the same key, or nothing when the name is new.
std::optional<QString> Repeated(QHash<QString, QString>& seen, const QString& name) {
  const QString key = NameKey(name);
  if (const auto found = seen.constFind(key); found != seen.cend()) return *found;
  seen.insert(key, name);
  return std::nullopt;
}

void CheckCategoryName(const QString& name, QStringList& problems) {
  if (HasLooseEnds(name))
    problems << QCoreApplication::translate("Catalogue",
                                            "Název kategorie %1 začíná nebo končí mezerou či řídicím znakem.")
                    .arg(Quoted(name));
  if (BreaksLines(name))
    problems << QCoreApplication::translate("Catalogue",
                                            "Název kategorie %1 obsahuje konec řádku nebo nulový znak.")
                    .arg(Quoted(name));
}

void CheckUnit(const TDataRec& unit, const QString& category, QStringList& problems) {
  const QString where = QCoreApplication::translate("Catalogue", "Jednotka %1 v kategorii %2")
                            .arg(Quoted(unit.Name), Quoted(category));
  const QString line = unit.Name + u'=' + unit.Value;
  const QStringView trimmedLine = TrimmedForFile(line);
  if (unit.Name.contains(u'='))
    problems << QCoreApplication::translate("Catalogue", "%1 má v názvu znak „=“.").arg(where);
  if (trimmedLine.startsWith(u';'))
    problems << QCoreApplication::translate(
                    "Catalogue", "%1 má název začínající znakem „;“, řádek by se načetl jako poznámka.")
                    .arg(where);
  if (trimmedLine.startsWith(u'[') && trimmedLine.endsWith(u']'))
    problems << QCoreApplication::translate(
                    "Catalogue", "%1 by se načetla jako záhlaví kategorie (řádek začíná „[“ a končí „]“).")
                    .arg(where);
  if (HasLooseEnds(unit.Name))
    problems << QCoreApplication::translate("Catalogue",
                                            "%1 má název začínající nebo končící mezerou či řídicím znakem.")
                    .arg(where);
  if (BreaksLines(unit.Name) || BreaksLines(unit.Value))
    problems << QCoreApplication::translate("Catalogue",
                                            "%1 obsahuje v názvu nebo definici konec řádku nebo nulový znak.")
                    .arg(where);
}

}  // namespace

QString NameKey(QStringView name) {
  return name.toString().toCaseFolded();
}

QStringList UnsavableNames(const TGroups& groups) {
  QStringList problems;
  QHash<QString, QString> categories;
  for (const TGroupRec& group : groups) {
    CheckCategoryName(group.Name, problems);
    if (const auto first = Repeated(categories, group.Name))
      problems << QCoreApplication::translate(
                      "Catalogue",
                      "Kategorie %1 se jmenuje stejně jako %2 (na velikosti písmen nezáleží); v souboru je "
                      "nelze rozlišit.")
                      .arg(Quoted(group.Name), Quoted(*first));
    QHash<QString, QString> units;
    for (const TDataRec& unit : group.Units) {
      CheckUnit(unit, group.Name, problems);
      if (const auto first = Repeated(units, unit.Name))
        problems << QCoreApplication::translate(
                        "Catalogue",
                        "Jednotka %1 v kategorii %2 se jmenuje stejně jako %3 (na velikosti písmen "
                        "nezáleží); v souboru je nelze rozlišit.")
                        .arg(Quoted(unit.Name), Quoted(group.Name), Quoted(*first));
    }
  }
  return problems;
}
