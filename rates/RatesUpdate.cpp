#include "rates/RatesUpdate.h"

#include "conversion/CnbRates.h"
#include "conversion/CurrencyRates.h"

TRatesUpdate::TRatesUpdate(TCatalogueDocument& document, QObject* parent)
    : QObject(parent), FDocument(document) {
  connect(&FFetch, &TRatesFetch::Finished, this, &TRatesUpdate::Fetched);
}

void TRatesUpdate::Start(const QString& address, TFetchLimits limits) {
  if (FFetch.Running()) return;
  FAddress = address;
  FFetch.Start(address, limits);
}

void TRatesUpdate::Fetched(const QByteArray& body, const QString& fault) {
  if (!fault.isEmpty()) return emit Done(false, fault);
  try {
    const TCnbRates rates = ParseCnbRates(body);
    TGroups groups = FDocument.Groups();
    const TRatesChange change = ApplyCnbRates(groups, rates, FAddress);
    FDocument.SetGroups(groups);
    FDocument.SetFileName(FDocument.FileName(), true);
    emit Done(true, RatesChangeText(change));
  } catch (const ERatesError& error) {
    emit Done(false, error.Message());
  }
}
