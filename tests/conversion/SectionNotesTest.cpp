/*
 * Checks that ParseDataFile keeps the comment lines directly under a section header as that
 * group's Notes. It also checks that FormatDataFile writes those notes back under the header, so
 * that writing and then reading a catalogue gives the same groups.
 */
#include <gtest/gtest.h>

#include "catalogue/DataFile.h"

namespace {

struct TNotesCase {
  const char* Title;
  QByteArray File;           // windows-1250
  QList<QStringList> Notes;  // per category
};

class SectionNotesTest : public testing::TestWithParam<TNotesCase> {};

TEST_P(SectionNotesTest, KeepsTheCommentsThatOpenASection) {
  const TGroups groups = ParseDataFile(GetParam().File);
  QList<QStringList> notes;
  for (const TGroupRec& group : groups) notes.append(group.Notes);
  // Notes are collected one list per group, in file order, so a group with no notes must still
  // yield an empty list.
  EXPECT_EQ(notes, GetParam().Notes);
  // Written and read again, they stay where they were, and the units stay as they are.
  EXPECT_EQ(ParseDataFile(FormatDataFile(groups)), groups);
}

// From the rows: the semicolon and any leading spaces go, trailing spaces are trimmed, and blank
// lines between notes are skipped. Comments placed before the first header or among the units are
// dropped. The sections [A] and [a] read as two groups, and both carry the later notes.
INSTANTIATE_TEST_SUITE_P(
    Comments, SectionNotesTest,
    testing::Values(TNotesCase{"BelowTheHeader",
                               "[M\xECny]\r\n;Kurzy \xC8NB 16.12.2026 #242\r\nkoruna=1\r\n",
                               {{"Kurzy ČNB 16.12.2026 #242"}}},
                    TNotesCase{"SeveralAndBlankLinesBetween",
                               "[A]\r\n  ; one \r\n\r\n;two\r\na=1\r\n",
                               {{" one", "two"}}},
                    TNotesCase{"BeforeTheFirstHeaderIsDropped", "; file\r\n[A]\r\na=1\r\n", {{}}},
                    TNotesCase{"AmongTheUnitsIsDropped", "[A]\r\na=1\r\n;later\r\nb=2\r\n", {{}}},
                    TNotesCase{"EachSectionHasItsOwn",
                               "[A]\r\n;a\r\na=1\r\n[B]\r\nb=1\r\n[C]\r\n;c\r\nc=1\r\n",
                               {{"a"}, {}, {"c"}}},
                    TNotesCase{"ARepeatedSectionTakesTheLastOnes",
                               "[A]\r\n;first\r\na=1\r\n[a]\r\n;last\r\nb=2\r\n",
                               {{"last"}, {"last"}}}),
    [](const testing::TestParamInfo<TNotesCase>& row) { return row.param.Title; });

TEST(SectionNotesTest, AreWrittenRightBelowTheHeader) {
  const TGroups groups{{"A", {{"a", "1"}}, {"Kurzy ČNB 16.12.2026 #242"}}};
  // The expected output is a header, each note with its semicolon, the units, and then one blank
  // line, all ending in CRLF and in windows-1250 bytes.
  EXPECT_EQ(FormatDataFile(groups), QByteArray("[A]\r\n;Kurzy \xC8NB 16.12.2026 #242\r\na=1\r\n\r\n"));
}

TEST(SectionNotesTest, OtherReadersStillSeeOnlyUnits) {
  // A reader that skips every comment, as the file's rules say, finds the same units.
  const QByteArray file = FormatDataFile({{"A", {{"a", "25.285"}}, {"note=with equals", "[odd]"}}});
  TGroups stripped = ParseDataFile(file);
  for (TGroupRec& group : stripped) group.Notes.clear();
  EXPECT_EQ(stripped, (TGroups{{"A", {{"a", "25.285"}}}}));
}

}  // namespace
