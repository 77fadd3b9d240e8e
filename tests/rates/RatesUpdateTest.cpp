// Updating the rates from every kind of answer a server may give: the message, and the catalogue either
// updated exactly or not touched at all.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include "conversion/CatalogueDocument.h"
#include "conversion/CurrencyRates.h"
#include "rates/RatesUpdate.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LocalHttpServer.h"

namespace {

const QByteArray Good =
    "16.12.2026 #242\nzem\xC4\x9B|m\xC4\x9Bna|mno\xC5\xBEstv\xC3\xAD|k\xC3\xB3\x64|kurz\n"
    "EMU|euro|1|EUR|25,285\nMa\xC4\x8F\x61rsko|forint|100|HUF|6,123\n";

const TGroups Before{{"Délka", {{"metr (m)", "1"}}},
                     {"Měny", {{"koruna česká (Kč, CZK)", "1"}, {"euro (€, EUR)", "24.5"}}}};

QByteArray Oversized() {
  return Good + QByteArray(1024 * 1024, ' ');
}

}  // namespace

class RatesUpdateTest : public QObject {
  Q_OBJECT

 private slots:
  // A reply stopped early must not make Qt warn of a fault reported twice.
  void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }
  void answers_data();
  void answers();
  void refusedConnection();
  void addressWithoutHttps();
  void oldRatesSayTheirAge();

 private:
  // Runs one update of a document holding Before; the message it gave.
  QString Update(TCatalogueDocument& document, const QString& address, TFetchLimits limits = {});

  TIsolatedFolders Folders;
};

QString RatesUpdateTest::Update(TCatalogueDocument& document, const QString& address, TFetchLimits limits) {
  document.SetGroups(Before);
  document.SetFileName(Folders.FilePath("Velmora.dat"), false);
  TRatesUpdate update(document);
  QSignalSpy done(&update, &TRatesUpdate::Done);
  update.Start(address, limits);
  if (done.isEmpty() && !done.wait(10000)) return QStringLiteral("(no answer)");
  return done.constFirst().at(1).toString();
}

void RatesUpdateTest::answers_data() {
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<bool>("hang");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("updated");

  QTest::newRow("good") << TLocalHttpServer::Answer(Good) << false
                        << "Kurzy ČNB ze dne 16. 12. 2026: 2 měny, 1 nová" << true;
  QTest::newRow("good in CR LF") << TLocalHttpServer::Answer(QByteArray(Good).replace("\n", "\r\n")) << false
                                 << "Kurzy ČNB ze dne 16. 12. 2026: 2 měny, 1 nová" << true;
  QTest::newRow("malformed")
      << TLocalHttpServer::Answer(QByteArray(Good).replace("25,285", "25.285")) << false
      << "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „25.285“ není kladné číslo s "
         "desetinnou čárkou."
      << false;
  QTest::newRow("truncated")
      << TLocalHttpServer::Answer(Good.first(Good.size() - 20), 200, Good.size()) << false
      << "Kurzy ČNB nelze stáhnout: server 127.0.0.1 ukončil spojení dřív, než poslal celou "
         "odpověď."
      << false;
  QTest::newRow("cut at a line")
      << TLocalHttpServer::Answer(Good.first(Good.indexOf("Ma")) + "Ma\xC4\x8F\x61rsko|forint|100") << false
      << "Odpověď není kurzovní lístek ČNB: řádek 4: čeká se pět polí oddělených „|“, je "
         "jich 3."
      << false;
  QTest::newRow("oversized")
      << TLocalHttpServer::Answer(Oversized()) << false
      << "Kurzy ČNB nelze stáhnout: odpověď serveru 127.0.0.1 je delší než 1048576 bajtů, "
         "kurzovní lístek to není."
      << false;
  QTest::newRow("oversized without length")
      << "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + Oversized() << false
      << "Kurzy ČNB nelze stáhnout: odpověď serveru 127.0.0.1 je delší než 1048576 bajtů, kurzovní lístek to "
         "není."
      << false;
  QTest::newRow("html error") << TLocalHttpServer::Answer(
                                     "<!DOCTYPE html><html><body>Service Unavailable</body></html>", 503, -1,
                                     "text/html")
                              << false
                              << "Kurzy ČNB nelze stáhnout: server 127.0.0.1 odpověděl chybou HTTP 503 Error."
                              << false;
  QTest::newRow("html page")
      << TLocalHttpServer::Answer("<!DOCTYPE html>\n<html><body>Údržba</body></html>\n", 200, -1, "text/html")
      << false
      << "Odpověď není kurzovní lístek ČNB: řádek 1: čeká se datum a pořadové číslo kurzu jako „16.12.2026 "
         "#242“, je tu „<!DOCTYPE html>“."
      << false;
  QTest::newRow("never ending") << TLocalHttpServer::Answer(Good.first(20), 200, Good.size()) << true
                                << "Kurzy ČNB nelze stáhnout: server 127.0.0.1 neodpověděl do 0.3 s."
                                << false;
  QTest::newRow("no answer at all") << QByteArray() << true
                                    << "Kurzy ČNB nelze stáhnout: server 127.0.0.1 neodpověděl do 0.3 s."
                                    << false;
}

