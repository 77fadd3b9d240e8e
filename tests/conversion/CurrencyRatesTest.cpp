// The currency category brought up to date: rates by code, new currencies at the end, nothing lost.
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "conversion/FactorLine.h"
#include "currency/CurrencyRates.h"

namespace {

// Note is what the category should hold after Fixing() is applied with Source: the date as
// day.month.year, the fixing's number after '#', then the source.
const QString Source = "https://example.org/denni_kurz.txt";
const QString Note = "Kurzy ČNB 16.12.2026 #242, zdroj https://example.org/denni_kurz.txt";

// These are three rows of country, currency name, code and rate. As the expectations below show,
// EUR and HUF get names with a symbol or an adjective, while XTL is named by its currency with the
// country beside the code.
TCnbRates Fixing() {
  return {QDate(2026, 12, 16),
          242,
          {{"EMU", "euro", "EUR", "25.285"},
           {"Maďarsko", "forint", "HUF", "0.06123"},
           {"Nový stát", "tolar", "XTL", "1.5"}}};
}

// With no currency category, Měny is appended after the existing groups. It starts with the koruna
// at 1, then each fixing row in order. Currencies counts the fixing's rows and Added the units
// created, so both are 3 here.
TEST(CurrencyRatesTest, MakesTheCategoryWhenThereIsNone) {
  TGroups groups{{"Délka", {{"metr (m)", "1"}}}};
  const TRatesChange change = ApplyCnbRates(groups, Fixing(), Source);
  EXPECT_EQ(Describe(groups),
            "[Délka]{metr (m)|1}[Měny]{koruna česká (Kč, CZK)|1}{euro (€, EUR)|25.285}"
            "{maďarský forint (HUF)|0.06123}{tolar (Nový stát, XTL)|1.5}");
  EXPECT_EQ(groups[1].Notes, QStringList{Note});
  EXPECT_EQ(change.Currencies, 3);
  EXPECT_EQ(change.Added, 3);
  EXPECT_EQ(RatesChangeText(change), "Kurzy ČNB ze dne 16. 12. 2026: 3 měny, 3 nové");
}

// Units are matched by the code in their names. The user's 'moje euro (EUR)' keeps its name and
// only its rate moves from 24 to 25.285, while BTC and the codeless haléř keep their values. HUF
// and XTL go to the end, so Added is 2 against Currencies 3. The user's own note stays last.
TEST(CurrencyRatesTest, UpdatesByCodeAndKeepsWhatTheUserMadeOrRenamed) {
  TGroups groups{
      {"Měny",
       {{"Kč (CZK)", "1"}, {"bitcoin (BTC)", "2000000"}, {"moje euro (EUR)", "24"}, {"haléř", "0.01"}},
       {"Kurzy ČNB 01.12.2026 #232, zdroj https://old.example.org", "my own note"}},
      {"Délka", {{"metr (m)", "1"}}}};
  const TRatesChange change = ApplyCnbRates(groups, Fixing(), Source);
  EXPECT_EQ(Describe(groups),
            "[Měny]{Kč (CZK)|1}{bitcoin (BTC)|2000000}{moje euro (EUR)|25.285}{haléř|0.01}"
            "{maďarský forint (HUF)|0.06123}{tolar (Nový stát, XTL)|1.5}[Délka]{metr (m)|1}");
  // The fixing lacks the bitcoin: its rate keeps the day the earlier note gave it.
  EXPECT_EQ(
      groups[0].Notes,
      (QStringList{Note, "Kurzy ČNB 01.12.2026 #232 pro BTC, zdroj https://old.example.org", "my own note"}));
  EXPECT_EQ(change.Added, 2);
  EXPECT_EQ(RatesChangeText(change), "Kurzy ČNB ze dne 16. 12. 2026: 3 měny, 2 nové");
}

// The English category name is found too. No second category is appended, and the unit written
// '(EUR)' gets the new rate.
TEST(CurrencyRatesTest, FindsTheEnglishCategory) {
  TGroups groups{{"Currencies", {{"Czech koruna (CZK)", "1"}, {"euro (EUR)", "25"}}}};
  ApplyCnbRates(groups, Fixing(), Source);
  ASSERT_EQ(groups.size(), 1);
  EXPECT_EQ(groups[0].Units[1].Value, "25.285");
}

// One category gives the koruna 0.04 with the euro as base, the other has no CZK unit at all. Each
// must throw ERatesError, and the comparison with the copy taken beforehand shows that the throw
// leaves the groups untouched.
TEST(CurrencyRatesTest, RefusesACategoryWhoseBaseIsNotTheKoruna) {
  for (const TGroupRec& category : {TGroupRec{"Měny", {{"euro (EUR)", "1"}, {"koruna (CZK)", "0.04"}}},
                                    TGroupRec{"Měny", {{"euro (EUR)", "1"}}}}) {
    TGroups groups{category};
    const TGroups before = groups;
    try {
      ApplyCnbRates(groups, Fixing(), Source);
      ADD_FAILURE() << "rates written";
    } catch (const ERatesError& error) {
      EXPECT_EQ(error.Message(),
                "Kategorie „Měny“ nemá za základ korunu českou (CZK = 1); kurzy do ní nelze zapsat.");
    }
    EXPECT_EQ(groups, before);
  }
}

struct TRateDayCase {
  const char* In;
  const char* Out;
  const char* Day;
};

// The day the factor line gives between the two currencies of the category, found by their codes.
QString RateDay(const TGroupRec& category, const QString& in, const QString& out, QDate today) {
  qsizetype from = -1;
  qsizetype to = -1;
  // A unit matches a code written alone in parentheses, '(CZK)', or last after a symbol, ', CZK)'
  // as in 'koruna česká (Kč, CZK)'. With several matches, the last unit wins.
  for (qsizetype i = 0; i < category.Units.size(); ++i) {
    if (category.Units[i].Name.contains('(' + in + ')') || category.Units[i].Name.contains(", " + in + ')'))
      from = i;
    if (category.Units[i].Name.contains('(' + out + ')') || category.Units[i].Name.contains(", " + out + ')'))
      to = i;
  }
  if (from < 0 || to < 0) return "(no such unit)";
  const QString line = FactorLine(category, from, to, u',', today);
  // 16 is the length of 'kurz ČNB ze dne ', so the result is whatever follows it in the line, such
  // as '14. 12. 2026'.
  return line.sliced(line.indexOf("kurz ČNB ze dne ") + 16);
}

// A currency of an earlier fixing that a later one lacks keeps its rate and that rate's day, through
// later updates too, until a fixing has it again; a factor is as old as the older of its two rates.
TEST(CurrencyRatesTest, ACurrencyTheFixingLacksKeepsItsRateAndItsDay) {
  struct TUpdate {
    TCnbRates Rates;
    const char* Kuna;  // the kuna's rate after the update
    QList<TRateDayCase> Days;
  };
  // The first fixing lacks HRK, so the kuna keeps 3.2 and the note's 14. 12., and EUR to HRK takes
  // 14. 12., the older of 16. 12. and 14. 12. The second has only EUR, so HUF keeps 16. 12. The
  // third brings HRK at 3.3, yet HRK to EUR is dated 17. 12., the euro's day.
  const QList<TUpdate> updates{
      {Fixing(),
       "3.2",
       {{"HRK", "CZK", "14. 12. 2026"},
        {"CZK", "HRK", "14. 12. 2026"},
        {"EUR", "CZK", "16. 12. 2026"},
        {"EUR", "HRK", "14. 12. 2026"},
        {"HUF", "EUR", "16. 12. 2026"}}},
      {{QDate(2026, 12, 17), 243, {{"EMU", "euro", "EUR", "25.3"}}},
       "3.2",
       {{"HRK", "CZK", "14. 12. 2026"},
        {"HUF", "CZK", "16. 12. 2026"},
        {"EUR", "CZK", "17. 12. 2026"},
        {"EUR", "HUF", "16. 12. 2026"}}},
      {{QDate(2026, 12, 18), 244, {{"Chorvatsko", "kuna", "HRK", "3.3"}}},
       "3.3",
       {{"HRK", "CZK", "18. 12. 2026"}, {"EUR", "CZK", "17. 12. 2026"}, {"HRK", "EUR", "17. 12. 2026"}}},
  };
  TGroups groups{
      {"Měny",
       {{"koruna česká (Kč, CZK)", "1"}, {"euro (€, EUR)", "24.5"}, {"chorvatská kuna (HRK)", "3.2"}},
       {"Kurzy ČNB 14.12.2026 #240, zdroj https://old.example.org"}}};
  for (const TUpdate& update : updates) {
    SCOPED_TRACE(update.Rates.Date.toString(Qt::ISODate).toStdString());
    ApplyCnbRates(groups, update.Rates, Source);
    EXPECT_EQ(groups[0].Units[2], (TDataRec{"chorvatská kuna (HRK)", update.Kuna}));
    for (const TRateDayCase& row : update.Days) {
      SCOPED_TRACE(std::string(row.In) + " → " + row.Out);
      EXPECT_EQ(RateDay(groups[0], row.In, row.Out, update.Rates.Date), QString::fromUtf8(row.Day));
    }
  }
}

// A new currency's name takes no symbol that another unit has: a code that is another unit's symbol
// ("BTU") is written "kód BTU", by which the next update finds the unit again; a country already taken is
// left out.
TEST(CurrencyRatesTest, ANewCurrencyTakesNoSymbolThatAnotherUnitHas) {
  TGroups groups{{"Energie", {{"joule (J)", "1"}, {"britská tepelná jednotka (BTU)", "1055.05585262"}}},
                 {"Měny", {{"koruna česká (Kč, CZK)", "1"}}}};
  const TCnbRates fixing{QDate(2026, 12, 16),
                         242,
                         {{"USA", "dolar", "BTU", "20.88"},
                          {"Nový stát", "tolar", "XTL", "1.5"},
                          {"Nový stát", "denár", "XTM", "0.5"}}};
  ApplyCnbRates(groups, fixing, Source);
  const std::string named =
      "[Energie]{joule (J)|1}{britská tepelná jednotka (BTU)|1055.05585262}[Měny]{koruna česká (Kč, CZK)|1}"
      "{dolar (USA, kód BTU)|20.88}{tolar (Nový stát, XTL)|1.5}{denár (XTM)|0.5}";
  EXPECT_EQ(Describe(groups), named);
  // The same fixing applied again finds both units by their written codes, 'kód BTU' included, so
  // nothing is added and no name changes.
  const TRatesChange again = ApplyCnbRates(groups, fixing, Source);
  EXPECT_EQ(again.Added, 0);
  EXPECT_EQ(Describe(groups), named);
}

// The noun form follows the count: 1 gives 'měna' and 'nová', 3 'měny', 0 'nových' and 31 'měn'.
TEST(CurrencyRatesTest, CountsInCzechForms) {
  TRatesChange change{{QDate(2026, 12, 16), 242, Source}, 1, 0};
  EXPECT_EQ(RatesChangeText(change), "Kurzy ČNB ze dne 16. 12. 2026: 1 měna, 0 nových");
  change.Currencies = 31;
  change.Added = 1;
  EXPECT_EQ(RatesChangeText(change), "Kurzy ČNB ze dne 16. 12. 2026: 31 měn, 1 nová");
}

TEST(RatesNoteTest, ReadsBackWhatItWrites) {
  const TRatesNote note{QDate(2020, 3, 20), 57, "https://www.cnb.cz/denni_kurz.txt"};
  EXPECT_EQ(note.Text(), "Kurzy ČNB 20.03.2020 #57, zdroj https://www.cnb.cz/denni_kurz.txt");
  const std::optional<TRatesNote> read = TRatesNote::FromText(note.Text());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Date, note.Date);
  EXPECT_EQ(read->Number, 57);
  EXPECT_EQ(read->Source, note.Source);
  // Codes are listed after 'pro', comma separated, before the source. A note without them reads
  // back with an empty list.
  const TRatesNote kept{QDate(2026, 12, 14), 240, "https://www.cnb.cz/denni_kurz.txt", {"HRK", "RUB"}};
  EXPECT_EQ(kept.Text(), "Kurzy ČNB 14.12.2026 #240 pro HRK, RUB, zdroj https://www.cnb.cz/denni_kurz.txt");
  EXPECT_EQ(TRatesNote::FromText(kept.Text())->Codes, kept.Codes);
  EXPECT_TRUE(read->Codes.isEmpty());
  // FromText yields no value for an impossible date such as 31 February, or for text not in the
  // note's form.
  EXPECT_FALSE(TRatesNote::FromText("Kurzy ČNB 31.02.2020 #57, zdroj x"));
  EXPECT_FALSE(TRatesNote::FromText("a note of the user's"));
}

}  // namespace
