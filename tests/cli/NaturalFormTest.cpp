// "velmora-cli 2,5 km in": units by the names people type, the category left to the units, the
// decimal separator of the user's locale, and exit statuses that tell what went wrong.
#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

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
       0,
       "33.8\n",
       "velmora-cli: Teplota: stupeň Celsia (°C) → stupeň Fahrenheita (°F); also: Teplotní rozdíl: "},
      {{"1", "km", "stupen fahr"},
       "C.UTF-8",
       2,
       "",
       "velmora-cli: \"km\" and \"stupen fahr\" are in no category"},
      {{"1", "km", "xyzzy"}, "C.UTF-8", 2, "", "velmora-cli: no unit \"xyzzy\""},
      // Grouped thousands read as the window reads them; a comma that may be either is refused in English.
      {{"1 000", "km", "m"}, "cs_CZ.UTF-8", 0, "1000000\n", ""},
      {{"1", "000", "km", "m"}, "cs_CZ.UTF-8", 0, "1000000\n", ""},
      {{"1\u00A0986\u202F844,5 km m"}, "cs_CZ.UTF-8", 0, "1986844500\n", ""},
      {{"1,000", "km", "m"}, "cs_CZ.UTF-8", 0, "1000\n", ""},
      {{"1,000", "km", "m"},
       "en_US.UTF-8",
       1,
       "",
       "velmora-cli: the input gives no number: “1,000” is ambiguous: a comma may separate thousands or "
       "decimals; "
       "write thousands without a comma (1000) and a decimal with a point (1.000)"},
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
      {{"1", "km"}, "C.UTF-8", 2, "", "velmora-cli: the unit to convert \"1 km\" to is missing\n"},
      {{"1 km"}, "C.UTF-8", 2, "", "velmora-cli: the unit to convert \"1 km\" to is missing\n"},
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

struct TTypedCase {
  QStringList Arguments;
  double Expected;
  QString Err;  // the choice among units of the same rank, in Czech as the issue shows it
};

// The conversions people type most: each converts, and says so when it chose among units of the same rank.
// The figures are compared to their last few digits only, as the choice of units is the question here.
TEST_F(CliTest, TheConversionsPeopleTypeConvert) {
  const QString mile =
      "velmora-cli: míle (anglická, mi) → kilometr (km); také: míle (US geodetická), míle (rakouská "
      "poštovní), míle česká (365 provazců)\n";
  const QList<TTypedCase> table{
      {{"100", "°C", "°F"},
       212,
       "velmora-cli: Teplota: stupeň Celsia (°C) → stupeň Fahrenheita (°F); také: Teplotní rozdíl: stupeň "
       "Celsia (°C) → stupeň Fahrenheita (°F)\n"},
      {{"1", "mile", "km"}, 1.609344, mile},
      {{"1", "MÍLE", "km"}, 1.609344, mile},
      {{"1", "palec", "cm"},
       2.54,
       "velmora-cli: palec, coul (in) → centimetr (cm); také: palec (vídeňský)\n"},
      {{"1", "galon", "l"}, 3.785411784, "velmora-cli: galon (US, gal) → litr (l, L); také: galon (UK)\n"},
      {{"10", "stop", "m"},
       3.048,
       "velmora-cli: stopa (ft) → metr (m); také: stopa (US geodetická), stopa (vídeňská)\n"},
      {{"60", "mph", "km/h"}, 96.56064, ""},
      {{"1", "lb", "kg"}, 0.45359237, ""},
      // A Czech food label's kilocalorie is 4.184 kJ.
      {{"1", "kcal", "kJ"},
       4.184,
       "velmora-cli: kilokalorie (termochemická, kcal_th) → kilojoule (kJ); také: kilokalorie (IT, kcal)\n"},
      {{"1", "mm", "m"}, 0.001, ""},
  };
  for (const TTypedCase& row : table) {
    SCOPED_TRACE(row.Arguments.join(" | ").toStdString());
    const TRun run = Run(row.Arguments, {}, {"LANG=cs_CZ.UTF-8", "LC_ALL="});
    EXPECT_EQ(run.Status, 0);
    EXPECT_NEAR(QLocale(QLocale::Czech).toDouble(run.Out.trimmed()), row.Expected, row.Expected * 1e-12)
        << run.Out.toStdString();
    EXPECT_EQ(run.Err, row.Err);
  }
}

