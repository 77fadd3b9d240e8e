/*
 * Finds catalogue names that the data file would not read back as written, and turns each into a
 * translated sentence. NameFaults walks the groups in order, checks each category name and each
 * unit's name and definition, and notes repeats by case-folded key: category keys over the whole
 * catalogue, unit keys afresh in each category. The look-up tables hold pointers to the names in
 * the groups, so they live only within one NameFaults call. NameFaultSentence words one fault,
 * quoting names through the optional shower; UnsavableNames chains the two for the window.
 */
#include "catalogue/Catalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <optional>

#include "catalogue/FoldedName.h"

QStringView TrimmedForFile(QStringView text) {
  // Every code from NUL to space counts, so " kg\t" trims to "kg", as the reader trims its bytes.
  const auto trimmedAway = [](QChar c) { return c.unicode() <= 32; };
  while (!text.isEmpty() && trimmedAway(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && trimmedAway(text.back())) text.chop(1);
  return text;
}

namespace {

bool HasLooseEnds(QStringView text) {
  // Trimming only shortens, so a changed size means an end was cut: " kg" gives 3 against 2.
  return TrimmedForFile(text).size() != text.size();
}

// Line ends split the line and a zero character ends the whole text.
bool BreaksLines(QStringView text) {
  return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

// A name in quotes, shown as the reader of the sentence is to see it.
QString Quoted(const QString& name, TNameShown shown) {
  // Without a shower the name goes in unchanged; the quote marks are themselves translated text.
  return QCoreApplication::translate("Catalogue", "„%1“").arg(shown != nullptr ? shown(name) : name);
}

// The first name seen under the same key, or nothing when the name is new. The names are the catalogue's,
// which outlives the look-up.
std::optional<QString> Repeated(QHash<TFoldedName, const QString*>& seen, const QString& name) {
  const TFoldedName key{name};
  // On a hit the earlier name is returned and the new one is not stored, so every later repeat
  // points at the first.
  if (const auto found = seen.constFind(key); found != seen.cend()) return **found;
  seen.insert(key, &name);
  return std::nullopt;
}

using TKind = TNameFault::TKind;

void CheckCategoryName(const QString& name, QList<TNameFault>& faults) {
  if (HasLooseEnds(name)) faults.append({TKind::CategoryLooseEnds, name, {}, {}});
  if (BreaksLines(name)) faults.append({TKind::CategoryBreaksLines, name, {}, {}});
}

void CheckUnit(const TDataRec& unit, const QString& category, QList<TNameFault>& faults) {
  // The ends of the line "name=definition" as reading trims it: a name or definition of blanks alone
  // leaves the "=" at that end.
  const QStringView name = TrimmedForFile(unit.Name);
  const QStringView value = TrimmedForFile(unit.Value);
  // An empty trimmed side stands for the "=" itself: name "[x" with definition "a]" makes "[x=a]",
  // a header, but with a blank definition "[x=" is not.
  const QChar lineStart = name.isEmpty() ? u'=' : name.front();
  const QChar lineEnd = value.isEmpty() ? u'=' : value.back();
  const auto fault = [&](TKind kind) { faults.append({kind, category, unit.Name, {}}); };
  if (unit.Name.contains(u'=')) fault(TKind::UnitHasEquals);
  // Tested on the trimmed name, since reading trims a line before it looks for ";".
  if (lineStart == u';') fault(TKind::UnitLikeComment);
  if (lineStart == u'[' && lineEnd == u']') fault(TKind::UnitLikeHeader);
  if (HasLooseEnds(unit.Name)) fault(TKind::UnitLooseEnds);
  if (BreaksLines(unit.Name) || BreaksLines(unit.Value)) fault(TKind::UnitBreaksLines);
}

}  // namespace

QString NameKey(QStringView name) {
  return name.toString().toCaseFolded();
}

QList<TNameFault> NameFaults(const TGroups& groups) {
  QList<TNameFault> faults;
  QHash<TFoldedName, const QString*> categories;
  for (const TGroupRec& group : groups) {
    CheckCategoryName(group.Name, faults);
    // A repeated category still has its units checked, so both kinds of fault can come from it.
    if (const auto first = Repeated(categories, group.Name))
      faults.append({TKind::CategoryRepeated, group.Name, {}, *first});
    // Reserved at the unit count, the most keys the category can add.
    QHash<TFoldedName, const QString*> units;
    units.reserve(group.Units.size());
    for (const TDataRec& unit : group.Units) {
      CheckUnit(unit, group.Name, faults);
      if (const auto first = Repeated(units, unit.Name))
        faults.append({TKind::UnitRepeated, group.Name, unit.Name, *first});
    }
  }
  return faults;
}

QString NameFaultSentence(const TNameFault& fault, TNameShown shown) {
  const auto quoted = [shown](const QString& name) { return Quoted(name, shown); };
  // For a category's fault Unit is empty, and only the unit cases use this text.
  const QString where = QCoreApplication::translate("Catalogue", "Jednotka %1 v kategorii %2")
                            .arg(quoted(fault.Unit), quoted(fault.Category));
  switch (fault.Kind) {
    case TKind::CategoryLooseEnds:
      return QCoreApplication::translate("Catalogue",
                                         "Název kategorie %1 začíná nebo končí mezerou či řídicím znakem.")
          .arg(quoted(fault.Category));
    case TKind::CategoryBreaksLines:
      return QCoreApplication::translate("Catalogue",
                                         "Název kategorie %1 obsahuje konec řádku nebo nulový znak.")
          .arg(quoted(fault.Category));
    case TKind::CategoryRepeated:
      return QCoreApplication::translate(
                 "Catalogue",
                 "Kategorie %1 se jmenuje stejně jako %2 (na velikosti písmen nezáleží); v souboru je "
                 "nelze rozlišit.")
          .arg(quoted(fault.Category), quoted(fault.First));
    case TKind::UnitHasEquals:
      return QCoreApplication::translate("Catalogue", "%1 má v názvu znak „=“.").arg(where);
    case TKind::UnitLikeComment:
      return QCoreApplication::translate(
                 "Catalogue", "%1 má název začínající znakem „;“, řádek by se načetl jako poznámka.")
          .arg(where);
    case TKind::UnitLikeHeader:
      return QCoreApplication::translate(
                 "Catalogue", "%1 by se načetla jako záhlaví kategorie (řádek začíná „[“ a končí „]“).")
          .arg(where);
    case TKind::UnitLooseEnds:
      return QCoreApplication::translate("Catalogue",
                                         "%1 má název začínající nebo končící mezerou či řídicím znakem.")
          .arg(where);
    case TKind::UnitBreaksLines:
      return QCoreApplication::translate("Catalogue",
                                         "%1 obsahuje v názvu nebo definici konec řádku nebo nulový znak.")
          .arg(where);
    case TKind::UnitRepeated:
      return QCoreApplication::translate(
                 "Catalogue",
                 "Jednotka %1 v kategorii %2 se jmenuje stejně jako %3 (na velikosti písmen nezáleží); v "
                 "souboru je nelze rozlišit.")
          .arg(quoted(fault.Unit), quoted(fault.Category), quoted(fault.First));
  }
  // Reached only by a Kind outside its nine enumerators, each of which returns above.
  return {};
}

QStringList UnsavableNames(const TGroups& groups) {
  QStringList problems;
  // No shower is passed, so names appear in the sentences as they stand.
  for (const TNameFault& fault : NameFaults(groups)) problems << NameFaultSentence(fault);
  return problems;
}
