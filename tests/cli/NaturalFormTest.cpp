// "velmora-cli 2,5 km in": units by the names people type, the category left to the units, the
// decimal separator of the user's locale, and exit statuses that tell what went wrong.
#include "CliRunner.h"

namespace {

struct TNaturalCase {
  QStringList Arguments;
  const char* Language;
  int Status;
  QString Out;
  QString Err;  // the start of standard error
};

TEST_F(CliTest, TheNaturalFormConvertsWithTheBundledCatalogue) {
  const QList<TNaturalCase> table{
      {{"2,5", "km", "in"}, "cs_CZ.UTF-8", 0, "98425,1968503937\n", ""},
      {{"2,5", "km", "in"}, "en_US.UTF-8", 0, "98425.1968503937\n", ""},
      {{"2.5 km", "in"}, "cs_CZ.UTF-8", 0, "98425,1968503937\n", ""},
      {{"2.5 km in"}, "C.UTF-8", 0, "98425.1968503937\n", ""},
      {{"--", "2.5", "kilometr (km)", "palec, coul (in)"}, "C.UTF-8", 0, "98425.1968503937\n", ""},
      {{"10", "MI", "KILOMETR"}, "C.UTF-8", 0, "16.09344\n", ""},
      {{"-40", "Teplota", "°C", "°F"}, "C.UTF-8", 0, "-40\n", ""},
      {{"-40", "teplota", "stupen cels", "STUPEŇ FAHR"}, "C.UTF-8", 0, "-40\n", ""},
      {{"(1+1)", "m", "cm"}, "C.UTF-8", 0, "200\n", ""},
      {{"100", "teplotni rozdil", "K", "°F"}, "C.UTF-8", 0, "180\n", ""},
      {{"1", "°C", "°F"},
       "C.UTF-8",
       2,
       "",
       "velmora-cli: \"°C\" to \"°F\" is ambiguous: \"stupeň Celsia (°C)\" to"},
      {{"1", "km", "stupen fahr"},
       "C.UTF-8",
       2,
       "",
       "velmora-cli: \"km\" and \"stupen fahr\" are in no category"},
      {{"1", "km", "xyzzy"}, "C.UTF-8", 2, "", "velmora-cli: no unit \"xyzzy\""},
      {{"1/0", "km", "m"}, "C.UTF-8", 1, "", "velmora-cli: the input gives no number: \"1/0\" fails: "},
      {{"1+", "km", "m"}, "C.UTF-8", 1, "", "velmora-cli: the input gives no number: \"1+\" does not build"},
      {{"'abc'", "km", "m"},
       "C.UTF-8",
       1,
       "",
       "velmora-cli: the input gives no number: \"'abc'\" gives \"abc\""},
      {{"1=1", "km", "m"},
       "C.UTF-8",
       1,
       "",
       "velmora-cli: the input gives no number: \"1=1\" gives \"TRUE\""},
      {{"", "km", "m"}, "C.UTF-8", 1, "", "velmora-cli: the input is empty"},
      {{"2,5"}, "C.UTF-8", 2, "", "velmora-cli: expected the value, its unit and the unit to convert to"},
  };
  for (const TNaturalCase& row : table) {
    SCOPED_TRACE((row.Arguments.join(" | ") + " in " + row.Language).toStdString());
    const TRun run = Run(row.Arguments, {}, {QString("LANG=") + row.Language, "LC_ALL="});
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_EQ(run.Out, row.Out);
    EXPECT_EQ(run.Err.left(row.Err.size()), row.Err);
    EXPECT_EQ(run.Err.isEmpty(), row.Err.isEmpty()) << run.Err.toStdString();
  }
}

TEST_F(CliTest, AWordThatIsNeitherCommandNorValueIsAnUnknownCommand) {
  RunTable({{{"lsit"}, 2, "", "velmora-cli: unknown command \"lsit\"\nTry 'velmora-cli --help'.\n"}});
}

}  // namespace
