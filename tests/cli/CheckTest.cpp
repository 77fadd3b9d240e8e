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

TEST_F(CliTest, CheckReportsWhatSavingOrReadingWouldLoseOncePerProblem) {
  const QString longDefinition = "1+" + QString("1").repeated(100);
  const QList<TCliCase> table{
      {{"check", "--file",
        WriteDataFile("names.dat",
                      "[Length]\r\nmetre=1\r\nMetre=1\r\n[Mass]\r\ngram=1\r\n[mass]\r\nkg=1000\r\n")},
       1,
       "[Mass]: the section is written 2 times (letter case aside); reading gives every copy the units of "
       "the "
       "last\n"
       "Length / Metre: the unit's name is the same as \"metre\" without regard to letter case; the file "
       "cannot "
       "tell them apart\n"
       "Checked 2 categories, 3 units: 2 problems.\n",
       ""},
      {{"check", "--file",
        WriteDataFile("repeated.dat", "[A]\r\nbad=1+\r\n[B]\r\nb=1\r\n[A]\r\nbad=1+\r\n[a]\r\nbad=1+\r\n")},
       1,
       "[A]: the section is written 3 times (letter case aside); reading gives every copy the units of the "
       "last\n"
       "A / bad: the factor \"1+\" does not build: Unexpected end of factor\n"
       "Checked 2 categories, 2 units: 2 problems.\n",
       ""},
      {{"check", "--file", WriteDataFile("empty.dat", "[Empty]\r\n[Full]\r\nunit=1\r\n")},
       1,
       "Empty: the category has no units; saving drops it\nChecked 2 categories, 1 unit: 1 problem.\n",
       ""},
      {{"check", "--file", WriteDataFile("long.dat", "[Long]\r\nlong=" + longDefinition + "+\r\n")},
       1,
       "Long / long: the factor \"" + longDefinition.left(80) +
           "…\" does not build: Bad numeric format\n"
           "Checked 1 category, 1 unit: 1 problem.\n",
       ""},
      {{"check", "--file", WriteDataFile("control.dat", "[Bad\x1b]2;x\x07]\r\nzero\x1b[2J=0\r\n")},
       1,
       "Bad\\e]2;x / zero\\e[2J: the factor \"0\" is 0: converting to the unit divides by zero\n"
       "Checked 1 category, 1 unit: 1 problem.\n",
       ""},
  };
  RunTable(table);
}

}  // namespace
