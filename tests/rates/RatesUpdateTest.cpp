// Updating the rates from every kind of answer a server may give: the message, and the catalogue either
// updated exactly or not touched at all.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include "catalogue/SymbolClashes.h"
#include "conversion/UnitDefinition.h"
#include "currency/CurrencyRates.h"
#include "document/CatalogueDocument.h"
#include "numbers/Evaluation.h"
#include "numbers/ExactNumber.h"
#include "rates/RatesUpdate.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LocalHttpServer.h"

namespace {

const QByteArray Good =
    "16.12.2026 #242\nzem\xC4\x9B|m\xC4\x9Bna|mno\xC5\xBEstv\xC3\xAD|k\xC3\xB3\x64|kurz\n"
    "EMU|euro|1|EUR|25,285\nMa\xC4\x8F\x61rsko|forint|100|HUF|6,123\n";

const TGroups Before{{"Délka", {{"metr (m)", "1"}}},
                     {"Měny", {{"koruna česká (Kč, CZK)", "1"}, {"euro (€, EUR)", "24.5"}}}};

// A catalogue an earlier update left: a currency that today's fixing lacks (HRK), and a unit of another
// category whose symbol has a currency code's shape (BTU).
const TGroups Previous{
    {"Energie", {{"joule (J)", "1"}, {"britská tepelná jednotka (BTU)", "1055.05585262"}}},
    {"Měny",
     {{"koruna česká (Kč, CZK)", "1"}, {"euro (€, EUR)", "24.5"}, {"chorvatská kuna (HRK)", "3.2"}},
     {"Kurzy ČNB 01.12.2026 #232, zdroj https://old.example.org"}}};

QByteArray Oversized() {
  return Good + QByteArray(1024 * 1024, ' ');
}

// A whole fixing as the bank publishes it, today's date, 31 currencies.
QByteArray FullFixing() {
  QByteArray text =
      QDate::currentDate().toString("dd.MM.yyyy").toLatin1() + " #242\nzemě|měna|množství|kód|kurz\n";
  const char* const lines[] = {
      "Austrálie|dolar|1|AUD|13,868",      "Brazílie|real|1|BRL|3,771",
      "Bulharsko|lev|1|BGN|12,928",        "Čína|žen-min-pi|1|CNY|2,907",
      "Dánsko|koruna|1|DKK|3,387",         "EMU|euro|1|EUR|25,285",
      "Filipíny|peso|100|PHP|35,875",      "Hongkong|dolar|1|HKD|2,716",
      "Indie|rupie|100|INR|24,380",        "Indonesie|rupie|1000|IDR|1,267",
      "Island|koruna|100|ISK|16,471",      "Izrael|nový šekel|1|ILS|5,871",
      "Japonsko|jen|100|JPY|13,480",       "Jihoafrická rep.|rand|1|ZAR|1,157",
      "Kanada|dolar|1|CAD|15,298",         "Korejská republika|won|100|KRW|1,434",
      "Maďarsko|forint|100|HUF|6,123",     "Malajsie|ringgit|1|MYR|4,713",
      "Mexiko|peso|1|MXN|1,058",           "MMF|ZPČ|1|XDR|28,393",
      "Norsko|koruna|1|NOK|2,069",         "Nový Zéland|dolar|1|NZD|12,103",
      "Polsko|zlotý|1|PLN|5,996",          "Rumunsko|leu|1|RON|4,963",
      "Singapur|dolar|1|SGD|16,155",       "Švédsko|koruna|1|SEK|2,210",
      "Švýcarsko|frank|1|CHF|26,160",      "Thajsko|baht|100|THB|64,911",
      "Turecko|lira|1|TRY|0,493",          "USA|dolar|1|USD|20,880",
      "Velká Británie|libra|1|GBP|28,741",
  };
  for (const char* line : lines) text += QByteArray(line) + '\n';
  return text;
}

// One damage of the kind a network, a proxy or a server may do to an answer.
QByteArray Mutated(QByteArray text, QRandomGenerator& random) {
  static const QByteArray bytes("0123456789|,.\n\r \0\xFF\xC4-#EUR", 25);
  const auto at = [&] { return static_cast<qsizetype>(random.bounded(static_cast<int>(text.size()))); };
  const auto anyByte = [&] { return bytes.at(random.bounded(static_cast<int>(bytes.size()))); };
  QList<QByteArray> lines = text.split('\n');
  const auto anyLine = [&] { return static_cast<qsizetype>(random.bounded(static_cast<int>(lines.size()))); };
  switch (random.bounded(9)) {
    case 0:
      return text.remove(at(), 1);
    case 1:
      return text.insert(at(), anyByte());
    case 2:
      text[at()] = anyByte();
      return text;
    case 3:
      return text.first(at());
    case 4:
      lines.removeAt(anyLine());
      return lines.join('\n');
    case 5: {
      const qsizetype line = anyLine();
      lines.insert(line, lines[anyLine()]);
      return lines.join('\n');
    }
    case 6: {
      // A digit of a rate changed, or the rate given more digits.
      const qsizetype comma = text.lastIndexOf(',', at());
      if (comma < 0) return text;
      return text.insert(comma + 1,
                         QByteArray::number(random.bounded(1000000)).repeated(random.bounded(1, 4)));
    }
    case 7:
      return text.replace(0, 10,
                          QByteArray::number(random.bounded(1, 32)) + '.' +
                              QByteArray::number(random.bounded(1, 13)) + '.' +
                              QByteArray::number(random.bounded(1980, 2100)));
    default:
      // A currency named as a unit of another category, or a symbol of the currencies.
      return text.replace("|USD|", random.bounded(2) == 0 ? "|BTU|" : "|EUR|");
  }
}

// What an update must never leave: a definition that gives no positive number, a name saving would lose,
// a symbol two units share, a currency dated by a fixing that did not give its rate.
QStringList Harm(const TGroups& groups, const QByteArray& answer) {
  QStringList harm;
  for (const TGroupRec& group : groups)
    for (const TDataRec& unit : group.Units) try {
        const TUnitDefinition definition(unit.Value);
        if (definition.IsFormula()) continue;
        const TNumber factor = definition.Factor();
        // A rate is exact and within what a double carries, or the conversions of that currency drift.
        const bool exactRate =
            !IsCurrencyUnit(unit) ||
            (factor.Exact && TruncatedDigits(*factor.Exact, FormatDigits).Digits.size() <= 15);
        if (factor.Value <= 0 || !exactRate) harm << unit.Name + "=" + unit.Value;
      } catch (const EEvaluation& error) {
        harm << unit.Name + "=" + unit.Value + ": " + error.what();
      }
  if (!NameFaults(groups).isEmpty()) harm << QStringLiteral("a name that saving loses");
  for (const TSymbolClash& clash : SymbolClashes(groups))
    harm << clash.Unit + " shares " + clash.Symbol + " with " + clash.FirstUnit;
  const TCnbRates fixing = ParseCnbRates(answer);
  QSet<QString> fixed;
  for (const TCnbRate& rate : fixing.Rates) fixed.insert(rate.Code);
  const TGroupRec& currencies = groups[CurrencyCategory(groups)];
  for (const TDataRec& unit : currencies.Units) {
    const QString code = CurrencyCode(unit);
    if (code.isEmpty() || code == "CZK") continue;
    const QDate day = RatesNoteOf(currencies, unit, unit)->Date;
    if (day != (fixed.contains(code) ? fixing.Date : QDate(2026, 12, 1)))
      harm << unit.Name + " dated " + day.toString(Qt::ISODate);
  }
  return harm;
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
  void mutatedAnswersNeverHarmTheCatalogue();
  void fetchesStoppedAtAnyMomentWarnOfNothing_data();
  void fetchesStoppedAtAnyMomentWarnOfNothing();
  void aFetchGoneWhileRunningWarnsOfNothing();
  void aModuleMissingOrBrokenIsToldAsAFault_data();
  void aModuleMissingOrBrokenIsToldAsAFault();

 private:
  // Runs one update of a document holding Before; the message it gave.
  QString Update(TCatalogueDocument& document, const QString& address, TFetchLimits limits = {},
                 const TGroups& start = Before);

  TIsolatedFolders Folders;
};

QString RatesUpdateTest::Update(TCatalogueDocument& document, const QString& address, TFetchLimits limits,
                                const TGroups& start) {
  document.SetGroups(start);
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
  // A server that never finishes is given 0.3 s; one that answers, time enough on a busy machine (under
  // Wine one answer alone may take longer than 0.3 s).
  const std::chrono::milliseconds timeout(hang ? 300 : 10000);
  QCOMPARE(Update(document, server.Url(), {timeout}), message);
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

// Hundreds of damaged answers from a server on the loopback address, each put to an update of a catalogue:
// each is taken whole or refused whole, and no catalogue an update leaves has a definition that gives no
// number, a name that saving would lose, a symbol two units share or a currency dated by a fixing that
// lacked it. The counts are printed.
void RatesUpdateTest::mutatedAnswersNeverHarmTheCatalogue() {
  QRandomGenerator random(29);
  const QByteArray fixing = FullFixing();
  int accepted = 0;
  int refused = 0;
  QStringList harmed;
  constexpr int Variants = 300;
  for (int variant = 0; variant < Variants; ++variant) {
    QByteArray answer = fixing;
    for (int damage = random.bounded(1, 4); damage > 0; --damage) answer = Mutated(answer, random);
    TLocalHttpServer server(TLocalHttpServer::Answer(answer));
    TCatalogueDocument document;
    Update(document, server.Url(), {std::chrono::milliseconds(2000)}, Previous);
    if (!document.Modified()) {
      ++refused;
      QCOMPARE(document.Groups(), Previous);
      continue;
    }
    ++accepted;
    if (const QStringList harm = Harm(document.Groups(), answer); !harm.isEmpty())
      harmed << QString("variant %1: %2").arg(variant).arg(harm.join("; "));
  }
  qInfo() << Variants << "mutated answers:" << accepted << "accepted," << refused << "refused,"
          << harmed.size() << "harmed catalogues";
  QVERIFY2(harmed.isEmpty(), qPrintable(harmed.join('\n')));
  // The run means something only when both kinds of answer came.
  QVERIFY(accepted > 0 && refused > 0);
}

void RatesUpdateTest::fetchesStoppedAtAnyMomentWarnOfNothing_data() {
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<bool>("hang");
  QTest::addColumn<int>("delay");
  QTest::addColumn<int>("timeout");
  QTest::addColumn<int>("cancelAfter");
  QTest::addColumn<QString>("fault");

  const QByteArray good = TLocalHttpServer::Answer(Good);
  const QString cancelled = QStringLiteral("Aktualizace kurzů ČNB byla zrušena.");
  const QString anyFault = QStringLiteral("Kurzy ČNB nelze stáhnout");
  QTest::newRow("answer after the time limit")
      << good << false << 300 << 200 << -1
      << "Kurzy ČNB nelze stáhnout: server 127.0.0.1 neodpověděl do 0.2 s.";
  QTest::newRow("answer at the time limit") << good << false << 200 << 200 << -1 << QString();
  QTest::newRow("cancelled before the answer") << good << false << 300 << 5000 << 100 << cancelled;
  QTest::newRow("cancelled as the answer comes") << good << false << 100 << 5000 << 100 << QString();
  QTest::newRow("cancelled in an endless body")
      << TLocalHttpServer::Answer(Good.first(20), 200, Good.size()) << true << 0 << 5000 << 150 << cancelled;
  QTest::newRow("error status, closed within its body")
      << TLocalHttpServer::Answer("Service", 500, 100) << false << 0 << 5000 << -1 << anyFault;
  QTest::newRow("error status, endless body")
      << TLocalHttpServer::Answer("Service", 500, 100) << true << 0 << 300 << -1 << anyFault;
  QTest::newRow("error status, cancelled in its body")
      << TLocalHttpServer::Answer("Service", 500, 100) << true << 0 << 5000 << 150 << cancelled;
  QTest::newRow("redirected to another scheme")
      << QByteArray("HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/kurzy\r\nContent-Length: 0\r\n\r\n")
      << false << 0 << 5000 << -1 << anyFault;
  QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << false << 0 << 5000 << -1 << anyFault;
  QTest::newRow("too long, told in advance, endless")
      << TLocalHttpServer::Answer(Good.first(20), 200, 2 * 1024 * 1024) << true << 0 << 5000 << -1
      << anyFault;
}

// A download stopped by the time limit, by Cancel or by a fault of the answer, at any moment of it: one
// Finished with the fault, and nothing more from the reply, also what the network thread still had on its
// way (Qt warns of a fault reported twice). The same fetch then serves again.
void RatesUpdateTest::fetchesStoppedAtAnyMomentWarnOfNothing() {
  QFETCH(QByteArray, answer);
  QFETCH(bool, hang);
  QFETCH(int, delay);
  QFETCH(int, timeout);
  QFETCH(int, cancelAfter);
  QFETCH(QString, fault);
  TLocalHttpServer server(answer, hang, std::chrono::milliseconds(delay));
  TRatesFetch fetch;
  QSignalSpy finished(&fetch, &TRatesFetch::Finished);
  fetch.Start(server.Url(), {std::chrono::milliseconds(timeout)});
  if (cancelAfter >= 0) QTimer::singleShot(cancelAfter, &fetch, &TRatesFetch::Cancel);
  QVERIFY(finished.wait(10000));
  QTest::qWait(delay + 300);
  QCOMPARE(finished.size(), 1);
  QVERIFY(!fetch.Running());
  const QString told = finished.constFirst().at(1).toString();
  QVERIFY2(told.startsWith(fault), qPrintable(told));
  // Where the answer and the end race, either may win; the body comes whole or not at all.
  const QByteArray body = finished.constFirst().at(0).toByteArray();
  QVERIFY2(told.isEmpty() ? body == Good : body.isEmpty(), qPrintable(told));

  TLocalHttpServer again(TLocalHttpServer::Answer(Good));
  fetch.Start(again.Url());
  QVERIFY(finished.wait(10000));
  QCOMPARE(finished.size(), 2);
  QCOMPARE(finished.constLast().at(0).toByteArray(), Good);
}

// The window closed while a download runs: the fetch goes with it, at any moment of the download, and its
// reply with it, with nothing left to report later.
void RatesUpdateTest::aFetchGoneWhileRunningWarnsOfNothing() {
  TLocalHttpServer server(TLocalHttpServer::Answer(Good), false, std::chrono::milliseconds(100));
  for (const int after : {0, 50, 100, 110, 150}) {
    {
      TRatesFetch fetch;
      QSignalSpy finished(&fetch, &TRatesFetch::Finished);
      fetch.Start(server.Url());
      QTest::qWait(after);
      QCOMPARE(fetch.Running(), finished.isEmpty());
    }
    QTest::qWait(300);
  }
  QVERIFY(server.Requests() > 0);
}

// The network module is loaded at the first fetch: one that is not there, or that is not ours, ends the
// update with the reason in the user's words, and the next fetch tries again.
void RatesUpdateTest::aModuleMissingOrBrokenIsToldAsAFault_data() {
  QTest::addColumn<QString>("installed");  // what lies under the module's name: nothing, "text" or a file
  QTest::addColumn<QString>("start");      // the message's start, after the module's place
  QTest::addColumn<QString>("end");

  QTest::newRow("none") << QString()
                        << QStringLiteral("Kurzy ČNB nelze stáhnout: chybí modul pro přístup k síti ")
                        << QStringLiteral(". Přeinstalujte Velmoru.");
  const QString broken = QStringLiteral("Kurzy ČNB nelze stáhnout: modul pro přístup k síti ");
  QTest::newRow("not a library") << QStringLiteral("text") << broken
                                 << QStringLiteral("). Přeinstalujte Velmoru.");
  // A Qt plugin of another kind: one of Qt's own image readers.
  const QDir imageFormats(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
  const QStringList plugins = imageFormats.entryList(QDir::Files);
  if (!plugins.isEmpty())
    QTest::newRow("another plugin") << imageFormats.filePath(plugins.constFirst()) << broken
                                    << QStringLiteral(
                                           " nelze načíst (modul patří k jiné verzi programu). "
                                           "Přeinstalujte Velmoru.");
}

void RatesUpdateTest::aModuleMissingOrBrokenIsToldAsAFault() {
  QFETCH(QString, installed);
  QFETCH(QString, start);
  QFETCH(QString, end);
  const QString folder = Folders.FilePath(QStringLiteral("modules"));
  QVERIFY(QDir().mkpath(folder));
  const QString module = QDir(folder).filePath(QStringLiteral(VELMORA_NETWORK_MODULE));
  QFile::remove(module);
  if (installed == QLatin1String("text")) {
    QFile file(module);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
  } else if (!installed.isEmpty()) {
    QVERIFY(QFile::copy(installed, module));
  }
  // A missing module names the folders looked in, a broken one its file.
  const QString place =
      installed.isEmpty()
          ? QStringLiteral(VELMORA_NETWORK_MODULE " (hledán v ") + QDir::toNativeSeparators(folder) + u')'
          : QDir::toNativeSeparators(module) + QStringLiteral(" nelze načíst (");
  TLocalHttpServer server(TLocalHttpServer::Answer(Good));
  TRatesFetch fetch({folder});
  QSignalSpy finished(&fetch, &TRatesFetch::Finished);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    fetch.Start(server.Url());
    QCOMPARE(finished.size(), attempt);
    const QString told = finished.constLast().at(1).toString();
    QVERIFY2(told.startsWith(start + place) && told.endsWith(end), qPrintable(told));
    QVERIFY(finished.constLast().at(0).toByteArray().isEmpty());
    QVERIFY(!fetch.Running());
  }
  QCOMPARE(server.Requests(), 0);
}

QTEST_GUILESS_MAIN(RatesUpdateTest)
#include "RatesUpdateTest.moc"
