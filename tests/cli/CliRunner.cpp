#include "CliRunner.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringEncoder>

TRun CliTest::Run(const QStringList& arguments) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The default data file lies under these; a test must never touch the real user's files.
  environment.insert("HOME", Home());
  environment.insert("XDG_DATA_HOME", Home() + "/data");
  environment.insert("XDG_CONFIG_HOME", Home() + "/config");
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(VELMORA_CLI, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

void CliTest::RunTable(const QList<TCliCase>& table) const {
  for (const TCliCase& row : table) {
    SCOPED_TRACE(row.Arguments.join(' ').toStdString());
    const TRun run = Run(row.Arguments);
    EXPECT_EQ(run.Status, row.Status);
    EXPECT_EQ(run.Out, row.Out);
    EXPECT_EQ(run.Err, row.Err);
  }
}

QString CliTest::WriteDataFile(const QString& name, const QString& text) const {
  const QString path = Home() + '/' + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  QStringEncoder encoder("windows-1250");
  file.write(encoder.encode(text));
  return path;
}

void PrintTo(const QString& text, std::ostream* stream) {
  *stream << '"' << text.toStdString() << '"';
}
