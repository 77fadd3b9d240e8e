/*
 * Downloads one address with QNetworkAccessManager under a size limit and a time limit, and
 * reports the result through the stored callback. Start checks the address and connects the
 * reply's signals. Received and the metaDataChanged handler enforce the byte limit and the timer
 * enforces the time limit; Done reads what is left and turns the status and error into a message.
 * Each ending goes through TakeReply, which stops the timer, disconnects the reply and schedules
 * its deletion, so a late signal from that reply cannot report a second time.
 */
#include "rates/network/NetworkDownload.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QStringList>

#include <utility>

#include "VelmoraVersion.h"

namespace {

// Rates that anyone on the way could change are no rates to convert money with: plain HTTP only to a
// server on this computer itself, as tests and local mirrors have.
bool IsAcceptable(const QUrl& url) {
  // A relative or hostless URL is refused before the scheme is looked at; https to any host is
  // accepted.
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() != QLatin1String("http")) return false;
  const QHostAddress address(url.host());
  return url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

}  // namespace

// The manager is a child of this object, so Qt deletes it together with the download.
TNetworkDownload::TNetworkDownload() : FNetwork(new QNetworkAccessManager(this)) {
  FTimer.setSingleShot(true);
  // The limit covers the whole download rather than silence between packets: the single-shot timer
  // is started once in Start and stopped only in TakeReply. A Timeout of 1500 ms is shown as 1.5
  // s.
  connect(&FTimer, &QTimer::timeout, this, [this] {
    Fail(QCoreApplication::translate("Rates", "Kurzy ČNB nelze stáhnout: server %1 neodpověděl do %2 s.")
             .arg(FHost)
             .arg(std::chrono::duration<double>(FLimits.Timeout).count()));
  });
}

void TNetworkDownload::Start(const QString& address, TFetchLimits limits, TDownloadFinished finished) {
  // The callback is stored before the address check so that a refused address is reported through
  // it too.
  FFinished = std::move(finished);
  const QUrl url(address, QUrl::StrictMode);
  if (!IsAcceptable(url)) {
    Finish({}, QCoreApplication::translate(
                   "Rates",
                   "Adresa kurzů „%1“ nezačíná https:// (nešifrované http je dovoleno jen k tomuto "
                   "počítači).")
                   .arg(address));
    return;
  }
  FLimits = limits;
  FHost = url.host();
  // Clearing the body and the certificate fault keeps a reused download from mixing an earlier
  // answer into this one.
  FBody.clear();
  FCertificateFault.clear();
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velmora/%1").arg(VELMORA_VERSION));
  // Redirects are followed, but never from https down to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  FReply = FNetwork->get(request);
  connect(FReply, &QNetworkReply::readyRead, this, &TNetworkDownload::Received);
  // An announced length over the limit ends the download before the body arrives; without a
  // Content-Length header the check is left to Received.
  connect(FReply, &QNetworkReply::metaDataChanged, this, [this] {
    const QVariant length = FReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > FLimits.MaxBytes) Fail(TooLarge());
  });
  // The SSL errors are only recorded and never ignored, so the handshake still fails; FaultOf
  // shows the recorded text for a failed handshake.
  connect(FReply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
    QStringList reasons;
    for (const QSslError& error : errors) reasons << error.errorString();
    FCertificateFault = reasons.join(QStringLiteral("; "));
  });
  connect(FReply, &QNetworkReply::finished, this, &TNetworkDownload::Done);
  FTimer.start(FLimits.Timeout);
}

void TNetworkDownload::Received() {
  FBody += FReply->readAll();
  // The body is counted as it arrives, so a server that sends more than MaxBytes without
  // announcing a length is stopped as soon as the total passes it; exactly MaxBytes is still
  // accepted.
  if (FBody.size() > FLimits.MaxBytes) Fail(TooLarge());
}

QString TNetworkDownload::TooLarge() const {
  return QCoreApplication::translate(
             "Rates",
             "Kurzy ČNB nelze stáhnout: odpověď serveru %1 je delší než %2 bajtů, kurzovní lístek to není.")
      .arg(FHost)
      .arg(FLimits.MaxBytes);
}

