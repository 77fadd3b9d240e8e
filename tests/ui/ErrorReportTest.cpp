// The general error report: what escapes a handler is shown once, with a full stop, and the program goes on.
#include <QEvent>
#include <QTest>

#include <stdexcept>

#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"

namespace {

// A receiver whose event handler fails as a handler of the window would.
class TFailingReceiver : public QObject {
 public:
  explicit TFailingReceiver(QString message) : Message(std::move(message)) {}
  int Handled = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++Handled;
    throw std::runtime_error(Message.toStdString());
  }

 private:
  QString Message;
};

}  // namespace

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void escapingErrorIsReportedOnce_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("without a full stop") << "Floating point division by zero"
                                         << "Floating point division by zero.";
    QTest::newRow("with a full stop") << "Cannot open file \"a.dat\". Access denied."
                                      << "Cannot open file \"a.dat\". Access denied.";
    QTest::newRow("Czech text") << "Chyba čtení"
                                << "Chyba čtení.";
  }

  void escapingErrorIsReportedOnce() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    TAppFixture fixture;
    TFailingReceiver receiver(message);

    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);

    QCOMPARE(receiver.Handled, 1);
    QCOMPARE(fixture.Errors, QStringList{shown});
  }

  void programGoesOnAfterAReport() {
    TAppFixture fixture;
    TFailingReceiver receiver(QStringLiteral("First"));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));

    QCoreApplication::processEvents();

    QCOMPARE(receiver.Handled, 2);
    QCOMPARE(fixture.Errors, (QStringList{QStringLiteral("First."), QStringLiteral("First.")}));
  }
};

VELMORA_APP_TEST_MAIN(ErrorReportTest)
#include "ErrorReportTest.moc"
