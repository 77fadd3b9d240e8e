// Units and categories found by the names people type, without regard to case and diacritics.
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "conversion/UnitSearch.h"

#include <utility>

// Found by the printer through the argument's namespace, the global one.
void PrintTo(const TUnitRef& ref, std::ostream* stream) {
  *stream << '{' << ref.Category << ',' << ref.Unit << '}';
}

namespace {

const TGroups Catalogue{
    {"Délka",
     {{"metr (m)", "1"},
      {"kilometr (km)", "1000"},
      {"míle (anglická, mi)", "1609.344"},
      {"megametr (Mm)", "1e6"},
      {"milimetr (mm)", "0.001"},
      {"palec, coul (in)", "0.0254"}}},
    {"Teplota",
     {{"kelvin (K)", "1"},
      {"stupeň Celsia (°C)", "X+273.15|X-273.15"},
      {"stupeň Fahrenheita (°F)", "(X-32)*5/9+273.15|(X-273.15)*9/5+32"}}},
    {"Teplotní rozdíl", {{"kelvin (K)", "1"}, {"stupeň Fahrenheita (°F)", "5/9"}}},
    {"Dynamická viskozita", {{"libra na stopu sekundu (lb/(ft·s))", "1.488"}, {"poise (P)", "0.1"}}},
};

struct TTextCase {
  const char* Text;
  const char* Expected;
};

TEST(UnitSearchTest, KeysIgnoreCaseDiacriticsAndRepeatedBlanks) {
  for (const TTextCase& row :
       {TTextCase{"Stupeň", "stupen"}, TTextCase{"ŘETĚZ", "retez"},
        TTextCase{"  stupen   fahr ", "stupen fahr"}, TTextCase{"°F", "°f"}, TTextCase{"", ""}}) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(SearchKey(QString::fromUtf8(row.Text)), QString::fromUtf8(row.Expected));
  }
}

TEST(UnitSearchTest, TheSymbolIsTheLastPartInTheClosingParentheses) {
  for (const TTextCase& row :
       {TTextCase{"kilometr (km)", "km"}, TTextCase{"míle (anglická, mi)", "mi"},
        TTextCase{"stupeň Fahrenheita (°F)", "°F"},
        TTextCase{"libra na stopu sekundu (lb/(ft·s))", "lb/(ft·s)"}, TTextCase{"galon (US) na 100 mil", ""},
        TTextCase{"angström", ""}, TTextCase{"chyba (a))", ""}}) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(UnitSymbol(QString::fromUtf8(row.Text)), QString::fromUtf8(row.Expected));
  }
}

TEST(UnitSearchTest, EveryPartOfTheClosingParenthesesIsASymbol) {
  const struct {
    const char* Text;
    QStringList Expected;
  } rows[] = {
      {"kilokalorie (kcal, IT)", {"kcal", "IT"}},
      {"míle (anglická, mi)", {"anglická", "mi"}},
      {"libra na stopu sekundu (lb/(ft·s))", {"lb/(ft·s)"}},
      {"galon (US) na 100 mil", {}},
      {"prázdné ( , )", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(UnitSymbols(QString::fromUtf8(row.Text)), row.Expected);
  }
}

struct TFindCase {
  const char* Typed;
  int Category;
  QList<TUnitRef> Expected;
};

TEST(UnitSearchTest, FindsUnitsByNameSymbolOrStartInThatOrder) {
  const TUnitIndex index(Catalogue);
  const QList<TFindCase> table{
      {"kilometr (km)", -1, {{0, 1}}},
      {"km", -1, {{0, 1}}},
      {"KM", -1, {{0, 1}}},
      {"mi", -1, {{0, 2}}},
      {"Mm", -1, {{0, 3}}},
      {"mm", -1, {{0, 4}}},
      {"in", -1, {{0, 5}}},
      {"mile", -1, {{0, 2}}},
      {"stupen fahr", -1, {{1, 2}, {2, 1}}},
      {"STUPEŇ FAHR", 2, {{2, 1}}},
      {"°F", -1, {{1, 2}, {2, 1}}},
      {"°f", 1, {{1, 2}}},
      {"k", -1, {{1, 0}, {2, 0}}},
      {"ki", -1, {{0, 1}}},
      {"lb/(ft·s)", -1, {{3, 0}}},
      {"stupen", 1, {{1, 1}, {1, 2}}},
      {"furlong", -1, {}},
      {"  ", -1, {}},
      {"km", 1, {}},
  };
  for (const TFindCase& row : table) {
    SCOPED_TRACE(row.Typed);
    EXPECT_EQ(index.FindUnits(QString::fromUtf8(row.Typed), row.Category), row.Expected);
  }
}

TEST(UnitSearchTest, FindsCategoriesByNameOrStart) {
  const TUnitIndex index(Catalogue);
  const QList<std::pair<const char*, QList<int>>> table{
      {"Délka", {0}}, {"delka", {0}}, {"tepl", {1, 2}}, {"teplota", {1}}, {"hmotnost", {}}};
  for (const auto& [typed, expected] : table) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(index.FindCategories(QString::fromUtf8(typed)), expected);
  }
}

TEST(UnitSearchTest, SearchFindsNamesThatContainTheText) {
  const TUnitIndex index(Catalogue);
  const TSearchHits hits = index.Search(u"TEPL");
  EXPECT_EQ(hits.Categories, QList<int>({1, 2}));
  EXPECT_EQ(hits.Units, QList<TUnitRef>());
  EXPECT_EQ(index.Search(u"metr").Units, QList<TUnitRef>({{0, 0}, {0, 1}, {0, 3}, {0, 4}}));
  EXPECT_EQ(index.Search(u"°c").Units, QList<TUnitRef>({{1, 1}}));
  EXPECT_TRUE(index.Search(u"").Units.isEmpty());
}

}  // namespace
