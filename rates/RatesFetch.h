// One download of the rates' text, by the network module loaded at the first fetch (RatesModule.h).
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "rates/RatesDownload.h"

class TRatesFetch : public QObject {
  Q_OBJECT

 public:
  // The module is looked for in these folders; by default where the program's own is installed.
  explicit TRatesFetch(QObject* parent = nullptr);
  TRatesFetch(QStringList moduleFolders, QObject* parent = nullptr);
  ~TRatesFetch() override;

  // Finished comes once for each Start, also for an address refused at once or a module that cannot be
  // loaded.
  void Start(const QString& address, TFetchLimits limits = {});
  bool Running() const { return FDownload && FDownload->Running(); }
  // Stops the download; Finished says it was cancelled.
  void Cancel();

 signals:
  // The body, or an empty one with the fault in the user's words.
  void Finished(const QByteArray& body, const QString& fault);

 private:
  QStringList FModuleFolders;
  std::unique_ptr<IRatesDownload> FDownload;
};
