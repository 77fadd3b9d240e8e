// The prompt at a terminal: the tool runs on a pseudo-terminal, as in a terminal window, and is typed to.
#include "CliRunner.h"

#include <QRegularExpression>

#include <QByteArray>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

namespace {

class TTerminal {
 public:
  explicit TTerminal(const QStringList& environment) {
    FChild = forkpty(&FMaster, nullptr, nullptr, nullptr);
    if (FChild == 0) {
      for (const QString& setting : environment)
        setenv(setting.section('=', 0, 0).toUtf8().constData(), setting.section('=', 1).toUtf8().constData(),
               1);
      execl(VELMORA_CLI, VELMORA_CLI, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TTerminal() {
    if (FMaster >= 0) close(FMaster);
  }

  // Waits until the screen shows the text after the last keys typed, as a prompt comes after its answer
  // (the editor may draw the prompt again while a line is edited); false when the tool stops first.
  bool WaitFor(const QByteArray& text) {
    while (FScreen.indexOf(text, FTyped) < 0)
      if (!ReadMore()) return false;
    FTyped = FScreen.indexOf(text, FTyped) + text.size();
    return true;
  }
  // The line editor may set the terminal's mode again just after drawing its prompt, which can discard
  // keys already waiting; a user types after a moment, and so does the test.
  void Type(const QByteArray& keys) {
    usleep(100000);
    EXPECT_EQ(write(FMaster, keys.constData(), static_cast<std::size_t>(keys.size())), keys.size());
  }
  // Each step: the prompt to wait for and the keys to type at it. False, with the failure recorded, when
  // the tool stops before a prompt shows.
  bool TypeAtPrompts(const QList<std::pair<QByteArray, QByteArray>>& steps) {
    for (const auto& [prompt, keys] : steps) {
      if (!WaitFor(prompt)) {
        ADD_FAILURE() << "no prompt \"" << prompt.toStdString() << "\" for " << keys.toStdString() << ":\n"
                      << Screen().toStdString();
        return false;
      }
      Type(keys);
    }
    return true;
  }
  // The exit status once the tool has ended; reads the rest of the screen. A tool still running after
  // the guard's time is stopped, so that the failure is reported.
  int Finish() {
    while (ReadMore()) {
    }
    int status = -1;
    // The terminal closes a moment before the process has ended.
    for (int tries = 0; tries < 300 && waitpid(FChild, &status, WNOHANG) == 0; ++tries) usleep(100000);
    if (waitpid(FChild, &status, WNOHANG) == 0) {
      kill(FChild, SIGKILL);
      waitpid(FChild, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  QString Screen() const { return QString::fromUtf8(FScreen); }

 private:
  bool ReadMore() {
    pollfd ready{FMaster, POLLIN, 0};
    // Only a guard against a tool that hangs: a healthy one answers at once.
    if (poll(&ready, 1, 30000) <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(FMaster, buffer, sizeof buffer);
    if (got <= 0) return false;
    FScreen.append(buffer, got);
    return true;
  }

  qsizetype FTyped = 0;
  pid_t FChild = -1;
  int FMaster = -1;
  QByteArray FScreen;
};

// The prompts in English, the language chosen below.
const QByteArray Quantity = "Convert: ";
const QByteArray Target = "To: ";

TEST_F(CliTest, ThePromptConvertsWithEditingAndHistoryUntilCtrlD) {
  // Czech numbers with the texts in English, as chosen in the window.
  SaveLanguage("en");
  TTerminal terminal(OwnFolders() + QStringList{"LANG=cs_CZ.UTF-8", "LC_ALL=", "TERM=xterm"});
  // Each step: the prompt to wait for and what to type at it.
  const QList<std::pair<QByteArray, QByteArray>> steps{
      {Quantity, "2,5 km in\r"},
      {Quantity, "1 km\r"},
      {Target, "mi\r"},
      // One unit of two words, though "stupen" and "fahr" each begin a word of some unit.
      {Quantity, "212 stupen fahr\r"},
      {Target, "stupen cels\r"},
      {Quantity, "1/0 km m\r"},
      {Quantity, "10 kmx\x7f\r"},  // a typing error rubbed out: "10 km"
      {Target, "m\r"},
      {Quantity, "\x1b[A\x1b[A\r"},  // two lines back in the history: "10 km"
      {Target, "cm\r"},
      {Quantity, "\x04"},
  };
  ASSERT_TRUE(terminal.TypeAtPrompts(steps));
  EXPECT_EQ(terminal.Finish(), 0);
  const QString screen = terminal.Screen();
  for (const char* shown : {"98425,1968503937\r\n", "0,621371192237334\r\n", "\n100\r\n", "\"1/0\" fails",
                            "10000\r\n", "1000000\r\n"})
    EXPECT_TRUE(screen.contains(QString::fromUtf8(shown))) << shown << "\n" << screen.toStdString();
}

// Tab completes a unit's name, never a file's; Ctrl+D at "To:" gives up that answer and the next prompt
// starts on a line of its own.
TEST_F(CliTest, ThePromptCompletesUnitsAndCtrlDAtTheTargetEndsItsLine) {
  SaveLanguage("en");
  TTerminal terminal(OwnFolders() + QStringList{"LANG=cs_CZ.UTF-8", "LC_ALL=", "TERM=xterm"});
  const QList<std::pair<QByteArray, QByteArray>> steps{
      {Quantity, "1 km\r"},
      {Target, "\x04"},
      {Quantity, "1 svetel\t km\r"},
      {Quantity, "\x04"},
  };
  ASSERT_TRUE(terminal.TypeAtPrompts(steps));
  EXPECT_EQ(terminal.Finish(), 0);
  const QString screen = terminal.Screen();
  // The terminal may echo the key as "^D".
  EXPECT_TRUE(screen.contains(QRegularExpression("To: (\\^D)?\r\nConvert: "))) << screen.toStdString();
  EXPECT_TRUE(screen.contains("9460730472580,8\r\n")) << screen.toStdString();
}

// Without libedit the prompt converts all the same, with lines as the terminal reads them, after a note
// that says why editing is missing; Ctrl+D still ends an answer and then the session.
TEST_F(CliTest, ThePromptConvertsWithoutLibeditAfterANote) {
  SaveLanguage("en");
  TTerminal terminal(OwnFolders() + QStringList{"LANG=cs_CZ.UTF-8", "LC_ALL=", "TERM=xterm",
                                                "VELMORA_LIBEDIT=/nonexistent/libedit.so.2"});
  const QList<std::pair<QByteArray, QByteArray>> steps{
      {Quantity, "2,5 km in\r"}, {Quantity, "1 km\r"}, {Target, "mi\r"},
      {Quantity, "1 km\r"},      {Target, "\x04"},     {Quantity, "\x04"},
  };
  ASSERT_TRUE(terminal.TypeAtPrompts(steps));
  EXPECT_EQ(terminal.Finish(), 0);
  const QString screen = terminal.Screen();
  EXPECT_TRUE(
      screen.startsWith("velmora-cli: line editing and history are not available, the libedit library "
                        "cannot be loaded ("))
      << screen.toStdString();
  EXPECT_TRUE(screen.contains("/nonexistent/libedit.so.2")) << screen.toStdString();
  for (const char* shown : {"98425,1968503937\r\n", "0,621371192237334\r\n"})
    EXPECT_TRUE(screen.contains(QString::fromUtf8(shown))) << shown << "\n" << screen.toStdString();
}

}  // namespace
