// A web server on the loopback address, on a thread of its own, that answers every request with the same
// bytes: for tests that fetch over HTTP without the internet, from this process or from a program it starts.
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

class TLocalHttpServer {
 public:
  // `answer` is written as it stands after each request's head, `delay` after it came; with `hang` the
  // connection then stays open without another byte, as a server that never finishes its answer.
  explicit TLocalHttpServer(QByteArray answer, bool hang = false,
                            std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  ~TLocalHttpServer();
  TLocalHttpServer(const TLocalHttpServer&) = delete;
  TLocalHttpServer& operator=(const TLocalHttpServer&) = delete;

  // "http://127.0.0.1:PORT/denni_kurz.txt"
  QString Url() const { return FUrl; }
  int Requests() const { return FRequests; }

  // A whole answer: status line, a Content-Length that matches the body unless `length` says otherwise.
  static QByteArray Answer(const QByteArray& body, int status = 200, qint64 length = -1,
                           const QByteArray& type = "text/plain; charset=UTF-8");

 private:
  void Serve(std::promise<quint16>& port);

  QByteArray FAnswer;
  bool FHang;
  std::chrono::milliseconds FDelay;
  QString FUrl;
  std::atomic<bool> FStop{false};
  std::atomic<int> FRequests{0};
  // A thread of Qt's own: Qt frees what it keeps for the thread when it ends, which it does not for a
  // thread it did not start.
  std::unique_ptr<QThread> FThread;
};
