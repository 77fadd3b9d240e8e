// One download of the rates' text: over HTTPS (plain HTTP only to this computer itself), at most a
// mebibyte, within a time limit, every fault worded for the user.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

struct TFetchLimits {
  std::chrono::milliseconds Timeout{15000};
  qint64 MaxBytes = 1024 * 1024;
};

class TRatesFetch : public QObject {
  Q_OBJECT

 public:
  explicit TRatesFetch(QObject* parent = nullptr);

  // Finished comes once for each Start, also for an address refused at once.
  void Start(const QString& address, TFetchLimits limits = {});
  bool Running() const { return !FReply.isNull(); }
  // Stops the download; Finished says it was cancelled.
  void Cancel();

 signals:
  // The body, or an empty one with the fault in the user's words.
  void Finished(const QByteArray& body, const QString& fault);

 private:
  void Received();
  void Done();
  void Fail(const QString& fault);
  // The reply taken out of the fetch, to be deleted once its own signal, if one is running, has returned.
  QNetworkReply* TakeReply();
  QString FaultOf(const QNetworkReply& reply) const;
  QString TooLarge() const;

  QNetworkAccessManager* FNetwork;
  QPointer<QNetworkReply> FReply;
  QTimer FTimer;
  TFetchLimits FLimits;
  QString FHost;
  QByteArray FBody;
  QString FCertificateFault;
};
