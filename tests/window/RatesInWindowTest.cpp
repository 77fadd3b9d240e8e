// "Změny ▸ Aktualizovat kurzy ČNB" in the window, against a web server on the loopback address.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "currency/CnbRates.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "tests/support/LocalHttpServer.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

const QString Catalogue = QStringLiteral("[Délka]\r\nmetr (m)=1\r\n\r\n");
const QString WithCurrencies = QStringLiteral(
    "[Délka]\r\nmetr (m)=1\r\n\r\n[Měny]\r\nkoruna česká (Kč, CZK)=1\r\neuro (€, EUR)=28.5\r\n\r\n");

// A server that takes its time, as the bank's may: the user goes on working meanwhile.
constexpr std::chrono::milliseconds Late(400);

// "Kurzy ČNB ze dne …" with nothing applied because the catalogue changed meanwhile.
const QString NotApplied = QStringLiteral("nebyly použity: katalog se během stahování změnil");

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

  void Open(const QString& address, const QString& catalogue = Catalogue) {
    const auto state = Fixture->State();
    state->setValue(QStringLiteral("NameFile"),
                    Fixture->WriteDataFile(QStringLiteral("Units.dat"), catalogue));
    state->setValue(QStringLiteral("RatesAddress"), address);
    Window = std::make_unique<TFMain>();
    Window->show();
  }

 private slots:
  void init() {
    // Stopping a download must not leave Qt a reply that reports a fault twice.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QNetworkReply")));
    Fixture = std::make_unique<TAppFixture>();
  }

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

  // The editor opened on "Měny" while the download runs, a rate changed there, the rates arriving before OK:
  // OK keeps the user's rate, and the update says that it applied nothing.
  void ratesArrivingInTheEditorUndoNoEdit() {
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing()), false, Late);
    Open(server.Url(), WithCurrencies);
    auto& tabs = Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage"));
    tabs.SetCurrentIndex(1);
    UpdateRates().trigger();
    Fixture->User.InDialog = [&server](QDialog& editor) {
      editor.findChild<QTableWidget*>(QStringLiteral("VL"))->item(1, 1)->setText(QStringLiteral("29.5"));
      QTRY_COMPARE(server.Requests(), 1);
      // The answer comes while the editor is open.
      QTest::qWait(3 * Late.count());
      editor.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    };
    Find<QAction>(*Window, QStringLiteral("actChange")).trigger();
    QTRY_COMPARE(Fixture->User.Warnings.size(), 1);
    QVERIFY2(Fixture->User.Warnings.constFirst().contains(NotApplied),
             qPrintable(Fixture->User.Warnings.constFirst()));
    QVERIFY(Fixture->User.News.isEmpty());
    QCOMPARE(Window->Document().Groups()[1].Units[1].Value, QStringLiteral("29.5"));
    QVERIFY(UpdateRates().isEnabled());
  }

  // Leaving the editor with Zpět changes nothing: the rates that waited for it go in then.
  void ratesWaitForTheEditorAndGoInWhenItChangedNothing() {
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing()), false, Late);
    Open(server.Url(), WithCurrencies);
    UpdateRates().trigger();
    Fixture->User.InDialog = [this, &server](QDialog& editor) {
      QTRY_COMPARE(server.Requests(), 1);
      QTest::qWait(3 * Late.count());
      QCOMPARE(Window->Document().Groups()[1].Units[1].Value, QStringLiteral("28.5"));
      editor.findChild<QPushButton*>(QStringLiteral("btExit"))->click();
    };
    Find<QAction>(*Window, QStringLiteral("actChange")).trigger();
    QTRY_COMPARE(Fixture->User.News.size(), 1);
    QCOMPARE(Window->Document().Groups()[1].Units[1].Value, QStringLiteral("25.285"));
    QVERIFY(Fixture->User.Warnings.isEmpty());
  }

  // An update started for one catalogue never writes into the next one, nor over an edit made after it.
  void ratesGoOnlyIntoTheCatalogueTheyWereAskedFor_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("Ctrl+N") << "actNew";
    QTest::newRow("category deleted") << "actDelCat";
    QTest::newRow("category added") << "actNewCat";
  }

  void ratesGoOnlyIntoTheCatalogueTheyWereAskedFor() {
    QFETCH(QString, meanwhile);
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing()), false, Late);
    Open(server.Url(), WithCurrencies);
    UpdateRates().trigger();
    Fixture->User.Answers = {QMessageBox::Yes};
    Fixture->User.InDialog = [](QDialog& editor) {
      editor.findChild<QLineEdit*>(QStringLiteral("edNameGroup"))->setText(QStringLiteral("Plocha"));
      editor.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    };
    Find<QAction>(*Window, meanwhile).trigger();
    const TGroups after = Window->Document().Groups();
    QTRY_COMPARE(Fixture->User.Warnings.size(), 1);
    QVERIFY2(Fixture->User.Warnings.constFirst().contains(NotApplied),
             qPrintable(Fixture->User.Warnings.constFirst()));
    QCOMPARE(Window->Document().Groups(), after);
    QVERIFY(Fixture->User.News.isEmpty());
  }

  // While the download runs the window says so, and Cancel stops it with nothing changed and nothing to
  // acknowledge.
  void theDownloadShowsAndCanBeCancelled() {
    TLocalHttpServer server(TLocalHttpServer::Answer(Fixing()), false, Late);
    Open(server.Url());
    const TGroups before = Window->Document().Groups();
    auto& busy = Find<QWidget>(*Window, QStringLiteral("pnRatesBusy"));
    QVERIFY(!busy.isVisible());
    UpdateRates().trigger();
    QVERIFY(busy.isVisible());
    Find<QPushButton>(*Window, QStringLiteral("btCancelRates")).click();
    QVERIFY(!busy.isVisible());
    QVERIFY(UpdateRates().isEnabled());
    QTest::qWait(3 * Late.count());
    QCOMPARE(Window->Document().Groups(), before);
    QVERIFY(!Window->Modified());
    QVERIFY(Fixture->User.Warnings.isEmpty());
    QVERIFY(Fixture->User.News.isEmpty());
    // Another try goes through.
    UpdateRates().trigger();
    QTRY_COMPARE(Fixture->User.News.size(), 1);
    QVERIFY(!busy.isVisible());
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
