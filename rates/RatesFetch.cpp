/*
 * Loads the network module on the first Start and keeps the download it makes for every later
 * Start, passing each result on as Finished. A module that fails to load is reported through
 * Finished, and loading is tried again at the next Start.
 */
#include "rates/RatesFetch.h"

#include <utility>

#include "rates/RatesModule.h"

TRatesFetch::TRatesFetch(QObject* parent) : TRatesFetch(RatesModuleFolders(), parent) {}

TRatesFetch::TRatesFetch(QStringList moduleFolders, QObject* parent)
    : QObject(parent), FModuleFolders(std::move(moduleFolders)) {}

TRatesFetch::~TRatesFetch() = default;

void TRatesFetch::Start(const QString& address, TFetchLimits limits) {
  if (!FDownload) {
    const TLoadedModule module = LoadRatesModule(FModuleFolders);
    if (module.Maker == nullptr) {
      emit Finished({}, module.Fault);
      return;
    }
    FDownload = module.Maker->Make();
  }
  FDownload->Start(address, limits,
                   [this](const QByteArray& body, const QString& fault) { emit Finished(body, fault); });
}

void TRatesFetch::Cancel() {
  if (FDownload) FDownload->Cancel();
}
