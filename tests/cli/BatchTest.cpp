// Conversions from a pipe: one result a line, beside its line; faults on standard error with the line's
// number; the exit status of the worst line.
#include "CliRunner.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct TBatchCase {
  const char* Title;
  QByteArray Input;
  int Status;
  QString Out;
  QString Err;
};

TEST_F(CliTest, ABatchConvertsEachLine) {
  const QList<TBatchCase> table{
      {"all good", "2,5 km in\n10 mi km\n-40 Teplota °C °F\n", 0, "98425,1968503937\n16,09344\n-40\n", ""},
      {"no final line end", "1 km m", 0, "1000\n", ""},
      {"blank lines stay blank", "1 km m\n\n  \n2 km m\n", 0, "1000\n\n\n2000\n", ""},
      {"a value that gives no number", "1 km m\n1/0 km m\n3 km m\n", 1, "1000\n\n3000\n",
       "velmora-cli: line 2: the input gives no number: \"1/0\" fails: Floating point division by zero\n"},
      {"the worst line decides", "1/0 km m\n1 km xyzzy\n1 km\n", 2, "\n\n\n",
       "velmora-cli: line 1: the input gives no number: \"1/0\" fails: Floating point division by zero\n"
       "velmora-cli: line 2: no unit \"xyzzy\"; 'velmora-cli search TEXT' finds units by a part of their "
       "name\n"
       "velmora-cli: line 3: the unit to convert \"1 km\" to is missing\n"},
      {"a choice among units of the same rank", "1 km m\n1 mile km\n", 0, "1000\n1,609344\n",
       "velmora-cli: line 2: míle (anglická, mi) → kilometr (km); also: míle (US geodetická), míle (rakouská "
       "poštovní), míle česká (365 provazců)\n"},
      {"nothing", "", 0, "", ""},
  };
  // Czech numbers with the texts in English, as chosen in the window.
  SaveLanguage("en");
  for (const TBatchCase& row : table) {
    SCOPED_TRACE(row.Title);
    const TRun run = Run({}, row.Input, {"LANG=cs_CZ.UTF-8", "LC_ALL="});
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_EQ(run.Out, row.Out);
    EXPECT_EQ(run.Err, row.Err);
  }
}

// A line longer than 1 MiB fails as soon as it is that long, and the lines after it convert; an endless
// line of zeros (the device of zeros for a file) takes no more memory than that.
TEST_F(CliTest, ALineLongerThanAMebibyteFailsAndTheBatchGoesOn) {
  const qsizetype mebibyte = 1024 * 1024;
  const QByteArray longest = "1 km m" + QByteArray(mebibyte - 6, ' ');
  const QList<TBatchCase> table{
      {"just 1 MiB", longest + "\n2 km m\n", 0, "1000\n2000\n", ""},
      {"a byte more", longest + " \n2 km m\n3 km m", 1, "\n2000\n3000\n",
       "velmora-cli: line 1: the line is longer than 1 MiB\n"},
      {"zeros without end", "1 km m\n" + QByteArray(3 * mebibyte, '\0'), 1, "1000\n\n",
       "velmora-cli: line 2: the line is longer than 1 MiB\n"},
  };
  for (const TBatchCase& row : table) {
    SCOPED_TRACE(row.Title);
    const TRun run = Run({}, row.Input);
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_EQ(run.Out, row.Out);
    EXPECT_EQ(run.Err, row.Err);
  }
}

TEST_F(CliTest, ABatchReadsTheCatalogueOnce) {
  // Were the data file read for each line, the lines after it is replaced would see the new factor.
  const QString file = Home() + "/data/Velmora/Velmora.dat";
  ASSERT_EQ(Run({"info"}).Status, 0);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& setting : OwnFolders())
    environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  process.setProcessEnvironment(environment);
  process.start(VELMORA_CLI, {});
  process.write("1 km m\n");
  ASSERT_TRUE(process.waitForReadyRead(60000));
  WriteDataFile("data/Velmora/Velmora.dat", "[Délka]\r\nkilometr (km)=999\r\nmetr (m)=1\r\n");
  ASSERT_TRUE(QFile::exists(file));
  process.write("1 km m\n");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.readAllStandardOutput(), "1000\n1000\n");
  EXPECT_EQ(Run({"1", "km", "m"}).Out, "999\n");
}

}  // namespace
