#include "conversion/History.h"

#include <QStringList>

QString THistoryEntry::Caption() const {
  return QStringLiteral("%1 %2 → %3 %4").arg(Input, In, Result, Out);
}

THistory THistory::FromText(const QString& text) {
  THistory history;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(u'\t');
    if (fields.size() == 5 && history.FEntries.size() < Capacity)
      history.FEntries.append({fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
  return history;
}

QString THistory::ToText() const {
  QStringList lines;
  for (const THistoryEntry& entry : FEntries)
    lines << QStringList{entry.Input, entry.Category, entry.In, entry.Out, entry.Result}.join(u'\t');
  return lines.join(u'\n');
}

void THistory::Add(const THistoryEntry& entry) {
  // Tabs and line ends would break the saved lines; an input may hold them when pasted.
  const auto clean = [](QString text) { return text.replace(u'\t', u' ').replace(u'\n', u' '); };
  const THistoryEntry cleaned{clean(entry.Input), clean(entry.Category), clean(entry.In), clean(entry.Out),
                              clean(entry.Result)};
  FEntries.removeAll(cleaned);
  FEntries.prepend(cleaned);
  while (FEntries.size() > Capacity) FEntries.removeLast();
}
