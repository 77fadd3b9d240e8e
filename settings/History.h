// The last conversions, newest first, for the input field's drop-down; kept in the per-user settings.
#pragma once

#include <QList>
#include <QString>

struct THistoryEntry {
  QString Input;
  QString Category;
  QString In;  // unit names
  QString Out;
  QString Result;

  bool operator==(const THistoryEntry&) const = default;
  // "2,5 kilometr (km) → 98425,2 palec (in)", as the drop-down shows it.
  QString Caption() const;
};

class THistory {
 public:
  static constexpr int Capacity = 20;

  // The saved text: one entry a line, its five fields separated by TABs.
  static THistory FromText(const QString& text);
  QString ToText() const;

  const QList<THistoryEntry>& Entries() const { return FEntries; }
  // The entry goes first; an equal one further down goes, and the oldest beyond the capacity.
  void Add(const THistoryEntry& entry);

 private:
  QList<THistoryEntry> FEntries;
};
