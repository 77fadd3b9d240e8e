// velmora-cli convert: a value from one unit to another, from a named data file or the user's own.
#include "CliRunner.h"

#include <QDir>
#include <QFile>

namespace {

const QString kCatalogue =
    "[Length]\r\nmetre=1\r\nkilometre=1000\r\ninch=0.0254\r\nzero=0\r\n\r\n"
    "[Temperature]\r\nkelvin=1\r\nCelsius=X+273.15|X-273.15\r\n"
    "Fahrenheit=(X-32)*5/9+273.15|(X-273.15)*9/5+32\r\nmillikelvin=0.001\r\n\r\n"
    "[Délka]\r\nřetěz=20.1168\r\nmetr=1\r\nMm=1000000\r\nmm=0.001\r\n\r\n"
    "[Broken]\r\ngood=1\r\nunbuilt=1+\r\nformula=X+|X\r\nbe\x07ll=1/0\r\n\r\n";

class ConvertTest : public CliTest {
 protected:
  QStringList Convert(const QStringList& arguments) const {
    return QStringList{"convert", "--file", File} + arguments;
  }

  QString File = WriteDataFile("units.dat", kCatalogue);
};

TEST_F(ConvertTest, ConvertsLikeTheWindow) {
  RunTable({
      {Convert({"Length", "kilometre", "inch", "2,5"}), 0, "98425.1968503937\n", ""},
      {Convert({"Length", "kilometre", "inch", "2 . 5"}), 0, "98425.1968503937\n", ""},
      {Convert({"--precision", "2", "Length", "kilometre", "inch", "2.5"}), 0, "98425.20\n", ""},
      {Convert({"--decimal-separator", ",", "Length", "kilometre", "inch", "2.5"}), 0, "98425,1968503937\n",
       ""},
      {Convert({"Temperature", "Celsius", "Fahrenheit", "100"}), 0, "212\n", ""},
      {Convert({"Temperature", "millikelvin", "Celsius", "300000"}), 0, "26.85\n", ""},
      {Convert({"Length", "metre", "metre", "0.00001"}), 0, "1E-005\n", ""},
      {Convert({"--precision=0", "--", "Length", "metre", "metre", "-2.5"}), 0, "-3\n", ""},
      {Convert({"Length", "metre", "inch", "-1"}), 0, "-39.3700787401575\n", ""},
      {Convert({"Length", "metre", "inch", "-(0.5)", "--precision", "1"}), 0, "-19.7\n", ""},
      {Convert({"Délka", "řetěz", "metr", "1"}), 0, "20.1168\n", ""},
  });
}

TEST_F(ConvertTest, NamesMatchExactlyFirstThenWithoutCaseAndDiacriticsThenByTheirStart) {
  RunTable({
      {Convert({"temperature", "KELVIN", "celsius", "300"}), 0, "26.85\n", ""},
      {Convert({"DÉLKA", "ŘETĚZ", "Metr", "1"}), 0, "20.1168\n", ""},
      {Convert({"delka", "retez", "metr", "1"}), 0, "20.1168\n", ""},
      {Convert({"temp", "fahr", "cels", "212"}), 0, "100\n", ""},
      {Convert({"Délka", "mm", "metr", "1"}), 0, "0.001\n", ""},
      // Reading the file gives both the definition of the last of the names equal but for case.
      {Convert({"Délka", "MM", "metr", "1"}), 0, "0.001\n", "velmora-cli convert: Mm → metr; also: mm\n"},
      {Convert({"Délka", "m", "řetěz", "20.1168"}), 0, "1\n",
       "velmora-cli convert: metr → řetěz; also: Mm, mm\n"},
      {Convert({"Mass", "gram", "kilogram", "1"}), 2, "",
       "velmora-cli convert: no category \"Mass\"; there are: \"Length\", \"Temperature\", \"Délka\", "
       "\"Broken\"\n"},
      {Convert({"Length", "metre", "mile", "1"}), 2, "",
       "velmora-cli convert: no unit \"mile\" in category \"Length\"; there are: \"metre\", \"kilometre\", "
       "\"inch\", \"zero\"\n"},
  });
}

TEST_F(ConvertTest, ErrorsTheWindowWouldReportExitWithOne) {
  RunTable({
      {Convert({"Length", "metre", "kilometre", "1/0"}), 1, "",
       "the input gives no number: \"1/0\" fails: Floating point division by zero\n"},
      {Convert({"Length", "metre", "kilometre", "abc"}), 1, "",
       "the input gives no number: \"abc\" does not build: Unknown Identifier ABC\n"},
      {Convert({"Length", "metre", "kilometre", "'abc'"}), 1, "",
       "the input gives no number: \"'abc'\" gives \"abc\", which is not a number\n"},
      {Convert({"Length", "metre", "kilometre", ""}), 1, "", "the input is empty\n"},
      {Convert({"Length", "metre", "kilometre", "  "}), 1, "", "the input is empty\n"},
      {Convert({"Length", "metre", "zero", "1"}), 1, "", "Floating point division by zero\n"},
      {Convert({"Broken", "good", "unbuilt", "1"}), 1, "",
       "the unit \"unbuilt\" has a faulty definition: \"1+\" does not build: Unexpected end of factor\n"},
      {Convert({"Broken", "formula", "good", "1"}), 1, "",
       "the unit \"formula\" has a faulty definition: \"1+\" does not build: Unexpected end of factor\n"},
      {Convert({"Broken", "be", "good", "1"}), 1, "",
       "the unit \"be\\x07ll\" has a faulty definition: \"1/0\" fails: Floating point division by zero\n"},
      {Convert({"Length", "metre", "zero", "0"}), 1, "", "Invalid floating point operation\n"},
  });
}

TEST_F(ConvertTest, BadArgumentsExitWithTwo) {
  const QString usage =
      "Usage: velmora-cli convert [--file PATH] [--precision P] [--decimal-separator C] [--] CATEGORY FROM "
      "TO "
      "INPUT\nTry 'velmora-cli convert --help' for more.\n";
  RunTable({
      {Convert({"--precision", "13", "Length", "metre", "inch", "1"}), 2, "",
       "velmora-cli convert: the precision is - or a whole number from 0 to 12, not \"13\"\n" + usage},
      {Convert({"--precision", "x", "Length", "metre", "inch", "1"}), 2, "",
       "velmora-cli convert: the precision is - or a whole number from 0 to 12, not \"x\"\n" + usage},
      {Convert({"--decimal-separator", ";", "Length", "metre", "inch", "1"}), 2, "",
       "velmora-cli convert: the decimal separator is . or , not \";\"\n" + usage},
      {Convert({"Length", "metre", "inch"}), 2, "",
       "velmora-cli convert: expected 4 arguments: CATEGORY FROM TO INPUT\n" + usage},
      {Convert({"Length", "metre", "inch", "-x"}), 2, "",
       "velmora-cli convert: Unknown option 'x'.\n" + usage},
  });
}

TEST_F(ConvertTest, ADataFileThatCannotBeReadExitsWithOne) {
  const QString missing = Home() + "/missing.dat";
  RunTable({{{"convert", "--file", missing, "Length", "metre", "inch", "1"},
             1,
             "",
             QString("velmora-cli convert: the data file \"%1\" does not exist\n").arg(missing)}});

  const TRun folder = Run({"convert", "--file", Home(), "Length", "metre", "inch", "1"});
  EXPECT_EQ(folder.Status, 1);
  EXPECT_EQ(folder.Out, "");
  EXPECT_TRUE(folder.Err.contains(QDir::toNativeSeparators(Home()))) << folder.Err.toStdString();
}

TEST_F(CliTest, WithoutAFileTheUsersDefaultIsInstalledOnceAndUsed) {
  const QString defaultFile = Home() + "/data/Velmora/Velmora.dat";
  RunTable({{{"convert", "Délka", "kilometr (km)", "metr (m)", "2"}, 0, "2000\n", ""}});
  ASSERT_TRUE(QFile::exists(defaultFile));

  WriteDataFile("data/Velmora/Velmora.dat", "[Délka]\r\nkilometr (km)=999\r\nmetr (m)=1\r\n");
  RunTable({{{"convert", "Délka", "kilometr (km)", "metr (m)", "2"}, 0, "1998\n", ""}});
}

}  // namespace
