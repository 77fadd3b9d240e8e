// The bank's daily text read whole, or refused with the line at fault.
#include <gtest/gtest.h>

#include "currency/CnbRates.h"

#include <QStringList>
#include <ostream>

// Prints a rate as its four fields joined by '|', so a failed comparison shows country, currency,
// code and per-unit rate side by side.
void PrintTo(const TCnbRate& rate, std::ostream* out) {
  *out << QStringList{rate.Country, rate.Currency, rate.Code, rate.PerUnit}.join('|').toStdString();
}

namespace {

// The two lines each good text starts from: the date-and-number line and the column header.
// ReadsEveryCurrency expects that date and number.
const QByteArray Head =
    "16.12.2026 #242\nzem\xC4\x9B|m\xC4\x9Bna|mno\xC5\xBEstv\xC3\xAD|k\xC3\xB3\x64|kurz\n";

// Rates holds what the parse must give for Text, in order, with PerUnit written using a decimal
// point.
struct TRatesCase {
  const char* Title;
  QByteArray Text;
  QList<TCnbRate> Rates;
};

class CnbRatesTest : public testing::TestWithParam<TRatesCase> {};

// Every case's first line carries the same date and number, so only the rate rows differ between
// cases.
TEST_P(CnbRatesTest, ReadsEveryCurrency) {
  const TCnbRates rates = ParseCnbRates(GetParam().Text);
  EXPECT_EQ(rates.Date, QDate(2026, 12, 16));
  EXPECT_EQ(rates.Number, 242);
  EXPECT_EQ(rates.Rates, GetParam().Rates);
}

// PerUnit is the rate divided by the amount, with the decimal comma turned into a point. For
// example, 6,123 per 100 forint gives 0.06123, 1,595 per 1000 rupie gives 0.001595, and 27,500 per
// 100 gives 0.275 with trailing zeros dropped. The amount column is not kept. CrLfAndBlankLines
// shows that CRLF ends and blank lines between rows are accepted, and that 20,880 comes out as
// 20.88. WindowsCodePage gives the header and row as bytes other than Head's, yet the row's name
// must read as the same string as in AmountOfHundred.
INSTANTIATE_TEST_SUITE_P(
    Texts, CnbRatesTest,
    testing::Values(
        TRatesCase{"AmountOfOne", Head + "EMU|euro|1|EUR|25,285\n", {{"EMU", "euro", "EUR", "25.285"}}},
        TRatesCase{"AmountOfHundred",
                   Head + "Maďarsko|forint|100|HUF|6,123\n",
                   {{"Maďarsko", "forint", "HUF", "0.06123"}}},
        TRatesCase{"AmountOfThousand",
                   Head + "Indonesie|rupie|1000|IDR|1,595\n",
                   {{"Indonesie", "rupie", "IDR", "0.001595"}}},
        TRatesCase{"HundredWithALargeRate",
                   Head + "Thajsko|baht|100|THB|78,042\n",
                   {{"Thajsko", "baht", "THB", "0.78042"}}},
        TRatesCase{"NoDecimalComma", Head + "X|y|1|XYZ|27\n", {{"X", "y", "XYZ", "27"}}},
        TRatesCase{"TrailingZerosAreNoDigits", Head + "X|y|100|XYZ|27,500\n", {{"X", "y", "XYZ", "0.275"}}},
        TRatesCase{"CrLfAndBlankLines",
                   QByteArray(Head).replace("\n", "\r\n") + "\r\nEMU|euro|1|EUR|25,285\r\n\r\n"
                                                            "USA|dolar|1|USD|20,880\r\n\r\n",
                   {{"EMU", "euro", "EUR", "25.285"}, {"USA", "dolar", "USD", "20.88"}}},
        TRatesCase{"WindowsCodePage",
                   "16.12.2026 "
                   "#242\nzem\xEC|m\xECna|mno\x9Estv\xED|k\xF3\x64|kurz\nMa\xEF\x61rsko|forint|100|HUF|6,5\n",
                   {{"Maďarsko", "forint", "HUF", "0.065"}}}),
    [](const testing::TestParamInfo<TRatesCase>& row) { return row.param.Title; });

// A UTF-8 fixing of 18 good currencies and one whose name holds a byte that is not UTF-8, on line 21.
QByteArray InvalidByteOnLine21() {
  QByteArray text = Head;
  // Each row ends its code with a different letter, from XXA to XXR, so no code repeats and the
  // bad byte is the only fault.
  for (char letter = 'A'; letter < 'A' + 18; ++letter) text += QByteArray("X|y|1|XX") + letter + "|1,5\n";
  // The row ends with a newline, so the fault reported is the byte and not a line cut short.
  return text + "Ma\xC4\x8F\x61rs\xFFko|forint|100|HUF|6,123\n";
}

// Message is the whole text that ERatesError must carry.
struct TFaultCase {
  const char* Title;
  QByteArray Text;
  const char* Message;
};

class CnbRatesFaultTest : public testing::TestWithParam<TFaultCase> {};

// A parse that returns counts as a failure, and any exception other than ERatesError escapes and
// fails the test as well.
TEST_P(CnbRatesFaultTest, NamesTheFault) {
  try {
    ParseCnbRates(GetParam().Text);
    ADD_FAILURE() << "read as rates";
  } catch (const ERatesError& error) {
    EXPECT_EQ(error.Message().toStdString(), GetParam().Message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CnbRatesFaultTest,
    testing::Values(
        TFaultCase{"Empty", "", "Odpověď není kurzovní lístek ČNB: je prázdná."},
        TFaultCase{"HtmlPage", "<!DOCTYPE html>\n<html><body>Chyba</body></html>\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 1: čeká se datum a pořadové číslo kurzu jako "
                   "„16.12.2026 #242“, je tu „<!DOCTYPE html>“."},
        TFaultCase{"NoSuchDay", "31.02.2026 #40\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 1: čeká se datum a pořadové číslo kurzu jako "
                   "„16.12.2026 #242“, je tu „31.02.2026 #40“."},
        TFaultCase{
            "OtherHeader", "16.12.2026 #242\n\nzeme|mena|mnozstvi|kod|kurz\n",
            "Odpověď není kurzovní lístek ČNB: řádek 3: čeká se záhlaví „země|měna|množství|kód|kurz“, je "
            "tu „zeme|mena|mnozstvi|kod|kurz“."},
        TFaultCase{"OnlyTheHead", Head, "Odpověď není kurzovní lístek ČNB: neobsahuje žádný kurz."},
        TFaultCase{"CutShort", Head + "EMU|euro|1|EUR|25,285\nUSA|dolar|1|US",
                   "Odpověď není kurzovní lístek ČNB: řádek 4: čeká se pět polí oddělených „|“, je jich 4."},
        TFaultCase{"DecimalPoint", Head + "EMU|euro|1|EUR|25.285\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „25.285“ není kladné číslo s desetinnou "
                   "čárkou."},
        TFaultCase{"ZeroRate", Head + "EMU|euro|1|EUR|0,000\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „0,000“ není kladné číslo s desetinnou "
                   "čárkou."},
        TFaultCase{"NegativeRate", Head + "EMU|euro|1|EUR|-25,285\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „-25,285“ není kladné číslo s desetinnou "
                   "čárkou."},
        TFaultCase{"OddAmount", Head + "EMU|euro|50|EUR|25,285\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: množství „50“ není 1, 100 ani jiná mocnina "
                   "deseti."},
        TFaultCase{"LowerCaseCode", Head + "EMU|euro|1|eur|25,285\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: „eur“ není kód cizí měny."},
        TFaultCase{"TheKorunaItself", Head + "Česko|koruna|1|CZK|1\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: „CZK“ není kód cizí měny."},
        TFaultCase{"RepeatedCode", Head + "EMU|euro|1|EUR|25,285\nEMU|euro|1|EUR|25,3\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 4: měna EUR je uvedena podruhé."},
        TFaultCase{"NoCountry", Head + "|euro|1|EUR|25,285\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: chybí země nebo název měny."},
        // An answer cut short in the middle of a number still has its five fields.
        TFaultCase{"NoEndOfTheLastLine", Head + "EMU|euro|1|EUR|25,285\nUSA|dolar|1|USD|20,8",
                   "Odpověď není kurzovní lístek ČNB: řádek 4: odpověď končí uprostřed řádku."},
        TFaultCase{"MoreDigitsThanADouble", Head + "EMU|euro|1|EUR|25,2850000000000001\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „25,2850000000000001“ má víc než 15 "
                   "platných číslic nebo je větší než 10^12."},
        TFaultCase{"BeyondATrillion", Head + "X|y|1|XYZ|1000000000001\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „1000000000001“ má víc než 15 platných "
                   "číslic nebo je větší než 10^12."},
        TFaultCase{"AfterTomorrow", QByteArray(Head).replace("16.12.2026", "01.01.2999") + "X|y|1|XYZ|1\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 1: datum 1. 1. 2999 není den, kdy ČNB vyhlásila "
                   "kurzy."},
        TFaultCase{"BeforeTheKoruna", QByteArray(Head).replace("16.12.2026", "31.12.1990") + "X|y|1|XYZ|1\n",
                   "Odpověď není kurzovní lístek ČNB: řádek 1: datum 31. 12. 1990 není den, kdy ČNB "
                   "vyhlásila kurzy."},
        TFaultCase{"NulByte",
                   Head + QByteArray("EMU|euro|1|EUR|25,2\0"
                                     "85\n",
                                     24),
                   "Odpověď není kurzovní lístek ČNB: řádek 3: kurz „25,2U+000085“ není kladné číslo s "
                   "desetinnou čárkou."},
        TFaultCase{
            "NotUtf8OnItsOwnLine", InvalidByteOnLine21(),
            "Odpověď není kurzovní lístek ČNB: řádek 21: „Maďars\uFFFDko|forint|100|HUF|6,123“ obsahuje "
            "bajt, který není UTF-8."}),
    [](const testing::TestParamInfo<TFaultCase>& row) { return row.param.Title; });

// Neither day nor month gets a leading zero, and each point is followed by a space, as both dates
// show.
TEST(RatesDateTextTest, WritesTheDayAsCzechDo) {
  EXPECT_EQ(RatesDateText(QDate(2026, 12, 16)), "16. 12. 2026");
  EXPECT_EQ(RatesDateText(QDate(2020, 3, 5)), "5. 3. 2020");
}

}  // namespace
