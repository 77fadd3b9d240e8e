// Messages that name the real cause: the value, not the unit, when a value cannot be converted; the
// missing part of a batch line; a search that finds nothing; long lists and names cut short; the engine's
// words in the user's language; file faults named by their command.
#include "CliRunner.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct TMessageCase {
  QStringList Arguments;
  QByteArray Input;
  const char* Language;
  int Status;
  QString Err;  // the whole of standard error
};

TEST_F(CliTest, MessagesNameTheRealCause) {
  const QList<TMessageCase> table{
      {{"0", "mpg", "l/100 km"},
       {},
       "cs_CZ.UTF-8",
       1,
       "velmora-cli: hodnotu 0 nelze převést z „míle na galon (US, mpg)“ na „litr na 100 km (l/100 km)“: "
       "„100*3.785411784/(1.609344*0)“ selže: dělení nulou\n"},
      {{"0", "mpg", "l/100 km"},
       {},
       "C.UTF-8",
       1,
       "velmora-cli: the value 0 cannot be converted from \"míle na galon (US, mpg)\" to \"litr na 100 km "
       "(l/100 km)\": \"100*3.785411784/(1.609344*0)\" fails: Floating point division by zero\n"},
      {{"1/0", "km", "m"},
       {},
       "cs_CZ.UTF-8",
       1,
       "velmora-cli: vstup nedává číslo: „1/0“ selže: dělení nulou\n"},
      {{},
       "km m\n",
       "C.UTF-8",
       1,
       "velmora-cli: line 1: the value to convert from \"km\" to \"m\" is missing\n"},
      {{"search", "xyzzyq"},
       {},
       "C.UTF-8",
       1,
       "velmora-cli search: no category or unit answers to \"xyzzyq\"\n"},
      {{"list", "--file", "/nonexistent/units.dat"},
       {},
       "C.UTF-8",
       1,
       "velmora-cli list: the data file \"/nonexistent/units.dat\" does not exist\n"},
  };
  for (const TMessageCase& row : table) {
    SCOPED_TRACE((row.Arguments.join(" | ") + " " + row.Input + " in " + row.Language).toStdString());
    const TRun run = Run(row.Arguments, row.Input, {QString("LANG=") + row.Language, "LC_ALL="});
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_EQ(run.Err, row.Err);
  }
}

// A byte that is not UTF-8 reaches the tool only through the shell: a QProcess argument is always valid.
TEST_F(CliTest, ASearchForAnInvalidByteSaysSo) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& setting : OwnFolders() + QStringList{"LANG=C.UTF-8", "LC_ALL="})
    environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start("bash", {"-c", QString("\"%1\" search \"$(printf '\\377')\"").arg(VELMORA_CLI)});
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
            "velmora-cli search: the text \"\uFFFD\" holds a byte that the system's encoding (UTF-8) cannot "
            "read\n");
}

// "knot" is the English name of "uzel", which the Czech catalogue answers to.
TEST_F(CliTest, SearchFindsTheOtherLanguagesNames) {
  const TRun run = Run({"search", "knot"}, {}, {"LANG=cs_CZ.UTF-8", "LC_ALL="});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "Rychlost / uzel (kn)\n");
}

// A category of thousands of units lists a screenful of them and says how many more; a long name is cut
// short as a value is.
TEST_F(CliTest, AnUnknownUnitListsAScreenfulOfTheCategory) {
  QString text = "[Velká]\n";
  for (int i = 0; i < 5000; ++i) text += QString("jednotka %1=%2\n").arg(i).arg(i + 1);
  text += "[" + QString(300, u'x') + "]\n" + QString(300, u'y') + "=1\n";
  const QString file = WriteDataFile("big.dat", text);
  const TRun run =
      Run({"convert", "--file", file, "Velká", "nic", "jednotka 1", "1"}, {}, {"LANG=C.UTF-8", "LC_ALL="});
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains("\"jednotka 19\" and 4980 more")) << run.Err.toStdString();
  EXPECT_FALSE(run.Err.contains("jednotka 20\"")) << run.Err.toStdString();
  EXPECT_LT(run.Err.size(), 1000);
  const TRun longName =
      Run({"convert", "--file", file, QString(300, u'x'), "nic", "y", "1"}, {}, {"LANG=C.UTF-8", "LC_ALL="});
  EXPECT_EQ(longName.Status, 2);
  EXPECT_LT(longName.Err.size(), 400) << longName.Err.toStdString();
}

}  // namespace
