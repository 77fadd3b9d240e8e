#include "CliRunner.h"

#include <QFile>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QVersionNumber>
#include "catalogue/CodePage.h"

QStringList CliTest::OwnFolders() const {
  // The default data file lies under these; a test must never touch the real user's files.
  return {"HOME=" + Home(), "XDG_DATA_HOME=" + Home() + "/data", "XDG_CONFIG_HOME=" + Home() + "/config"};
}

void CliTest::SaveLanguage(const QString& code) const {
  SaveState("Language", code);
}

void CliTest::SaveState(const QString& name, const QString& value) const {
  // Where the tool finds the settings in the test's own folder; a release keeps its state by its version's
  // first two numbers.
  const QVersionNumber version = QVersionNumber::fromString(VELMORA_PROJECT_VERSION);
  QSettings settings(Home() + "/config/Korvel/Velmora.conf", QSettings::IniFormat);
  settings.setValue(QString("Software/Korvel/Velmora/%1.%2/State/%3")
                        .arg(version.majorVersion())
                        .arg(version.minorVersion())
                        .arg(name),
                    value);
}

QProcessEnvironment CliTest::Environment(const QStringList& settings) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The tool speaks the locale's language; the tests expect English unless a row sets LANG itself.
  for (const QString& name : environment.keys())
    if (name.startsWith("LC_") || name == "LANGUAGE") environment.remove(name);
  environment.insert("LANG", "C.UTF-8");
  for (const QString& setting : OwnFolders() + settings)
    environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
  return environment;
}

TRun CliTest::RunWithOutput(const QStringList& arguments, const QString& outputFile,
                            const QByteArray& input) const {
  QProcess process;
  process.setProcessEnvironment(Environment({}));
  if (!outputFile.isEmpty()) {
    process.setStandardOutputFile(outputFile);
    process.start(VELMORA_CLI, arguments);
  } else {
    // A reader that takes one byte and goes, to a tool that ignores SIGPIPE as a caller may have made it
    // (a service, a script's trap): the tool itself has to notice that nobody reads any more.
    process.start("bash", QStringList{"-c",
                                      "trap '' PIPE; \"$0\" \"$@\" | head -c 1 >/dev/null; "
                                      "exit \"${PIPESTATUS[0]}\"",
                                      VELMORA_CLI} +
                              arguments);
  }
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          {},
          QString::fromUtf8(process.readAllStandardError())};
}

TRun CliTest::Run(const QStringList& arguments, const QByteArray& input, const QStringList& settings) const {
  QProcess process;
  process.setProcessEnvironment(Environment(settings));
  process.start(VELMORA_CLI, arguments);
  process.write(input);
  process.closeWriteChannel();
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
  QString path = Home() + '/' + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(*ToCodePageExactly(text));
  return path;
}

void PrintTo(const QString& text, std::ostream* stream) {
  *stream << '"' << text.toStdString() << '"';
}
