/*
 * Keeps each category's unit and decimals choice in a hash keyed by NameKey, stored together with
 * the category name as SavedField cleaned it. The choices pass through tab-separated lines, which
 * are sorted so that equal memories give equal text.
 */
#include "settings/CategoryMemory.h"

#include <QStringList>

#include "settings/SavedLine.h"

TCategoryMemory TCategoryMemory::FromText(const QString& text) {
  TCategoryMemory memory;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(u'\t');
    bool precisionRead = false;
    // A line counts only when it has exactly four fields, a whole-number precision and a category
    // name; a line with three fields, or with x as its precision, is skipped.
    const int precision = fields.size() == 4 ? fields[3].toInt(&precisionRead) : 0;
    if (!precisionRead || fields[0].isEmpty()) continue;
    memory.Remember(fields[0], {fields[1], fields[2], precision});
  }
  return memory;
}

QString TCategoryMemory::ToText() const {
  QStringList lines;
  for (const auto& [name, choice] : FChoices)
    lines << QStringList{name, choice.In, choice.Out, QString::number(choice.Precision)}.join(u'\t');
  // A hash has no order, so the lines are sorted to keep the saved text stable.
  lines.sort();
  return lines.join(u'\n');
}

std::optional<TCategoryChoice> TCategoryMemory::Choice(const QString& category) const {
  const auto found = FChoices.constFind(NameKey(category));
  if (found == FChoices.cend()) return std::nullopt;
  return found->second;
}

void TCategoryMemory::Remember(const QString& category, const TCategoryChoice& choice) {
  // Insert replaces any earlier choice whose category has the same NameKey, so a category has at
  // most one entry.
  FChoices.insert(NameKey(category),
                  {SavedField(category), {SavedField(choice.In), SavedField(choice.Out), choice.Precision}});
}

int TCategoryMemory::UnitIndex(const TGroupRec& category, const QString& unitName) {
  if (unitName.isEmpty()) return -1;
  // Unit names are compared exactly, and the first unit with the name wins.
  for (int i = 0; i < category.Units.size(); ++i)
    if (category.Units[i].Name == unitName) return i;
  return -1;
}
