#include "cli/UnitLookup.h"

#include "cli/CliText.h"
#include "cli/FaultText.h"
#include "cli/Terminal.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// The texts of this file.
const char* const NoCategory = QT_TRANSLATE_NOOP("VelmoraCli", "kategorie „%1“ neexistuje; jsou tyto: %2");
const char* const AmbiguousCategory = QT_TRANSLATE_NOOP("VelmoraCli", "kategorie „%1“ je nejednoznačná: %2");
const char* const NoUnitIn =
    QT_TRANSLATE_NOOP("VelmoraCli", "jednotka „%1“ v kategorii „%2“ neexistuje; jsou tyto: %3");
const char* const NoUnit = QT_TRANSLATE_NOOP(
    "VelmoraCli", "jednotka „%1“ neexistuje; 'velmora-cli search TEXT' najde jednotky podle části názvu");
const char* const NoCommonCategory =
    QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ a „%2“ nejsou společně v žádné kategorii: %3");
const char* const UnitInCategory = "\"%1\" (%2)";
const char* const Choice = QT_TRANSLATE_NOOP("VelmoraCli", "%1; také: %2");
const char* const Conversion = "%1 → %2";
const char* const InCategory = "%1: %2";

const char* const MoreNames = QT_TRANSLATE_NOOP("VelmoraCli", "%1 a dalších %2");

// A name in a list, shortened as a value is.
QString Quoted(const QString& name) {
  return '"' + Excerpt(name) + '"';
}

// At most a screenful of names, and how many more there are.
QString Listed(const QStringList& names) {
  constexpr qsizetype Screenful = 20;
  if (names.size() <= Screenful) return names.join(", ");
  return CliText(MoreNames).arg(names.first(Screenful).join(", "), QString::number(names.size() - Screenful));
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
  return Listed(names);
}

QString UnitName(const TGroups& groups, int category, int unit) {
  return Shown(groups[category].Units[unit].Name);
}

// The units of the best rank among the matches.
QList<TUnitRef> Best(const QList<TUnitMatch>& matches) {
  QList<TUnitRef> best;
  for (const TUnitMatch& match : matches)
    if (match.Rank == matches.constFirst().Rank) best << match.Ref;
  return best;
}

// The units a name stands for, or the fault when it stands for none.
TFound<QList<TUnitMatch>> Units(const TGroups& groups, const TUnitIndex& index, const QString& typed,
                                int category) {
  const QList<TUnitMatch> matches = index.Candidates(typed, category);
  if (!matches.isEmpty()) return {matches, {}};
  if (category < 0) return {std::nullopt, CliText(NoUnit).arg(Excerpt(typed))};
  return {std::nullopt, CliText(NoUnitIn).arg(Excerpt(typed), Excerpt(groups[category].Name),
                                              AllUnitsOf(groups[category]))};
}

}  // namespace
TFound<int> FindCategory(const TGroups& groups, const TUnitIndex& index, const QString& typed) {
  const QList<int> found = index.FindCategories(typed);
  if (found.size() == 1) return {found.constFirst(), {}};
  QStringList names;
  for (int i = 0; i < groups.size(); ++i)
    if (found.isEmpty() || found.contains(i)) names << Quoted(groups[i].Name);
  return {std::nullopt,
          CliText(found.isEmpty() ? NoCategory : AmbiguousCategory).arg(Excerpt(typed), Listed(names))};
}

TFound<TUnitChoice> FindUnitPair(const TGroups& groups, const TUnitIndex& index, const QString& from,
                                 const QString& to, int category) {
  const auto fromUnits = Units(groups, index, from, category);
  if (!fromUnits.Value) return {std::nullopt, fromUnits.Fault};
  const auto toUnits = Units(groups, index, to, category);
  if (!toUnits.Value) return {std::nullopt, toUnits.Fault};

  std::optional<TUnitChoice> choice = BestUnitPair(*fromUnits.Value, *toUnits.Value);
  if (!choice)
    return {std::nullopt, CliText(NoCommonCategory)
                              .arg(Shown(from), Shown(to),
                                   UnitLabels(groups, Best(*fromUnits.Value) + Best(*toUnits.Value)))};
  return {std::move(choice), {}};
}

QString ChoiceNote(const TGroups& groups, const TUnitChoice& choice) {
  if (choice.Others.isEmpty()) return {};
  const TUnitPair& chosen = choice.Pair;
  // A pair of another category is named with its category, and then so is the chosen one.
  const bool severalCategories =
      std::any_of(choice.Others.cbegin(), choice.Others.cend(),
                  [&chosen](const TUnitPair& p) { return p.Category != chosen.Category; });
  const auto whole = [&groups, severalCategories](const TUnitPair& p) {
    const QString conversion =
        QString(Conversion).arg(UnitName(groups, p.Category, p.From), UnitName(groups, p.Category, p.To));
    return severalCategories ? QString(InCategory).arg(Shown(groups[p.Category].Name), conversion)
                             : conversion;
  };
  // Of another pair of the category, the unit that differs is enough.
  QStringList others;
  for (const TUnitPair& other : choice.Others) {
    if (other.Category == chosen.Category && other.To == chosen.To)
      others << UnitName(groups, other.Category, other.From);
    else if (other.Category == chosen.Category && other.From == chosen.From)
      others << UnitName(groups, other.Category, other.To);
    else
      others << whole(other);
  }
  return CliText(Choice).arg(whole(chosen), others.join(", "));
}
