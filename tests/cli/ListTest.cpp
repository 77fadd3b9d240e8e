// velmora-cli list: the categories of a data file with their units and definitions.
#include "CliRunner.h"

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

}  // namespace
