// Sections written more than once are counted in the file's own bytes, which reading merges.
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "catalogue/DataFile.h"

// Found by the printer through the argument's namespace, the global one.
void PrintTo(const TRepeatedSection& section, std::ostream* stream) {
  *stream << section.Name.toStdString() << " x" << section.Count;
}

namespace {

struct TRepeatCase {
  const char* Title;
  QByteArray Bytes;
  QList<TRepeatedSection> Expected;
};

TEST(RepeatedSectionsTest, CountsEachRepeatedSectionOnce) {
  const QList<TRepeatCase> table{
      {"none", "[A]\r\na=1\r\n[B]\r\nb=1\r\n", {}},
      {"twice", "[A]\r\na=1\r\n[B]\r\n[A]\r\nc=2\r\n", {{"A", 2}}},
      {"letter case aside, first spelling",
       "[Mass]\r\n[mass]\r\n[MASS]\r\n[X]\r\n[X]\r\n",
       {{"Mass", 3}, {"X", 2}}},
      {"windows-1250", "[D\xe9lka]\r\n[D\xc9LKA]\r\n", {{"Délka", 2}}},
      {"empty repeated", "[E]\r\n[E]\r\n", {{"E", 2}}},
  };
  for (const TRepeatCase& row : table) {
    SCOPED_TRACE(row.Title);
    EXPECT_EQ(RepeatedSections(row.Bytes), row.Expected);
  }
}

}  // namespace
