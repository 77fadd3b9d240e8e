// Shell completion: the bash and zsh scripts, loaded into a real bash and a real zsh, offer commands,
// categories and units of the user's own catalogue.
#include "CliRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

struct TCompletionCase {
  QStringList Words;  // the command line so far; the last word is being completed
  QStringList Offered;
};

class CompletionTest : public CliTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Home() + "/data/Velmora"));
    WriteDataFile("data/Velmora/Velmora.dat",
                  "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\n\r\n[Teplota]\r\nkelvin (K)=1\r\n"
                  "stupeň Celsia (°C)=X+273.15|X-273.15\r\n");
  }

  // The shell's own script, as the user loads it.
  QString Script(const char* shell) const {
    const TRun script = Run({"completion", shell});
    EXPECT_EQ(script.Status, 0);
    return script.Out;
  }

  // Runs the shell with the arguments, in the test's own folders, with the built tool found by its name as an
  // installed one is; its standard output.
  QString RunShell(const QString& shell, const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : OwnFolders())
      environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    environment.insert("PATH", QFileInfo(VELMORA_CLI).path() + ':' + environment.value("PATH"));
    process.setProcessEnvironment(environment);
    process.start(shell, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  // The command line so far, whose last word is being completed, and what Tab offers there.
  const QList<TCompletionCase> Table{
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
      {{"velmora-cli", "completion", "z"}, {"zsh"}},
      {{"velmora-cli", "rates", "u"}, {"update"}},
      {{"velmora-cli", "rates", ""}, {"update"}},
  };
};

TEST_F(CompletionTest, BashCompletesCommandsCategoriesAndUnits) {
  const QString script = Script("bash");
  for (const TCompletionCase& row : Table) {
    SCOPED_TRACE(row.Words.join(' ').toStdString());
    QStringList words;
    for (const QString& word : row.Words) words << '\'' + word + '\'';
    const QString driver =
        script +
        QString("\nCOMP_WORDS=(%1); COMP_CWORD=%2; _velmora_cli; printf '%s\\n' \"${COMPREPLY[@]}\"\n")
            .arg(words.join(' '))
            .arg(row.Words.size() - 1);
    EXPECT_EQ(RunShell("bash", {"-c", driver}).split('\n', Qt::SkipEmptyParts), row.Offered);
  }
}

// An interactive zsh on a terminal of its own, with the completion system and the script loaded, is
// typed each command line and Tab. Every match zsh takes is written to a file, with a line "--" after
// each command line.
TEST_F(CompletionTest, ZshCompletesCommandsCategoriesAndUnits) {
  const QString offered = Home() + "/offered";
  QFile script(Home() + "/completion.zsh");
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(Script("zsh").toUtf8());
  script.close();
  QStringList lines;
  for (const TCompletionCase& row : Table) lines << "'" + row.Words.join(' ').replace("'", "'\\''") + "'";
  const QString driver = QString(R"(
zmodload zsh/zpty
zpty shell 'zsh -f -i'
zpty -w shell 'PS1=; autoload -U compinit; compinit -u -D; source %1'
zpty -w shell 'compadd() { local -a taken; builtin compadd -O taken "$@"; print -rl -- $taken >>%2; builtin compadd "$@" }'
zpty -w shell 'line-done() { print -r -- -- >>%2; zle kill-whole-line; zle -M ${(U):-line-done} }'
zpty -w shell 'zle -N line-done; bindkey "^X" line-done'
for line in %3; do
  zpty -w -n shell "$line"$'\t\x18'
  zpty -r shell output '*LINE-DONE*'
done
zpty -d shell
)")
                             .arg(script.fileName(), offered, lines.join(' '));
  // -f: none of the user's own start files.
  RunShell("zsh", {"-f", "-c", driver});

  QFile taken(offered);
  ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
  const QStringList groups = QString::fromUtf8(taken.readAll()).split("--\n");
  ASSERT_EQ(groups.size(), Table.size() + 1);
  for (qsizetype i = 0; i < Table.size(); ++i) {
    SCOPED_TRACE(Table[i].Words.join(' ').toStdString());
    EXPECT_EQ(groups[i].split('\n', Qt::SkipEmptyParts), Table[i].Offered);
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
