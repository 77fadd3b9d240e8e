/*
 * Keeps at most Capacity conversions, newest first, as five-field entries saved one a line with
 * the fields separated by tabs.
 */
#include "settings/History.h"

#include <QStringList>

#include "settings/SavedLine.h"

QString THistoryEntry::Caption() const {
  return QStringLiteral("%1 %2 → %3 %4").arg(Input, In, Result, Out);
}

THistory THistory::FromText(const QString& text) {
  THistory history;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(u'\t');
    // Lines with any other number of fields are skipped, and once Capacity entries are read the
    // rest are ignored, so the first lines, which are the newest, are kept.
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
  // The fields are cleaned before comparing, so an entry that equals an older one once cleaned
  // replaces it at the top rather than appearing twice.
  const THistoryEntry cleaned{SavedField(entry.Input), SavedField(entry.Category), SavedField(entry.In),
                              SavedField(entry.Out), SavedField(entry.Result)};
  FEntries.removeAll(cleaned);
  FEntries.prepend(cleaned);
  while (FEntries.size() > Capacity) FEntries.removeLast();
}
