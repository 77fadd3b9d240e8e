/*
 * Checks UnsavableNames against a real save: each catalogue is written with FormatDataFile, read
 * back with ParseDataFile and compared. The catalogue must come back equal exactly when no problem
 * is reported, and the number of problems must be as expected. The cases cover names equal apart
 * from case, text the file reads as structure, blanks or control characters at a name's edge, and
 * a line break in a definition.
 */
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "catalogue/DataFile.h"

namespace {

struct TNamesCase {
  const char* Title;
  TGroups Groups;
  int Problems;
};

class UnsavableNamesTest : public testing::TestWithParam<TNamesCase> {};

// Every catalogue with no problem survives writing and reading back; every problem is a real loss.
TEST_P(UnsavableNamesTest, NamesExactlyWhatDoesNotSurviveSaving) {
  const TGroups& groups = GetParam().Groups;
  const QStringList problems = UnsavableNames(groups);
  EXPECT_EQ(problems.size(), GetParam().Problems) << problems.join(u'\n').toStdString();
  EXPECT_EQ(ParseDataFile(FormatDataFile(groups)) == groups, problems.isEmpty());
}

// Each instance is named by its Title, which gtest needs unique and made of letters, digits and
// underscores; in Clean, "m" in two categories is no problem, since only names within one list
// clash.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsavableNamesTest,
    testing::Values(
        TNamesCase{"Clean", {{"Délka", {{"m", "1"}, {"km", "1000"}}}, {"Čas", {{"m", "60"}}}}, 0},
        TNamesCase{"CategoriesEqualWithoutCase", {{"Délka", {{"m", "1"}}}, {"DÉLKA", {{"km", "1000"}}}}, 1},
        TNamesCase{"UnitsEqualWithoutCase", {{"Délka", {{"žluť", "1"}, {"ŽLUŤ", "2"}}}}, 1},
        TNamesCase{"EqualsInAUnitName", {{"A", {{"a=b", "1"}}}}, 1},
        TNamesCase{"UnitNameBeginsLikeAComment", {{"A", {{";a", "1"}}}}, 1},
        TNamesCase{"UnitLineLooksLikeAHeader", {{"A", {{"[a", "b]"}}}}, 1},
        TNamesCase{"BlankAroundAUnitName", {{"A", {{"a ", "1"}}}}, 1},
        TNamesCase{"ControlCharacterBeforeACategoryName", {{"\tA", {{"a", "1"}}}}, 1},
        TNamesCase{"LineBreakInADefinition", {{"A", {{"a", "1\r\nb=2"}}}}, 1}),
    [](const testing::TestParamInfo<TNamesCase>& param) { return param.param.Title; });

// The message names the later unit, its category and the earlier unit it clashes with.
TEST(UnsavableNamesMessageTest, NamesBothUnitsAndTheirCategoryInCzech) {
  EXPECT_EQ(
      UnsavableNames({{"Délka", {{"m", "1"}, {"M", "2"}}}}),
      QStringList{
          "Jednotka „M“ v kategorii „Délka“ se jmenuje stejně jako „m“ (na velikosti písmen nezáleží); v "
          "souboru je nelze rozlišit."});
}

}  // namespace
