/*
 * Runs one rates update against the document. Start records the document's generation and groups,
 * and the fetch's Finished arrives in Fetched. Fetched either applies the result at once or parks
 * it in FWaiting while an editor holds the update. Apply parses the body and refuses it if the
 * document has moved on since Start; otherwise it writes the rates into a copy of the groups and
 * sets that copy back.
 */
#include "rates/RatesUpdate.h"

#include <QCoreApplication>

#include <utility>

#include "currency/CnbRates.h"
#include "currency/CurrencyRates.h"

TRatesUpdate::TRatesUpdate(TCatalogueDocument& document, QObject* parent)
    : QObject(parent), FDocument(document) {
  connect(&FFetch, &TRatesFetch::Finished, this, &TRatesUpdate::Fetched);
}

void TRatesUpdate::Start(const QString& address, TFetchLimits limits) {
  if (Running()) return;
  FAddress = address;
  FGeneration = FDocument.Generation();
  FStartGroups = FDocument.Groups();
  FFetch.Start(address, limits);
}

void TRatesUpdate::Cancel() {
  if (FWaiting) {
    FWaiting.reset();
    emit Done(false, QCoreApplication::translate("Rates", "Aktualizace kurzů ČNB byla zrušena."));
    return;
  }
  FFetch.Cancel();
}

void TRatesUpdate::Hold() {
  ++FHolds;
}

void TRatesUpdate::Release() {
  // An unmatched Release does nothing, and only the Release that brings the count to zero applies
  // a waiting result: after two Holds and one Release, one hold remains and the result still
  // waits.
  if (FHolds == 0 || --FHolds > 0 || !FWaiting) return;
  // FWaiting is emptied before Apply, so that during Apply and its Done the update no longer
  // counts as waiting.
  const TFetched fetched = *std::exchange(FWaiting, std::nullopt);
  Apply(fetched);
}

void TRatesUpdate::Fetched(const QByteArray& body, const QString& fault) {
  if (FHolds > 0)
    FWaiting = TFetched{body, fault};
  else
    Apply({body, fault});
}

void TRatesUpdate::Apply(const TFetched& fetched) {
  // A fault from the fetch, cancellation included, is passed on unchanged.
  if (!fetched.Fault.isEmpty()) return emit Done(false, fetched.Fault);
  try {
    // The body is parsed before the staleness check so that the refusal can name the fixing's
    // date.
    const TCnbRates rates = ParseCnbRates(fetched.Body);
    // Written over a catalogue that changed since the start, the rates would undo an edit made meanwhile
    // or land in a catalogue they were never asked for.
    if (FDocument.Generation() != FGeneration || FDocument.Groups() != FStartGroups)
      return emit Done(false,
                       QCoreApplication::translate("Rates",
                                                   "Kurzy ČNB ze dne %1 nebyly použity: katalog se během "
                                                   "stahování změnil. Spusťte aktualizaci znovu.")
                           .arg(RatesDateText(rates.Date)));
    TGroups groups = FDocument.Groups();
    const TRatesChange change = ApplyCnbRates(groups, rates, FAddress);
    FDocument.SetGroups(groups);
    // The file name stays as it is; the call is made for its second argument, which leaves the
    // document modified.
    FDocument.SetFileName(FDocument.FileName(), true);
    emit Done(true, RatesChangeText(change));
  } catch (const ERatesError& error) {
    emit Done(false, error.Message());
  }
}
