// "Změny ▸ Aktualizovat kurzy ČNB" in the window, against a web server on the loopback address.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <memory>

#include "conversion/CnbRates.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "tests/support/LocalHttpServer.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

const QString Catalogue = QStringLiteral("[Délka]\r\nmetr (m)=1\r\n\r\n");

// Today's fixing, so that the factor line says nothing of its age.
QByteArray Fixing() {
  return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1() +
         " #242\nzem\xC4\x9B|m\xC4\x9Bna|mno\xC5\xBEstv\xC3\xAD|k\xC3\xB3\x64|kurz\n"
         "EMU|euro|1|EUR|25,285\nMa\xC4\x8F\x61rsko|forint|100|HUF|6,123\n";
}

}  // namespace

class RatesInWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  std::unique_ptr<TFMain> Window;

  QAction& UpdateRates() const { return Find<QAction>(*Window, QStringLiteral("actUpdateRates")); }
  QListView& List(const char* name) const { return Find<QListView>(*Window, QString::fromLatin1(name)); }

  void Open(const QString& address) {
    const auto state = Fixture->State();
    state->setValue(QStringLiteral("NameFile"),
                    Fixture->WriteDataFile(QStringLiteral("Units.dat"), Catalogue));
    state->setValue(QStringLiteral("RatesAddress"), address);
    Window = std::make_unique<TFMain>();
    Window->show();
  }

 private slots:
  void init() { Fixture = std::make_unique<TAppFixture>(); }

  void cleanup() {
    Window.reset();
    Fixture.reset();
  }

  void updatedRatesConvertAndSayTheirDay() {
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing()));
    Open(server.Url());
    QVERIFY(UpdateRates().isEnabled());
    UpdateRates().trigger();
    QVERIFY(!UpdateRates().isEnabled());
    QTRY_COMPARE(Fixture->User.News,
                 QStringList{"Kurzy ČNB ze dne " + RatesDateText(QDate::currentDate()) + ": 2 měny, 2 nové"});
    QVERIFY(UpdateRates().isEnabled());
    QVERIFY(Window->Modified());
    QVERIFY(Window->windowTitle().endsWith(QStringLiteral(" *")));

    auto& tabs = Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage"));
    QCOMPARE(tabs.Count(), 2);
    tabs.SetCurrentIndex(1);
    ChooseRow(List("LBIn1"), 1);
    ChooseRow(List("LBOut1"), 0);
    Find<QLineEdit>(*Window, QStringLiteral("edIn")).setText(QStringLiteral("100"));
    QCOMPARE(Find<QLineEdit>(*Window, QStringLiteral("edOut")).text(), QStringLiteral("2528,5"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbFactor")).text(),
             "1 euro (€, EUR) = 25,285 koruna česká (Kč, CZK) · přesně · kurz ČNB ze dne " +
                 RatesDateText(QDate::currentDate()));
    QVERIFY(Fixture->User.Warnings.isEmpty());
  }

  void malformedAnswerChangesNothing() {
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing().replace("25,285", "25.285")));
    Open(server.Url());
    const TGroups before = Window->Document().Groups();
    UpdateRates().trigger();
    QTRY_COMPARE(Fixture->User.Warnings,
                 QStringList{"Odpověď není kurzovní lístek ČNB: řádek 3: kurz „25.285“ není kladné číslo s "
                             "desetinnou čárkou."});
    QCOMPARE(Window->Document().Groups(), before);
    QVERIFY(!Window->Modified());
    QVERIFY(Fixture->User.News.isEmpty());
  }

  // Nothing goes to the network unless the user asks: opening the window makes no request.
  void noRequestUnasked() {
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing()));
    Open(server.Url());
    QTest::qWait(200);
    QCOMPARE(server.Requests(), 0);
  }
};

VELMORA_APP_TEST_MAIN(RatesInWindowTest)
#include "RatesInWindowTest.moc"