void TNetworkDownload::Cancel() {
  Fail(QCoreApplication::translate("Rates", "Aktualizace kurzů ČNB byla zrušena."));
}

// Stops the download for a fault found here. The reply is let go rather than aborted: an abort reports an
// error of its own, and the network thread may still have one on its way, which the reply would then
// refuse with a warning. Deleting it ends the download as well.
void TNetworkDownload::Fail(const QString& fault) {
  // A second fault, or a Cancel while nothing runs, finds no reply and reports nothing.
  if (FReply == nullptr) return;
  TakeReply();
  // The partial body is dropped so that no part of a refused answer is kept.
  FBody.clear();
  Finish({}, fault);
}

void TNetworkDownload::Done() {
  QNetworkReply* reply = TakeReply();
  FBody += reply->readAll();
  const QString fault = FaultOf(*reply);
  // The collected body is reported only when there is no fault; with a fault the body is empty.
  Finish(fault.isEmpty() ? FBody : QByteArray(), fault);
}

// Called with a copy: whoever is told may delete the download, and with it the callback, meanwhile.
void TNetworkDownload::Finish(const QByteArray& body, const QString& fault) {
  const TDownloadFinished finished = FFinished;
  finished(body, fault);
}

QNetworkReply* TNetworkDownload::TakeReply() {
  FTimer.stop();
  QNetworkReply* reply = FReply;
  FReply.clear();
  // Disconnected from all of this object's slots, a reply that still has signals queued cannot
  // reach Received or Done once the download has ended.
  disconnect(reply, nullptr, this, nullptr);
  // The reply is deleted later rather than at once, because TakeReply may run inside one of the
  // reply's own signals.
  reply->deleteLater();
  return reply;
}

QString TNetworkDownload::FaultOf(const QNetworkReply& reply) const {
  // An HTTP status other than 200 takes precedence over the network error, so a 404 is reported
  // with its number and reason phrase. A reply with no status, such as a failed connection, falls
  // through to the error switch.
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid() && status.toInt() != 200)
    return QCoreApplication::translate("Rates",
                                       "Kurzy ČNB nelze stáhnout: server %1 odpověděl chybou HTTP %2 %3.")
        .arg(FHost)
        .arg(status.toInt())
        .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  switch (reply.error()) {
    case QNetworkReply::NoError:
      return {};
    case QNetworkReply::HostNotFoundError:
      return QCoreApplication::translate(
                 "Rates", "Kurzy ČNB nelze stáhnout: server %1 nelze najít. Je počítač připojen k síti?")
          .arg(FHost);
    case QNetworkReply::ConnectionRefusedError:
      return QCoreApplication::translate("Rates", "Kurzy ČNB nelze stáhnout: server %1 odmítl spojení.")
          .arg(FHost);
    case QNetworkReply::RemoteHostClosedError:
      return QCoreApplication::translate(
                 "Rates",
                 "Kurzy ČNB nelze stáhnout: server %1 ukončil spojení dřív, než poslal celou odpověď.")
          .arg(FHost);
    case QNetworkReply::TimeoutError:
      return QCoreApplication::translate("Rates", "Kurzy ČNB nelze stáhnout: server %1 neodpovídá.")
          .arg(FHost);
    // The recorded certificate reasons are preferred because they say which check failed; without
    // them the reply's own error string is shown.
    case QNetworkReply::SslHandshakeFailedError:
      return QCoreApplication::translate(
                 "Rates", "Kurzy ČNB nelze stáhnout: certifikát serveru %1 neprošel ověřením (%2).")
          .arg(FHost, FCertificateFault.isEmpty() ? reply.errorString() : FCertificateFault);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return QCoreApplication::translate("Rates",
                                         "Kurzy ČNB nelze stáhnout: počítač není připojen k síti (%1).")
          .arg(reply.errorString());
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
      return QCoreApplication::translate("Rates", "Kurzy ČNB nelze stáhnout: proxy server selhal (%1).")
          .arg(reply.errorString());
    // Any other error names the host and gives Qt's error text.
    default:
      return QCoreApplication::translate("Rates", "Kurzy ČNB nelze stáhnout ze serveru %1: %2")
          .arg(FHost, reply.errorString());
  }
}
