// What the user chose and found, kept in the per-user settings: search keys, each category's units and
// decimals, starred units and the last conversions.
#include <gtest/gtest.h>

#include "catalogue/UnitSearch.h"
#include "settings/CategoryMemory.h"
#include "settings/Favourites.h"
#include "settings/History.h"

namespace {

struct TSearchCase {
  const char* Name;
  const char* Typed;
  bool Found;
};

class SearchTest : public testing::TestWithParam<TSearchCase> {};

TEST_P(SearchTest, IgnoresLetterCaseAndDiacritics) {
  const TSearchCase& c = GetParam();
  EXPECT_EQ(MatchesSearch(QString::fromUtf8(c.Name), QString::fromUtf8(c.Typed)), c.Found);
}

// The empty text matches any name, and a symbol inside the parentheses is found like any other
// part of the name.
INSTANTIATE_TEST_SUITE_P(Names, SearchTest,
                         testing::Values(TSearchCase{"stupeň Celsia (°C)", "stupen", true},
                                         TSearchCase{"míle (anglická, mi)", "mi", true},
                                         TSearchCase{"míle (anglická, mi)", "MÍLE", true},
                                         TSearchCase{"kilometr (km)", "KM", true},
                                         TSearchCase{"mikrometr (µm)", "µm", true},
                                         TSearchCase{"Ångström", "angstrom", true},
                                         TSearchCase{"kilometr (km)", "mile", false},
                                         TSearchCase{"metr (m)", "", true}));

TEST(CategoryMemoryTest, SurvivesItsTextAndSkipsWhatDoesNotRead) {
  TCategoryMemory memory;
  memory.Remember("Délka", {"kilometr (km)", "palec, coul (in)", 3});
  // A first unit left empty and decimals of -1 are kept as remembered.
  memory.Remember("Teplota", {"", "kelvin (K)", -1});
  // Lines appended to the saved text are skipped: a line of plain words, and one whose last field
  // is not a number, so category X is not read.
  const TCategoryMemory read =
      TCategoryMemory::FromText(memory.ToText() + "\nbroken line\nX\ta\tb\tnot a number");
  // Categories are looked up without regard to case.
  EXPECT_EQ(read.Choice("DÉLKA"), (TCategoryChoice{"kilometr (km)", "palec, coul (in)", 3}));
  EXPECT_EQ(read.Choice("Teplota"), (TCategoryChoice{"", "kelvin (K)", -1}));
  EXPECT_FALSE(read.Choice("X"));
  EXPECT_FALSE(read.Choice("Hmotnost"));
}

TEST(CategoryMemoryTest, FindsUnitsByNameSoThatEditsNeverPointElsewhere) {
  const TGroupRec length{"Délka", {{"metr (m)", "1"}, {"kilometr (km)", "1000"}}};
  // Units are found by their full name, exactly; a missing or empty name gives -1.
  EXPECT_EQ(TCategoryMemory::UnitIndex(length, "kilometr (km)"), 1);
  EXPECT_EQ(TCategoryMemory::UnitIndex(length, "míle"), -1);
  EXPECT_EQ(TCategoryMemory::UnitIndex(length, ""), -1);
}

TEST(FavouritesTest, ToggleAndSurviveTheirText) {
  TFavourites favourites;
  favourites.Toggle("Délka", "palec, coul (in)");
  favourites.Toggle("Délka", "metr (m)");
  // A second toggle of the same unit takes its star away.
  favourites.Toggle("Délka", "metr (m)");
  const TFavourites read = TFavourites::FromText(favourites.ToText());
  // The category matches without regard to case, as "délka" finds a star set under "Délka".
  EXPECT_TRUE(read.Contains("délka", "palec, coul (in)"));
  EXPECT_FALSE(read.Contains("Délka", "metr (m)"));
  EXPECT_FALSE(read.Contains("Objem", "palec, coul (in)"));
}

// The stars of one category, by the units' indices; the category's name without regard to case, the
// unit's exactly, and a star of a like-named category elsewhere does not count.
TEST(FavouritesTest, StarredUnitsOfACategory) {
  TFavourites favourites;
  favourites.Toggle("Délka", "palec, coul (in)");
  favourites.Toggle("DÉLKA", "stopa (ft)");
  favourites.Toggle("Délka 2", "metr (m)");
  favourites.Toggle("Objem", "metr (m)");
  const TGroupRec length{"délka",
                         {{"metr (m)", "1"},
                          {"palec, coul (in)", "0.0254"},
                          {"Stopa (ft)", "0.3048"},
                          {"stopa (ft)", "0.3048"}}};
  // Index 1 is starred under Délka and index 3 under DÉLKA; index 2 differs from 3 only in the
  // case of the unit's name and stays unstarred, and the stars of Délka 2 and Objem do not count.
  EXPECT_EQ(favourites.StarredUnits(length), (QSet<int>{1, 3}));
  EXPECT_EQ(favourites.StarredUnits({"Hmotnost", {{"metr (m)", "1"}}}), QSet<int>());
  EXPECT_EQ(TFavourites().StarredUnits(length), QSet<int>());
}

TEST(HistoryTest, KeepsTheNewestTwentyOnceEach) {
  THistory history;
  // Inputs 0 to 24 fill the history past its capacity, so the oldest drop out.
  for (int i = 0; i < 25; ++i) history.Add({QString::number(i), "Délka", "metr (m)", "kilometr (km)", "x"});
  // Adding an entry again moves it to the front rather than adding a second copy: 7 is first, 24
  // second.
  history.Add({"7", "Délka", "metr (m)", "kilometr (km)", "x"});
  ASSERT_EQ(history.Entries().size(), THistory::Capacity);
  EXPECT_EQ(history.Entries().first().Input, "7");
  EXPECT_EQ(history.Entries()[1].Input, "24");
  EXPECT_EQ(history.Entries().count(history.Entries().first()), 1);

  // The read history equals the held one and its first input is "a b", so the tab is replaced by a
  // blank already when the entry is added, not only in the saved text.
  history.Add({"a\tb", "Délka", "metr (m)", "kilometr (km)", "1\n2"});
  const THistory read = THistory::FromText(history.ToText());
  EXPECT_EQ(read.Entries(), history.Entries());
  EXPECT_EQ(read.Entries().first().Input, "a b");
}

}  // namespace
