// Units and categories found by the names people type, without regard to case and diacritics.
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "catalogue/UnitSearch.h"

#include <tuple>
#include <utility>

// Found by the printer through the argument's namespace, the global one.
void PrintTo(const TUnitRef& ref, std::ostream* stream) {
  *stream << '{' << ref.Category << ',' << ref.Unit << '}';
}

// Prints the reference through the overload above and the rank as its integer, so a failing
// comparison of match lists shows which unit and which rank differed.
void PrintTo(const TUnitMatch& match, std::ostream* stream) {
  PrintTo(match.Ref, stream);
  *stream << " rank " << static_cast<int>(match.Rank);
}

namespace {

// Tests name units as {category, unit} by position in this list, so reordering changes the
// expected references below; kelvin and the Fahrenheit degree sit in two categories each, and "Mm"
// and "mm" differ only in case.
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

// Expected is read per test: a key, a text whose key must agree, or a symbol.
struct TTextCase {
  const char* Text;
  const char* Expected;
};

TEST(UnitSearchTest, KeysIgnoreCaseDiacriticsAndRepeatedBlanks) {
  // "Stupeň" loses its case and its caron to give "stupen", runs of blanks become one and the ends
  // are trimmed, and a sign such as ° stays while the letter after it is lowered.
  for (const TTextCase& row :
       {TTextCase{"Stupeň", "stupen"}, TTextCase{"ŘETĚZ", "retez"},
        TTextCase{"  stupen   fahr ", "stupen fahr"}, TTextCase{"°F", "°f"}, TTextCase{"", ""}}) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(SearchKey(QString::fromUtf8(row.Text)), QString::fromUtf8(row.Expected));
  }
}

// A letter written precomposed and the same letter written as a base and its combining marks give one key,
// and a text of Latin letters gives the key of each of its parts one after another, a Greek letter or a
// blank among them or not.
TEST(UnitSearchTest, KeysOfPrecomposedAndDecomposedLettersAgree) {
  // Keys are compared with keys, not with literals: the micro sign and the Greek mu give one key,
  // and no-break spaces at the ends are trimmed as blanks are.
  for (const TTextCase& row : {TTextCase{"é", "e\u0301"}, TTextCase{"Ångström", "A\u030Angstro\u0308m"},
                               TTextCase{"ŘEŘICHA", "R\u030CER\u030CICHA"}, TTextCase{"µm", "\u03BCm"},
                               TTextCase{"\u00A0°C\u00A0", "°c"}}) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(SearchKey(QString::fromUtf8(row.Text)), SearchKey(QString::fromUtf8(row.Expected)));
  }
  // Each text splits on single blanks, and the whole text must key as its words keyed one by one
  // and joined by a blank.
  for (const char* text : {"Délka Ωmega", "µΩ", "Straße Ω", "Þorn ø Ł ĳ Ω"}) {
    SCOPED_TRACE(text);
    const QString whole = QString::fromUtf8(text);
    QStringList keys;
    for (const QString& word : whole.split(u' ')) keys << SearchKey(word);
    EXPECT_EQ(SearchKey(whole), keys.join(u' '));
  }
}

// Only a parenthesised group that ends the text counts, nested parentheses stay inside the symbol,
// and an extra closing parenthesis as in "chyba (a))" gives no symbol.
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

// Parts are split at commas and trimmed, keep their case and diacritics, and empty parts are
// dropped, so "( , )" gives no symbol at all.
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

// Category -1 searches the whole catalogue; any other value keeps to the category at that index,
// so "km" in category 1 finds nothing.
struct TFindCase {
  const char* Typed;
  int Category;
  QList<TUnitRef> Expected;
};

// For "k" the kelvins answer by their symbol "K" and kilometr, which only starts with k, is left
// out, as a better kind of match shadows worse ones; "Mm" and "mm" pick megametr and milimetr by
// the symbol's case.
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

// "teplota" names category 1 whole and so leaves out "Teplotní rozdíl", which it only starts;
// "tepl" starts both and lists them in catalogue order.
TEST(UnitSearchTest, FindsCategoriesByNameOrStart) {
  const TUnitIndex index(Catalogue);
  const QList<std::pair<const char*, QList<int>>> table{
      {"Délka", {0}}, {"delka", {0}}, {"tepl", {1, 2}}, {"teplota", {1}}, {"hmotnost", {}}};
  for (const auto& [typed, expected] : table) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(index.FindCategories(QString::fromUtf8(typed)), expected);
  }
}

// "metr" starts the word metr and so hides kilometr, megametr and milimetr, which hold it inside a
// word; "etr" starts no word and lists all four.
TEST(UnitSearchTest, SearchFindsNamesThatContainTheText) {
  const TUnitIndex index(Catalogue);
  const TSearchHits hits = index.Search(u"TEPL");
  EXPECT_EQ(hits.Categories, QList<int>({1, 2}));
  EXPECT_EQ(hits.Units, QList<TUnitRef>());
  EXPECT_EQ(index.Search(u"metr").Units, QList<TUnitRef>({{0, 0}}));
  EXPECT_EQ(index.Search(u"ometr").Units, QList<TUnitRef>({{0, 1}}));
  EXPECT_EQ(index.Search(u"etr").Units, QList<TUnitRef>({{0, 0}, {0, 1}, {0, 3}, {0, 4}}));
  EXPECT_EQ(index.Search(u"°c").Units, QList<TUnitRef>({{1, 1}}));
  EXPECT_TRUE(index.Search(u"").Units.isEmpty());
}

