// velmora-cli rates: the day and source of the rates, and their update from a web server on the loopback
// address; afterwards a conversion by currency codes.
#include "CliRunner.h"

#include "tests/support/LocalHttpServer.h"

#include <QDir>
#include <QFile>

namespace {

// Runs the tool's rates command against a local HTTP server that answers every request with the
// fixed rates list below. The server's address is saved as the tool's state under "RatesAddress",
// and the tests then check the update message, the bytes written to the catalogue, what the rates
// command reports afterwards and how many requests reached the server. Conversions by currency
// codes then read the rates that the update wrote. A malformed answer must leave the catalogue
// file byte for byte as it was.
const QByteArray Fixing =
    "20.03.2020 #57\r\nzem\xC4\x9B|m\xC4\x9Bna|mno\xC5\xBEstv\xC3\xAD|k\xC3\xB3\x64|kurz\r\n"
    "EMU|euro|1|EUR|27,190\r\nMa\xC4\x8F\x61rsko|forint|100|HUF|7,750\r\n";

// Reads the whole file as raw bytes, so the tests compare the catalogue's exact code page and line
// ends; a file that cannot be opened reads as an empty array.
QByteArray Content(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RatesTest : public CliTest {};

TEST_F(RatesTest, UpdateWritesTheRatesAndRatesSaysTheirDayAndSource) {
  TLocalHttpServer server(TLocalHttpServer::Answer(Fixing));
  SaveState("RatesAddress", server.Url());
  // The catalogue starts with one category of one unit and no currencies, so the update has to
  // append a new category after it.
  const QString path = WriteDataFile("Units.dat", "[D\u00e9lka]\r\nmetr (m)=1\r\n\r\n");

  const TRun update = Run({"rates", "update", "--file", path});
  EXPECT_EQ(update.Err, "");
  // "2 new" holds because neither EUR nor HUF was in the file before; the path in the message uses
  // the platform's separators.
  EXPECT_EQ(update.Out, "CNB rates of 20. 3. 2020: 2 currencies, 2 new\nSaved to " +
                            QDir::toNativeSeparators(path) + "\n");
  EXPECT_EQ(update.Status, 0);
  // The tool speaks English here, so the category it adds is named as an English catalogue names it.
  EXPECT_EQ(Content(path),
            "[D\xE9lka]\r\nmetr (m)=1\r\n\r\n[Currencies]\r\n;Kurzy \xC8NB 20.03.2020 #57, zdroj " +
                server.Url().toLatin1() +
                "\r\nkoruna \xE8\x65sk\xE1 (K\xE8, CZK)=1\r\neuro (\x80, EUR)=27.19\r\n"
                "ma\xEF\x61rsk\xFD forint (HUF)=0.0775\r\n\r\n");

  // Reads back only what the update wrote. The fixing date is long past, so the note about rates
  // older than 7 days is always expected.
  const TRun rates = Run({"rates", "--file", path});
  EXPECT_EQ(rates.Out,
            "CNB rates of 20. 3. 2020 (no. 57), category \"Currencies\"\nSource: " + server.Url() +
                "\nThe rates are older than 7 days; 'velmora-cli rates update' fetches today's.\n");
  EXPECT_EQ(rates.Status, 0);
  // Exactly one request: the update fetched once, and the rates command only read the file.
  EXPECT_EQ(server.Requests(), 1);
}

TEST_F(RatesTest, ConvertsByCurrencyCodesInTheUsersCatalogue) {
  TLocalHttpServer server(TLocalHttpServer::Answer(Fixing));
  SaveState("RatesAddress", server.Url());
  // Without --file the update writes the user's own catalogue, which the conversions below then
  // read.
  ASSERT_EQ(Run({"rates", "update"}).Status, 0);
  const TRun run = Run({"100", "EUR", "CZK"});
  EXPECT_EQ(run.Err, "");
  // 100 EUR at 27.19 CZK each is 100 × 27.19 = 2719 CZK.
  EXPECT_EQ(run.Out, "2719\n");
  // The HUF rate is quoted per 100 forints, so 7,750 becomes 0.0775 CZK per forint; 1000 HUF is
  // 77.5 CZK, and 77.5 / 27.19 = 2.85031261493196 EUR.
  EXPECT_EQ(Run({"1000", "HUF", "EUR"}).Out, "2.85031261493196\n");
}

TEST_F(RatesTest, AFaultyAnswerLeavesTheFileAsItWas) {
  // A decimal point where the list needs a comma makes the whole answer invalid, so nothing is
  // written.
  TLocalHttpServer server(TLocalHttpServer::Answer(QByteArray(Fixing).replace("27,190", "27.190")));
  SaveState("RatesAddress", server.Url());
  const QString path = WriteDataFile("Units.dat", "[D\u00e9lka]\r\nmetr (m)=1\r\n\r\n");
  const QByteArray before = Content(path);
  // The second run shows that the failed update added no rates category.
  RunTable(
      {{{"rates", "update", "--file", path},
        1,
        "",
        "velmora-cli rates: The answer is not a CNB rates list: line 3: the rate \"27.190\" is not a "
        "positive "
        "number with a decimal comma.\n"},
       {{"rates", "--file", path},
        1,
        "",
        "velmora-cli rates: the catalogue has no CNB rates; 'velmora-cli rates update' fetches them\n"}});
  // The comparison is on raw bytes, not on parsed content.
  EXPECT_EQ(Content(path), before);
}

}  // namespace
