// The download over QtNetwork, and the module that gives it to the program.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "rates/RatesDownload.h"

class QNetworkAccessManager;
class QNetworkReply;

class TNetworkDownload : public QObject, public IRatesDownload {
  Q_OBJECT

 public:
  TNetworkDownload();

  void Start(const QString& address, TFetchLimits limits, TDownloadFinished finished) override;
  bool Running() const override { return !FReply.isNull(); }
  void Cancel() override;

 private:
  void Received();
  void Done();
  void Fail(const QString& fault);
  void Finish(const QByteArray& body, const QString& fault);
  // The reply taken out of the download, to be deleted once its own signal, if one is running, has
  // returned.
  QNetworkReply* TakeReply();
  QString FaultOf(const QNetworkReply& reply) const;
  QString TooLarge() const;

  QNetworkAccessManager* FNetwork;
  QPointer<QNetworkReply> FReply;
  QTimer FTimer;
  TFetchLimits FLimits;
  TDownloadFinished FFinished;
  QString FHost;
  QByteArray FBody;
  QString FCertificateFault;
};

class TNetworkDownloadMaker : public QObject, public IRatesDownloadMaker {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VelmoraRatesDownloadMaker_iid)
  Q_INTERFACES(IRatesDownloadMaker)

 public:
  std::unique_ptr<IRatesDownload> Make() override { return std::make_unique<TNetworkDownload>(); }
};
