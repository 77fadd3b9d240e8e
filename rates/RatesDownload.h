// One download of the rates' text, as the network module does it. The module links QtNetwork and the
// libraries behind it (TLS, proxies, Kerberos), which every start would otherwise load for a command the
// user may never choose: it is loaded when the rates are first fetched, and this interface is all the
// program knows of it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <chrono>
#include <functional>
#include <memory>

struct TFetchLimits {
  std::chrono::milliseconds Timeout{15000};
  qint64 MaxBytes = 1024 * 1024;
};

// The body, or an empty one with the fault in the user's words.
using TDownloadFinished = std::function<void(const QByteArray& body, const QString& fault)>;

class IRatesDownload {
 public:
  virtual ~IRatesDownload() = default;

  // Over HTTPS (plain HTTP only to this computer itself), at most limits.MaxBytes, within limits.Timeout.
  // Finished is called once for each Start, also for an address refused at once.
  virtual void Start(const QString& address, TFetchLimits limits, TDownloadFinished finished) = 0;
  virtual bool Running() const = 0;
  // Stops the download; Finished says it was cancelled.
  virtual void Cancel() = 0;
};

// What the module gives: a download for each fetch that wants one.
class IRatesDownloadMaker {
 public:
  virtual ~IRatesDownloadMaker() = default;
  virtual std::unique_ptr<IRatesDownload> Make() = 0;
};

#define VelmoraRatesDownloadMaker_iid "cz.korvel.Velmora.RatesDownloadMaker/1"
Q_DECLARE_INTERFACE(IRatesDownloadMaker, VelmoraRatesDownloadMaker_iid)