// One unit for each way a name answers, and names that share their words.
const TGroups Words{
    {"Délka",
     {{"míle (anglická, mi)", "1609.344"},
      {"míle (US geodetická)", "6336000/3937"},
      {"palec, coul (in)", "0.0254"},
      {"palec (vídeňský)", "1.896484/72"},
      {"stopa (ft)", "0.3048"},
      {"námořní míle (NM)", "1852"},
      {"Mm", "1e6"},
      {"mm", "0.001"}}},
    {"Energie", {{"kilokalorie (kcal, IT)", "4186.8"}, {"stopa-libra (ft·lbf)", "1.3558179483314004"}}},
    {"Výkon", {{"kůň (hp)", "745.69987158227022"}, {"metr za sekundu krát newton", "1"}}},
    {"Teplota", {{"stupeň Celsia (°C)", "X+273.15|X-273.15"}, {"", "1"}}},
};

struct TRankCase {
  const char* Typed;
  QList<TUnitMatch> Expected;
};

// Candidates lists each unit once at its best rank, best rank first and catalogue order within a
// rank: "mm" puts milimetr, an exact name, before megametr, equal only without case.
TEST(UnitSearchTest, EachUnitAnswersByItsBestRankBestFirst) {
  using enum TMatchRank;
  const TUnitIndex index(Words);
  // stopa-libra answers "stopa" as a name start, not a first word, as the hyphen joins it to the
  // next word; "kund" inside sekundu is no candidate, and the empty text answers only the unit
  // whose name is empty.
  const QList<TRankCase> table{
      {"Mm", {{{0, 6}, ExactName}, {{0, 7}, Name}}},
      {"mm", {{{0, 7}, ExactName}, {{0, 6}, Name}}},
      {"MÍLE (anglická, MI)", {{{0, 0}, Name}}},
      {"kcal", {{{1, 0}, ExactSymbol}}},
      {"it", {{{1, 0}, Symbol}}},
      {"anglicka", {{{0, 0}, Symbol}}},
      {"mile", {{{0, 0}, FirstWord}, {{0, 1}, FirstWord}, {{0, 5}, WordStart}}},
      {"palec", {{{0, 2}, FirstWord}, {{0, 3}, FirstWord}}},
      {"stopa", {{{0, 4}, FirstWord}, {{1, 1}, NameStart}}},
      {"stop", {{{0, 4}, NameStart}, {{1, 1}, NameStart}}},
      {"coul", {{{0, 2}, WordStart}}},
      {"libra", {{{1, 1}, WordStart}}},
      {"ft", {{{0, 4}, ExactSymbol}, {{1, 1}, WordStart}}},
      {"c", {{{0, 2}, WordStart}, {{3, 0}, WordStart}}},
      {"sekundu", {{{2, 1}, WordStart}}},
      {"kund", {}},
      {"", {{{3, 1}, ExactName}}},
  };
  for (const TRankCase& row : table) {
    SCOPED_TRACE(row.Typed);
    EXPECT_EQ(index.Candidates(QString::fromUtf8(row.Typed)), row.Expected);
  }
  // Restricted to category 1, where no unit is a míle, nothing answers.
  EXPECT_EQ(index.Candidates(u"mile", 1), QList<TUnitMatch>());
  // FindUnits keeps only the best rank's units: the two first-word míle, not námořní míle.
  EXPECT_EQ(index.FindUnits(u"mile"), QList<TUnitRef>({{0, 0}, {0, 1}}));
}

// A category that starts a word counts too: "e" starts Energie, so no unit holding an e inside a
// word is listed, while "ie" starts nothing and lists Energie and kilokalorie by inner matches.
TEST(UnitSearchTest, SearchListsMatchesInsideAWordOnlyWhenNothingStartsAWord) {
  const TUnitIndex index(Words);
  const QList<std::tuple<const char*, QList<int>, QList<TUnitRef>>> table{
      {"kůň", {}, {{2, 0}}},        {"kun", {}, {{2, 0}}},
      {"und", {}, {{2, 1}}},        {"e", {1}, {}},
      {"ie", {1}, {{1, 0}}},        {"mile", {}, {{0, 0}, {0, 1}, {0, 5}}},
      {"mm", {}, {{0, 7}, {0, 6}}}, {"vykon", {2}, {}},
      {"ft", {}, {{0, 4}, {1, 1}}},
  };
  for (const auto& [text, categories, units] : table) {
    SCOPED_TRACE(text);
    const TSearchHits hits = index.Search(QString::fromUtf8(text));
    EXPECT_EQ(hits.Categories, categories);
    EXPECT_EQ(hits.Units, units);
  }
  // UnitsIn gives the unit indices of the hits within one category.
  EXPECT_EQ(index.Search(u"mile").UnitsIn(0), QList<int>({0, 1, 5}));
  // Unlike Candidates, Search answers the empty text with no unit.
  EXPECT_EQ(index.Search(u"").Units, QList<TUnitRef>());
}

}  // namespace
