// "Aktualizovat kurzy ČNB": fetch the daily fixing, check it whole, and only then put it into the
// document's currency category, which leaves the document modified; saving stays the user's decision.
#pragma once

#include <QObject>
#include <QString>

#include "conversion/CatalogueDocument.h"
#include "rates/RatesFetch.h"

class TRatesUpdate : public QObject {
  Q_OBJECT

 public:
  explicit TRatesUpdate(TCatalogueDocument& document, QObject* parent = nullptr);

  // Done comes once for each Start. A Start while one runs is ignored.
  void Start(const QString& address, TFetchLimits limits = {});
  bool Running() const { return FFetch.Running(); }

 signals:
  // What changed ("Kurzy ČNB ze dne 16. 12. 2026: 31 měn, 2 nové"), or the fault with nothing changed.
  void Done(bool updated, const QString& message);

 private:
  void Fetched(const QByteArray& body, const QString& fault);

  TCatalogueDocument& FDocument;
  TRatesFetch FFetch;
  QString FAddress;
};
