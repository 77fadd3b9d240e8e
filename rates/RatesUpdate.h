// "Aktualizovat kurzy ČNB": fetch the daily fixing, check it whole, and only then put it into the
// document's currency category, which leaves the document modified; saving stays the user's decision.
// The rates go only into the catalogue the update was started for, as it was then: a catalogue opened or
// made since, or changed meanwhile, is left as it is, and the update says so.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

#include "catalogue/Catalogue.h"
#include "document/CatalogueDocument.h"
#include "rates/RatesFetch.h"

class TRatesUpdate : public QObject {
  Q_OBJECT

 public:
  explicit TRatesUpdate(TCatalogueDocument& document, QObject* parent = nullptr);

  // Done comes once for each Start. A Start while one runs is ignored.
  void Start(const QString& address, TFetchLimits limits = {});
  // Also while a finished download waits for Release.
  bool Running() const { return FFetch.Running() || FWaiting.has_value(); }
  // Stops the download, or drops one that waits; Done then says it was cancelled.
  void Cancel();

  // While held, a finished download waits and changes nothing: an editor holds it while it works on its
  // own copy of a category, which the rates would otherwise make stale. Holds nest; the last Release
  // applies what waited.
  void Hold();
  void Release();

 signals:
  // What changed ("Kurzy ČNB ze dne 16. 12. 2026: 31 měn, 2 nové"), or the fault with nothing changed.
  void Done(bool updated, const QString& message);

 private:
  struct TFetched {
    QByteArray Body;
    QString Fault;
  };
  void Fetched(const QByteArray& body, const QString& fault);
  void Apply(const TFetched& fetched);

  TCatalogueDocument& FDocument;
  TRatesFetch FFetch;
  QString FAddress;
  // The catalogue the update was started for.
  quint64 FGeneration = 0;
  TGroups FStartGroups;
  int FHolds = 0;
  std::optional<TFetched> FWaiting;
};