// A catalogue that names the kilocalorie by its symbol, and a unit whose name is empty.
TEST_F(CliTest, EverySymbolInTheParenthesesAndAnEmptyNameNameAUnit) {
  ASSERT_TRUE(QDir().mkpath(Home() + "/data/Velmora"));
  WriteDataFile("data/Velmora/Velmora.dat",
                "[Energie]\r\njoule (J)=1\r\nkilojoule (kJ)=1000\r\nkilokalorie (kcal, IT)=4186.8\r\n"
                "kilokalorie za hodinu (kcal/h, IT)=4186.8/3600\r\n=5\r\n");
  RunTable({
      {{"1", "kcal", "kJ"}, 0, "4.1868\n", ""},
      {{"1", "IT", "J"},
       0,
       "4186.8\n",
       "velmora-cli: kilokalorie (kcal, IT) → joule (J); also: kilokalorie za hodinu (kcal/h, IT)\n"},
      {{"2", "", "J"}, 0, "10\n", ""},
      {{"1", "kJ", ""}, 0, "200\n", ""},
      {{"1", "kcal/h", "J"}, 0, "1.163\n", ""},
  });
}

TEST_F(CliTest, AWordThatIsNeitherCommandNorValueIsAnUnknownCommand) {
  RunTable({{{"lsit"}, 2, "", "velmora-cli: unknown command \"lsit\"\nTry 'velmora-cli --help'.\n"}});
}

struct TSentenceCase {
  QStringList Arguments;
  const char* Language;
  QString Out;
};

// Words as people inflect them and the words that link the units, with the dictionaries and, where our own
// table or the names as written suffice, without them.
TEST_F(CliTest, SentencesAsPeopleWriteThemConvert) {
  const QList<TSentenceCase> table{
      {{"5", "km", "na", "metry"}, "cs_CZ.UTF-8", "5000\n"},
      {{"5 km na metry"}, "cs_CZ.UTF-8", "5000\n"},
      {{"1", "týden", "dní"}, "cs_CZ.UTF-8", "7\n"},
      {{"3", "hodiny", "minut"}, "cs_CZ.UTF-8", "180\n"},
      {{"kolik", "minut", "má", "den"}, "cs_CZ.UTF-8", "1440\n"},
      {{"kolik minut má den"}, "cs_CZ.UTF-8", "1440\n"},
      {{"2", "dny", "v", "hodinách"}, "cs_CZ.UTF-8", "48\n"},
      {{"100", "°F", "to", "°C"}, "en_GB.UTF-8", "37.7777777777778\n"},
      {{"10", "kilometrů", "do", "metrů"}, "cs_CZ.UTF-8", "10000\n"},
      {{"3", "feet", "as", "cm"}, "en_US.UTF-8", "91.44\n"},
      {{"1", "week", "in", "days"}, "en_US.UTF-8", "7\n"},
      {{"1", "knot", "km/h"}, "cs_CZ.UTF-8", "1,852\n"},
      {{"10", "l/100km", "mpg"}, "en_US.UTF-8", "23.5214583333333\n"},
  };
  for (const bool withDictionaries : {true, false}) {
    for (const TSentenceCase& row : table) {
      SCOPED_TRACE((row.Arguments.join(" | ") + " in " + row.Language +
                    (withDictionaries ? "" : " without dictionaries"))
                       .toStdString());
      QStringList settings{QString("LANG=") + row.Language, "LC_ALL="};
      if (!withDictionaries) settings << "VELMORA_DICTIONARIES=" + Home() + "/none";
      const TRun run = Run(row.Arguments, {}, settings);
      // Without dictionaries only the forms of our own table and the names as written are read.
      const bool needsDictionary =
          row.Arguments.join(' ').contains(QRegularExpression("metry|hodin|metrů|days"));
      if (!withDictionaries && needsDictionary) continue;
      EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
      EXPECT_EQ(run.Out, row.Out);
    }
  }
}

// The dictionaries are read from a folder of any name: on Windows, one whose name the ANSI code page
// cannot write (a user's name in another script) must not hide them.
TEST_F(CliTest, TheDictionariesAreReadFromAFolderOfAnyName) {
  const QDir installed(qEnvironmentVariable("VELMORA_DICTIONARIES", "/usr/share/hunspell"));
  if (!installed.exists("cs_CZ.dic")) GTEST_SKIP() << "no Czech dictionary installed";
  const QString folder = Home() + "/slovníky λέξεις";
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString name : {"cs_CZ.aff", "cs_CZ.dic"})
    ASSERT_TRUE(QFile::copy(installed.filePath(name), folder + "/" + name));
  const TRun run =
      Run({"5", "km", "na", "metry"}, {}, {"LANG=cs_CZ.UTF-8", "LC_ALL=", "VELMORA_DICTIONARIES=" + folder});
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out, "5000\n");
}

}  // namespace
