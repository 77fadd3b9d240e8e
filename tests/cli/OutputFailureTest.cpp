// Standard output that cannot be written is a failure: never a silent loss with exit status 0.
#include "CliRunner.h"

#include <QFile>

namespace {

// A full disk: the reason on standard error and exit status 1, for every command that writes.
TEST_F(CliTest, AFullDiskIsAFailureThatSaysSo) {
  if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const QString batch = QString("1 km m\n").repeated(50);
  for (const auto& [arguments, input] : QList<std::pair<QStringList, QByteArray>>{
           {{"list", "--file", BUNDLED_CATALOGUE}, {}},
           {{"completion", "bash"}, {}},
           {{"eval", "1+2"}, {}},
           {{}, batch.toUtf8()},
       }) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const TRun run = RunWithOutput(arguments, "/dev/full", input);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "velmora-cli: standard output cannot be written: No space left on device\n");
  }
}

// A reader that went away (head, a pager closed) ends the tool quietly, with a status that is not 0.
TEST_F(CliTest, AClosedPipeEndsQuietly) {
  // More than a pipe holds, so that the tool is still writing when its reader has gone.
  const QByteArray batch = QByteArray("1 km m\n").repeated(40000);
  QString units = "[Délka]\r\n";
  for (int unit = 0; unit < 5000; ++unit) units += QString("jednotka %1=%1\r\n").arg(unit + 1);
  for (const auto& [arguments, input] : QList<std::pair<QStringList, QByteArray>>{
           {{"list", "--file", WriteDataFile("many.dat", units)}, {}},
           {{}, batch},
       }) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const TRun run = RunWithOutput(arguments, {}, input);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "");
  }
}

}  // namespace
