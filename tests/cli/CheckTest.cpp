// velmora-cli check: every definition evaluates to a number and every name survives saving.
#include "CliRunner.h"

namespace {

TEST_F(CliTest, TheBundledCatalogueHasNoProblems) {
  for (const QStringList& arguments :
       {QStringList{"check", "--file", BUNDLED_CATALOGUE}, QStringList{"check"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Status, 0) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.endsWith(" units: no problems.\n")) << run.Out.toStdString();
    EXPECT_EQ(run.Err, "");
  }
}

TEST_F(CliTest, CheckReportsEveryDefinitionTheConversionCannotUse) {
  const QString file =
      WriteDataFile("broken.dat",
                    "[Broken]\r\ngood=1\r\nunbuilt=1+\r\nfailing=1/0\r\ntext='abc'\r\nnothing=0\r\n"
                    "comma=POWER(2,10)\r\nformula=X+|X*2\r\noneway=X/0|X\r\ntwice=X*X|X-1\r\n"
                    "back=X|X+\r\n");
  RunTable({{{"check", "--file", file},
             1,
             "Broken / unbuilt: the factor \"1+\" does not build: Unexpected end of factor\n"
             "Broken / failing: the factor \"1/0\" fails: Floating point division by zero\n"
             "Broken / text: the factor \"'abc'\" gives \"abc\", which is not a number\n"
             "Broken / nothing: the factor \"0\" is 0: converting to the unit divides by zero\n"
             "Broken / comma: the factor \"POWER(2.10)\" does not build: Invalid parameters to POWER\n"
             "Broken / formula: the formula to the base unit, with X = 1, \"1+\" does not build: "
             "Unexpected end of factor\n"
             "Broken / oneway: the formula to the base unit, with X = 1, \"1/0\" fails: "
             "Floating point division by zero\n"
             "Broken / back: the formula from the base unit, with X = 1, \"1+\" does not build: "
             "Unexpected end of factor\n"
             "Checked 1 category, 10 units: 8 problems.\n",
             ""}});
}

TEST_F(CliTest, CheckReportsNamesThatDoNotSurviveSaving) {
  const QString file = WriteDataFile(
      "names.dat", "[Length]\r\nmetre=1\r\nMetre=1\r\n[Mass]\r\ngram=1\r\n[mass]\r\nkg=1000\r\n");
  const TRun run = Run({"check", "--file", file});
  EXPECT_EQ(run.Status, 1);
  const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3) << run.Out.toStdString();
  EXPECT_TRUE(lines[0].contains("„Metre“")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].contains("„mass“")) << lines[1].toStdString();
  EXPECT_EQ(lines[2], "Checked 3 categories, 4 units: 2 problems.");
}

}  // namespace
