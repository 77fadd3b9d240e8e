#include "cli/UnitLookup.h"

#include "cli/CliText.h"
#include "cli/Terminal.h"

#include <QStringList>

namespace {

// The texts of this file.
const char* const NoCategory = QT_TRANSLATE_NOOP("VelmoraCli", "kategorie „%1“ neexistuje; jsou tyto: %2");
const char* const AmbiguousCategory = QT_TRANSLATE_NOOP("VelmoraCli", "kategorie „%1“ je nejednoznačná: %2");
const char* const NoUnitIn =
    QT_TRANSLATE_NOOP("VelmoraCli", "jednotka „%1“ v kategorii „%2“ neexistuje; jsou tyto: %3");
const char* const NoUnit = QT_TRANSLATE_NOOP(
    "VelmoraCli", "jednotka „%1“ neexistuje; 'velmora-cli search TEXT' najde jednotky podle části názvu");
const char* const AmbiguousUnit = QT_TRANSLATE_NOOP("VelmoraCli", "jednotka „%1“ je nejednoznačná: %2");
const char* const NoCommonCategory =
    QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ a „%2“ nejsou společně v žádné kategorii: %3");
const char* const AmbiguousPair = QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ na „%2“ je nejednoznačné: %3");
const char* const NameTheCategory =
    QT_TRANSLATE_NOOP("VelmoraCli", "; rozliší je kategorie před jednotkami nebo 'velmora-cli convert'");
const char* const UnitInCategory = "\"%1\" (%2)";
const char* const PairInCategory = QT_TRANSLATE_NOOP("VelmoraCli", "%1 na %2 v kategorii %3");

QString Quoted(const QString& name) {
  return '"' + Shown(name) + '"';
}

QString UnitLabel(const TGroups& groups, const TUnitRef& ref) {
  return QString(UnitInCategory)
      .arg(Shown(groups[ref.Category].Units[ref.Unit].Name), Shown(groups[ref.Category].Name));
}

QString UnitLabels(const TGroups& groups, const QList<TUnitRef>& refs) {
  QStringList labels;
  for (const TUnitRef& ref : refs) labels << UnitLabel(groups, ref);
  return labels.join(", ");
}

QString AllUnitsOf(const TGroupRec& group) {
  QStringList names;
  for (const TDataRec& unit : group.Units) names << Quoted(unit.Name);
  return names.join(", ");
}

// The units a name stands for, or the fault when it stands for none.
TFound<QList<TUnitRef>> Units(const TGroups& groups, const TUnitIndex& index, const QString& typed,
                              int category) {
  const QList<TUnitRef> refs = index.FindUnits(typed, category);
  if (!refs.isEmpty()) return {refs, {}};
  if (category < 0) return {std::nullopt, CliText(NoUnit).arg(Shown(typed))};
  return {std::nullopt,
          CliText(NoUnitIn).arg(Shown(typed), Shown(groups[category].Name), AllUnitsOf(groups[category]))};
}

}  // namespace

TFound<int> FindCategory(const TGroups& groups, const TUnitIndex& index, const QString& typed) {
  const QList<int> found = index.FindCategories(typed);
  if (found.size() == 1) return {found.constFirst(), {}};
  QStringList names;
  for (int i = 0; i < groups.size(); ++i)
    if (found.isEmpty() || found.contains(i)) names << Quoted(groups[i].Name);
  return {std::nullopt, QString(found.isEmpty() ? CliText(NoCategory) : CliText(AmbiguousCategory))
                            .arg(Shown(typed), names.join(", "))};
}

TFound<TUnitPair> FindUnitPair(const TGroups& groups, const TUnitIndex& index, const QString& from,
                               const QString& to, int category) {
  const auto fromUnits = Units(groups, index, from, category);
  if (!fromUnits.Value) return {std::nullopt, fromUnits.Fault};
  const auto toUnits = Units(groups, index, to, category);
  if (!toUnits.Value) return {std::nullopt, toUnits.Fault};

  QList<TUnitPair> pairs;
  for (const TUnitRef& in : *fromUnits.Value)
    for (const TUnitRef& out : *toUnits.Value)
      if (in.Category == out.Category) pairs.append({in.Category, in.Unit, out.Unit});
  if (pairs.size() == 1) return {pairs.constFirst(), {}};
  if (category >= 0) {
    const bool fromIsAmbiguous = fromUnits.Value->size() > 1;
    return {std::nullopt, CliText(AmbiguousUnit)
                              .arg(Shown(fromIsAmbiguous ? from : to),
                                   UnitLabels(groups, fromIsAmbiguous ? *fromUnits.Value : *toUnits.Value))};
  }
  if (pairs.isEmpty())
    return {std::nullopt,
            CliText(NoCommonCategory)
                .arg(Shown(from), Shown(to), UnitLabels(groups, *fromUnits.Value + *toUnits.Value))};
  QStringList readings;
  bool severalCategories = false;
  for (const TUnitPair& pair : pairs) {
    severalCategories = severalCategories || pair.Category != pairs.constFirst().Category;
    readings << CliText(PairInCategory)
                    .arg(Quoted(groups[pair.Category].Units[pair.From].Name),
                         Quoted(groups[pair.Category].Units[pair.To].Name),
                         Shown(groups[pair.Category].Name));
  }
  return {std::nullopt, CliText(AmbiguousPair).arg(Shown(from), Shown(to), readings.join(", ")) +
                            (severalCategories ? CliText(NameTheCategory) : QString())};
}