void RatesUpdateTest::answers() {
  QFETCH(QByteArray, answer);
  QFETCH(bool, hang);
  QFETCH(QString, message);
  QFETCH(bool, updated);
  TLocalHttpServer server(answer, hang);
  TCatalogueDocument document;
  QCOMPARE(Update(document, server.Url(), {std::chrono::milliseconds(300)}), message);
  QVERIFY(server.Requests() > 0);
  QCOMPARE(document.Modified(), updated);
  if (!updated) {
    QCOMPARE(document.Groups(), Before);
    return;
  }
  const TGroups expected{
      {"Délka", {{"metr (m)", "1"}}},
      {"Měny",
       {{"koruna česká (Kč, CZK)", "1"}, {"euro (€, EUR)", "25.285"}, {"maďarský forint (HUF)", "0.06123"}},
       {"Kurzy ČNB 16.12.2026 #242, zdroj " + server.Url()}}};
  QCOMPARE(document.Groups(), expected);
}

void RatesUpdateTest::refusedConnection() {
  QTcpServer closed;
  QVERIFY(closed.listen(QHostAddress::LocalHost));
  const QString address = QStringLiteral("http://127.0.0.1:%1/denni_kurz.txt").arg(closed.serverPort());
  closed.close();
  TCatalogueDocument document;
  QCOMPARE(Update(document, address), "Kurzy ČNB nelze stáhnout: server 127.0.0.1 odmítl spojení.");
  QCOMPARE(document.Groups(), Before);
  QVERIFY(!document.Modified());
}

void RatesUpdateTest::addressWithoutHttps() {
  TLocalHttpServer server(TLocalHttpServer::Answer(Good));
  TCatalogueDocument document;
  for (const QString& address : {QStringLiteral("http://example.org/denni_kurz.txt"),
                                 QStringLiteral("ftp://127.0.0.1/denni_kurz.txt"), QStringLiteral("kurzy")})
    QCOMPARE(Update(document, address), "Adresa kurzů „" + address +
                                            "“ nezačíná https:// (nešifrované http je dovoleno jen k tomuto "
                                            "počítači).");
  QCOMPARE(document.Groups(), Before);
}

void RatesUpdateTest::oldRatesSayTheirAge() {
  TLocalHttpServer server(TLocalHttpServer::Answer(QByteArray(Good).replace("16.12.2026", "20.03.2020")));
  TCatalogueDocument document;
  QCOMPARE(Update(document, server.Url()), "Kurzy ČNB ze dne 20. 3. 2020: 2 měny, 1 nová");
  const TGroupRec& currencies = document.Groups()[CurrencyCategory(document.Groups())];
  QCOMPARE(RatesDateNote(*RatesNoteOf(currencies), QDate(2026, 12, 16)),
           "kurz ČNB ze dne 20. 3. 2020 – starší než 7 dní, aktualizujte je v nabídce Změny");
}

QTEST_GUILESS_MAIN(RatesUpdateTest)
#include "RatesUpdateTest.moc"
