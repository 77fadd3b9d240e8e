// Strings that share one block behave as strings of their own: they outlive the block's other strings,
// change alone, and end with a zero character as every QString's text does.
#include <gtest/gtest.h>

#include <optional>

#include "catalogue/DataFile.h"
#include "catalogue/StringBlock.h"

namespace {

QString Taken(TStringBlock& block, QStringView text) {
  QChar* const next = block.Next();
  std::copy(text.begin(), text.end(), next);
  return block.Take(text.size());
}

TEST(StringBlockTest, StringsOfOneBlockLiveAndChangeAlone) {
  std::optional<TStringBlock> block(std::in_place, 3 + 1 + 4 + 1 + 0 + 1);
  QString first = Taken(*block, u"km/");
  QString second = Taken(*block, u"míle");
  QString empty = Taken(*block, u"");
  block.reset();
  EXPECT_EQ(first, u"km/");
  EXPECT_EQ(second, u"míle");
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.isNull());
  for (const QString* text : {&first, &second, &empty}) EXPECT_EQ(text->utf16()[text->size()], u'\0');

  first += u"h";
  first[0] = u'K';
  EXPECT_EQ(first, u"Km/h");
  EXPECT_EQ(second, u"míle");
  // The last string left of the block may grow in place, over the room the others left.
  second.clear();
  empty.append(u"anglická míle");
  EXPECT_EQ(empty, u"anglická míle");
  EXPECT_EQ(first, u"Km/h");
}

TEST(StringBlockTest, NamesReadFromAFileOutliveTheirCatalogue) {
  QString name;
  QString value;
  {
    TGroups groups = ParseDataFile("[D\xE9lka]\r\nmetr (m)=1\r\nm\xEDle (mi)=1609.344\r\n");
    ASSERT_EQ(groups.size(), 1);
    ASSERT_EQ(groups[0].Units.size(), 2);
    name = groups[0].Units[1].Name;
    value = groups[0].Units[1].Value;
    groups[0].Units[0].Name.append(u" navíc");
    EXPECT_EQ(groups[0].Units[0].Name, u"metr (m) navíc");
    EXPECT_EQ(groups[0].Units[1].Name, u"míle (mi)");
  }
  EXPECT_EQ(name, u"míle (mi)");
  EXPECT_EQ(value, u"1609.344");
  EXPECT_EQ(value.utf16()[value.size()], u'\0');
}

}  // namespace
