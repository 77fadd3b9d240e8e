#include "tests/support/LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

TLocalHttpServer::TLocalHttpServer(QByteArray answer, bool hang, std::chrono::milliseconds delay)
    : FAnswer(std::move(answer)), FHang(hang), FDelay(delay) {
  std::promise<quint16> port;
  std::future<quint16> bound = port.get_future();
  FThread.reset(QThread::create([this, &port] { Serve(port); }));
  FThread->start();
  FUrl = QStringLiteral("http://127.0.0.1:%1/denni_kurz.txt").arg(bound.get());
}

TLocalHttpServer::~TLocalHttpServer() {
  FStop = true;
  FThread->wait();
}

QByteArray TLocalHttpServer::Answer(const QByteArray& body, int status, qint64 length,
                                    const QByteArray& type) {
  return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") +
         "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + QByteArray::number(length < 0 ? body.size() : length) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// Blocking calls only: the thread has no event loop, and the objects live and die on it.
void TLocalHttpServer::Serve(std::promise<quint16>& port) {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  port.set_value(server.serverPort());
  std::vector<std::unique_ptr<QTcpSocket>> hanging;
  while (!FStop) {
    if (!server.waitForNewConnection(20)) continue;
    std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
    QByteArray request;
    while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(2000)) request += socket->readAll();
    ++FRequests;
    QThread::msleep(static_cast<unsigned long>(FDelay.count()));
    socket->write(FAnswer);
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(2000)) {
    }
    if (FHang) {
      hanging.push_back(std::move(socket));
      continue;
    }
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(2000);
  }
}
