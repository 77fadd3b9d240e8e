// The currency category brought up to date: rates by code, new currencies at the end, nothing lost.
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "currency/CurrencyRates.h"

namespace {

const QString Source = "https://example.org/denni_kurz.txt";
const QString Note = "Kurzy ČNB 16.12.2026 #242, zdroj https://example.org/denni_kurz.txt";

TCnbRates Fixing() {
  return {QDate(2026, 12, 16),
          242,
          {{"EMU", "euro", "EUR", "25.285"},
           {"Maďarsko", "forint", "HUF", "0.06123"},
           {"Nový stát", "tolar", "XTL", "1.5"}}};
}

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
  EXPECT_EQ(groups[0].Notes, (QStringList{Note, "my own note"}));
  EXPECT_EQ(change.Added, 2);
  EXPECT_EQ(RatesChangeText(change), "Kurzy ČNB ze dne 16. 12. 2026: 3 měny, 2 nové");
}

TEST(CurrencyRatesTest, FindsTheEnglishCategory) {
  TGroups groups{{"Currencies", {{"Czech koruna (CZK)", "1"}, {"euro (EUR)", "25"}}}};
  ApplyCnbRates(groups, Fixing(), Source);
  ASSERT_EQ(groups.size(), 1);
  EXPECT_EQ(groups[0].Units[1].Value, "25.285");
}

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
  EXPECT_FALSE(TRatesNote::FromText("Kurzy ČNB 31.02.2020 #57, zdroj x"));
  EXPECT_FALSE(TRatesNote::FromText("a note of the user's"));
}

}  // namespace
