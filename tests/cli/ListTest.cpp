// velmora-cli list: the categories of a data file with their units and definitions.
#include "CliRunner.h"

#include <QFile>

namespace {

TEST_F(CliTest, ListShowsCategoriesWithIndentedUnits) {
  const QString file =
      WriteDataFile("units.dat",
                    "; a comment\r\n[Délka]\r\nmetr=1\r\nřetěz = 20.1168\r\n\r\n[Teplota]\r\nkelvin=1\r\n"
                    "Celsius=X+273.15|X-273.15\r\n\r\n[Prázdná]\r\n");
  RunTable({
      {{"list", "--file", file},
       0,
       "Délka\n  metr = 1\n  řetěz = 20.1168\n\nTeplota\n  kelvin = 1\n  Celsius = "
       "X+273.15|X-273.15\n\nPrázdná\n",
       ""},
      {{"list", "--file", WriteDataFile("empty.dat", "")}, 0, "", ""},
      {{"list", "--file", file, "extra"},
       2,
       "",
       "velmora-cli list: no category \"extra\"; there are: \"Délka\", \"Teplota\", \"Prázdná\"\n"},
  });
}

TEST_F(CliTest, ListWithoutAFileShowsTheBundledCatalogue) {
  const TRun installed = Run({"list"});
  EXPECT_EQ(installed.Status, 0);
  EXPECT_TRUE(installed.Out.contains("\n  ")) << installed.Out.left(200).toStdString();
  EXPECT_EQ(installed.Out, Run({"list", "--file", BUNDLED_CATALOGUE}).Out);
}

// Control and format characters show as escapes wherever they stand, those beyond the BMP too, and every
// other character as it is.
TEST_F(CliTest, ListEscapesControlAndFormatCharacters) {
  const QString path = Home() + "/escapes.dat";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\xEF\xBB\xBF[Znaky]\r\n");
  file.write(QString::fromUcs4(U"A\u202Eb \U0001F600 c\u00AD\td (x)=1\r\ntag\U000E0001=2\r\n").toUtf8());
  file.close();
  RunTable({
      {{"list", "--file", path},
       0,
       QString::fromUcs4(U"Znaky\n  A\\u{202e}b \U0001F600 c\\xad\\td (x) = 1\n  tag\\u{e0001} = 2\n"),
       ""},
  });
}

// A path that names no data file is told as such: an empty one would otherwise fall back to the user's own
// catalogue, and a loop of links is no missing file.
TEST_F(CliTest, ListRefusesPathsThatNameNoDataFile) {
  const QString loop = Home() + "/loop.dat";
  ASSERT_TRUE(QFile::link(Home() + "/round.dat", loop));
  ASSERT_TRUE(QFile::link(loop, Home() + "/round.dat"));
  const QString missing = Home() + "/missing.dat";
  RunTable({
      {{"list", "--file", ""}, 1, "", "velmora-cli list: the path of the data file is empty\n"},
      {{"list", "--file", missing},
       1,
       "",
       QString("velmora-cli list: the data file \"%1\" does not exist\n").arg(missing)},
      {{"list", "--file", loop},
       1,
       "",
       QString("velmora-cli list: The file “%1” is a symbolic link that leads round in a loop; it cannot be "
               "opened.\n")
           .arg(loop)},
  });
}

}  // namespace
