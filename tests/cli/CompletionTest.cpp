// Shell completion: the bash script, loaded into a real bash, offers commands, categories and units of
// the user's own catalogue.
#include "CliRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct TCompletionCase {
  QStringList Words;  // the command line so far; the last word is being completed
  QStringList Offered;
};

TEST_F(CliTest, BashCompletesCommandsCategoriesAndUnits) {
  ASSERT_TRUE(QDir().mkpath(Home() + "/data/Velmora"));
  WriteDataFile("data/Velmora/Velmora.dat",
                "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\n\r\n[Teplota]\r\nkelvin (K)=1\r\n"
                "stupeň Celsia (°C)=X+273.15|X-273.15\r\n");
  const TRun script = Run({"completion", "bash"});
  ASSERT_EQ(script.Status, 0);
  const QList<TCompletionCase> table{
      {{"velmora-cli", "se"}, {"search"}},
      {{"velmora-cli", "c"}, {"convert", "check", "completion"}},
      {{"velmora-cli", "list", "de"}, {"Délka"}},
      {{"velmora-cli", "convert", ""}, {"Délka", "Teplota"}},
      {{"velmora-cli", "convert", "Teplota", "stupen"}, {"stupeň Celsia (°C)"}},
      {{"velmora-cli", "convert", "Teplota", "k"}, {"kelvin (K)"}},
      {{"velmora-cli", "convert", "Teplota", "stupeň\\ C"}, {"stupeň Celsia (°C)"}},
      {{"velmora-cli", "convert", "\"Teplota\"", "\"kel"}, {"kelvin (K)"}},
      {{"velmora-cli", "2", "k"}, {"kilometr (km)", "kelvin (K)"}},
      {{"velmora-cli", "completion", ""}, {"bash", "zsh"}},
  };
  for (const TCompletionCase& row : table) {
    SCOPED_TRACE(row.Words.join(' ').toStdString());
    QStringList words;
    for (const QString& word : row.Words) words << '\'' + word + '\'';
    const QString driver =
        script.Out +
        QString("\nCOMP_WORDS=(%1); COMP_CWORD=%2; _velmora_cli; printf '%s\\n' \"${COMPREPLY[@]}\"\n")
            .arg(words.join(' '))
            .arg(row.Words.size() - 1);
    QProcess bash;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : OwnFolders())
      environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    // The script calls the tool by its name, as an installed one is found.
    environment.insert("PATH", QFileInfo(VELMORA_CLI).path() + ':' + environment.value("PATH"));
    bash.setProcessEnvironment(environment);
    bash.start("bash", {"-c", driver});
    ASSERT_TRUE(bash.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(bash.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), row.Offered)
        << bash.readAllStandardError().toStdString();
  }
}

TEST_F(CliTest, CompletionScriptsExistForBashAndZshOnly) {
  for (const char* shell : {"bash", "zsh"}) {
    SCOPED_TRACE(shell);
    const TRun run = Run({"completion", shell});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.contains("velmora-cli __complete units")) << run.Out.toStdString();
  }
  const TRun fish = Run({"completion", "fish"});
  EXPECT_EQ(fish.Status, 2);
  EXPECT_TRUE(fish.Err.startsWith("velmora-cli completion: no completion for the shell \"fish\""))
      << fish.Err.toStdString();
}

}  // namespace
