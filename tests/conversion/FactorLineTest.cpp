// The line under the result: the factor of the pair, exact or rounded, or the formula in words.
#include <gtest/gtest.h>

#include "conversion/FactorLine.h"
#include "numbers/NumberFormat.h"

namespace {

struct TFactorCase {
  const char* InName;
  const char* InValue;
  const char* OutName;
  const char* OutValue;
  const char* Line;
};

class FactorLineTest : public testing::TestWithParam<TFactorCase> {};

TEST_P(FactorLineTest, SaysTheFactorAndWhetherItIsExact) {
  const TFactorCase& c = GetParam();
  EXPECT_EQ(FactorLine({c.InName, c.InValue}, {c.OutName, c.OutValue}, u',').toStdString(), c.Line);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FactorLineTest,
    testing::Values(
        TFactorCase{"míle (anglická, mi)", "1609.344", "kilometr (km)", "1000",
                    "1 míle (anglická, mi) = 1,609344 kilometr (km) · přesně"},
        TFactorCase{"palec (in)", "0.0254", "stopa (ft)", "0.3048",
                    "1 palec (in) ≈ 0,0833333333333333 stopa (ft)"},
        TFactorCase{"gram (g)", "0.001", "kilogram (kg)", "1", "1 gram (g) = 0,001 kilogram (kg) · přesně"},
        TFactorCase{"angström", "1E-10", "metr (m)", "1", "1 angström = 1E-010 metr (m) · přesně"},
        TFactorCase{"stupeň Celsia (°C)", "X+273.15|X-273.15", "stupeň Fahrenheita (°F)",
                    "(X-32)*5/9+273.15|(X-273.15)*9/5+32", "°F = °C × 1,8 + 32"},
        TFactorCase{"kelvin (K)", "1", "stupeň Celsia (°C)", "X+273.15|X-273.15", "°C = K − 273,15"},
        // Exact where the definitions are rational, however their quotients round in floating point.
        TFactorCase{"gram za sekundu (g/s)", "0.001", "tuna za den (t/d)", "1000/86400",
                    "1 gram za sekundu (g/s) = 0,0864 tuna za den (t/d) · přesně"},
        TFactorCase{"tuna za den (t/d)", "1000/86400", "gram za sekundu (g/s)", "0.001",
                    "1 tuna za den (t/d) ≈ 11,5740740740741 gram za sekundu (g/s)"},
        TFactorCase{"bajt (B)", "1", "tebibajt (TiB)", "1099511627776.0",
                    "1 bajt (B) ≈ 9,09494701772928E-013 tebibajt (TiB)"},
        TFactorCase{"stupeň Fahrenheita (°F)", "(X-32)*5/9+273.15|(X-273.15)*9/5+32", "stupeň Celsia (°C)",
                    "X+273.15|X-273.15", "°C = °F × 0,555555555555556 − 17,7777777777778"},
        // A falling line: its slope has the line's minus sign, not a hyphen.
        TFactorCase{"stupeň Römera", "(X-7.5)*40/21+273.15|(X-273.15)*21/40+7.5", "stupeň Delisla (°De)",
                    "373.15-X*2/3|(373.15-X)*3/2",
                    "°De = stupeň Römera × −2,85714285714286 + 171,428571428571"},
        TFactorCase{"square", "X*X|SQRT(X)", "metr (m)", "1", ""},
        TFactorCase{"broken", "1+", "metr (m)", "1", ""}));

TEST(GroupedThousandsTest, GroupsTheWholePartOnly) {
  const QString thin(QChar(0x202F));
  EXPECT_EQ(GroupedThousands("98425,1968503937", u','), "98" + thin + "425,1968503937");
  EXPECT_EQ(GroupedThousands("-1234567", u','), "-1" + thin + "234" + thin + "567");
  EXPECT_EQ(GroupedThousands("999,5", u','), "999,5");
  EXPECT_EQ(GroupedThousands("1,5E020", u','), "1,5E020");
  EXPECT_EQ(GroupedThousands("12345.5", u'.'), "12" + thin + "345.5");
}

// Between currencies the line says the day of the rates, and that they are old after a week.
TEST(CurrencyFactorLineTest, SaysTheDayOfTheRates) {
  const TGroupRec currencies{
      "Měny",
      {{"koruna česká (Kč, CZK)", "1"}, {"euro (€, EUR)", "25.285"}, {"haléř", "0.01"}},
      {"Kurzy ČNB 16.12.2026 #242, zdroj https://example.org/denni_kurz.txt"}};
  const QDate day(2026, 12, 16);
  EXPECT_EQ(FactorLine(currencies, 1, 0, u',', day),
            "1 euro (€, EUR) = 25,285 koruna česká (Kč, CZK) · přesně · kurz ČNB ze dne 16. 12. 2026");
  EXPECT_EQ(FactorLine(currencies, 1, 0, u',', day.addDays(7)),
            "1 euro (€, EUR) = 25,285 koruna česká (Kč, CZK) · přesně · kurz ČNB ze dne 16. 12. 2026");
  EXPECT_EQ(
      FactorLine(currencies, 1, 0, u',', day.addDays(8)),
      "1 euro (€, EUR) = 25,285 koruna česká (Kč, CZK) · přesně · kurz ČNB ze dne 16. 12. 2026 – starší "
      "než 7 dní, aktualizujte je v nabídce Změny");
  // A unit of the user's own, without a currency code, is no rate of the bank's.
  EXPECT_EQ(FactorLine(currencies, 2, 0, u',', day), "1 haléř = 0,01 koruna česká (Kč, CZK) · přesně");
  TGroupRec noNote = currencies;
  noNote.Notes.clear();
  EXPECT_EQ(FactorLine(noNote, 1, 0, u',', day), "1 euro (€, EUR) = 25,285 koruna česká (Kč, CZK) · přesně");
}

}  // namespace
