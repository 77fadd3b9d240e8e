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
        // Each reply is read back as the shell reads the word it completes: quoted by the script, or within
        // the quote the word was begun with.
        QString(
            "\nCOMP_WORDS=(%1); COMP_CWORD=%2; _velmora_cli; q=${COMP_WORDS[COMP_CWORD]:0:1}\n"
            "[[ $q == [\\\"\\'] ]] || q=\n"
            "for reply in \"${COMPREPLY[@]}\"; do eval \"printf '%s\\n' $q$reply$q\"; done\n")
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

// What a command line becomes when its keys are typed into an interactive shell, over a catalogue whose
// names hold slashes and start alike but for case and accents.
struct TTypedCase {
  QString Keys;
  QString Line;
};

class TypingTest : public CompletionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Home() + "/data/Velmora"));
    WriteDataFile("data/Velmora/Velmora.dat",
                  "[Délka]\r\nkilometr (km)=1000\r\nmíle (anglická, mi)=1609.344\r\n\r\n[Čas]\r\nminuta "
                  "(min)=60\r\n\r\n[Spotřeba]\r\nkilometr na litr (km/l)=1\r\n\r\n[Teplota]\r\nstupeň Celsia "
                  "(°C)=X+273.15|X-273.15\r\n");
  }

  // Writes a file into the test's folder; its path.
  QString Write(const QString& name, const QString& text) const {
    QFile file(Home() + '/' + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return file.fileName();
  }

  // The shell runs on a terminal of its own (zsh's zpty), set up by `setup`, which binds Ctrl+X to a
  // function that appends the line to the file LINES, empties it and shows "LINE-DONE". Each row's keys
  // are typed, then Ctrl+X. The lines, one a row; `screen` takes all the terminal showed.
  QStringList Typed(const QString& shell, const QString& setup, const QList<TTypedCase>& table,
                    QString* screen = nullptr) const {
    QStringList keys;
    for (const TTypedCase& row : table)
      keys << "$'" + QString(row.Keys).replace("\\", "\\\\").replace("'", "\\'") + "\\x18'";
    const QString driver = QString(R"(
zmodload zsh/zpty
zpty shell 'INPUTRC=/dev/null LC_ALL=C.UTF-8 %1'
zpty -w shell 'source %2'
for keys in %3; do
  zpty -w -n shell "$keys"
  zpty -r shell output '*LINE-DONE*'
  print -r -- "$output" >>%4
done
zpty -d shell
)")
                               .arg(shell, setup, keys.join(' '), Home() + "/screen");
    RunShell("zsh", {"-f", "-c", driver});
    QFile lines(Home() + "/lines");
    EXPECT_TRUE(lines.open(QIODevice::ReadOnly));
    QFile shown(Home() + "/screen");
    if (screen != nullptr && shown.open(QIODevice::ReadOnly)) *screen = QString::fromUtf8(shown.readAll());
    return QString::fromUtf8(lines.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  static QStringList Lines(const QList<TTypedCase>& table) {
    QStringList lines;
    for (const TTypedCase& row : table) lines << row.Line;
    return lines;
  }
};

TEST_F(TypingTest, BashCompletesAndListsWholeNames) {
  const QString script = Write("completion.bash", Script("bash"));
  const QString setup = Write("setup.bash", QString(R"(PS1=
source %1
typed() { printf '%s\n' "$READLINE_LINE" >>%2; READLINE_LINE=; READLINE_POINT=0; echo LINE-DONE; }
bind -x '"\C-x": typed'
)")
                                                .arg(script, Home() + "/lines"));
  const QList<TTypedCase> table{
      {"velmora-cli 1 kilometr\\ na\t", "velmora-cli 1 kilometr\\ na\\ litr\\ \\(km/l\\) "},
      {"velmora-cli 1 'kilometr n\t", "velmora-cli 1 'kilometr na litr (km/l)' "},
      {"velmora-cli 1 stupen\t", "velmora-cli 1 stupeň\\ Celsia\\ \\(°C\\) "},
      // "míle" and "minuta" share only "m" as written: the "i" typed stays.
      {"velmora-cli 1 mi\t", "velmora-cli 1 mi"},
      {"velmora-cli 1 MÍ\t", "velmora-cli 1 MÍ"},
      // The second Tab lists both kilometres, the one per litre by its whole name.
      {"velmora-cli 1 kilometr\\ \t\t", "velmora-cli 1 kilometr\\ "},
  };
  QString screen;
  EXPECT_EQ(Typed("bash --noprofile --norc -i", setup, table, &screen), Lines(table));
  EXPECT_TRUE(screen.contains("kilometr\\ na\\ litr\\ \\(km/l\\)")) << screen.toStdString();
}

TEST_F(TypingTest, ZshKeepsTheWordTypedWhereTheNamesDifferInCaseOrAccents) {
  const QString script = Write("completion.zsh", Script("zsh"));
  const QString setup = Write("setup.zsh", QString(R"(PS1=
autoload -U compinit; compinit -u -D
source %1
typed() { print -r -- "$BUFFER" >>%2; BUFFER=; zle -M LINE-DONE }
zle -N typed; bindkey "^X" typed
)")
                                               .arg(script, Home() + "/lines"));
  const QList<TTypedCase> table{
      {"velmora-cli 1 kilometr\\ na\t", "velmora-cli 1 kilometr\\ na\\ litr\\ \\(km/l\\) "},
      {"velmora-cli 1 stupen\t", "velmora-cli 1 stupeň\\ Celsia\\ \\(°C\\) "},
      // "míle" and "minuta" share only "m" as written: the "i" typed stays.
      {"velmora-cli 1 mi\t", "velmora-cli 1 mi"},
      {"velmora-cli 1 MÍ\t", "velmora-cli 1 MÍ"},
      {"velmora-cli 1 MÍL\t", "velmora-cli 1 míle\\ \\(anglická,\\ mi\\) "},
  };
  EXPECT_EQ(Typed("zsh -f -i", setup, table), Lines(table));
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
