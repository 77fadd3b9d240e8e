#include "cli/LineEditor.h"

#include <QByteArray>

#include <variant>

#ifdef _WIN32
#include <windows.h>

#include <array>
#include <string>

// The console's own line editing (cursor keys, history on the arrow keys and F7) serves at the prompt:
// libedit is not there, and a console in its line mode does the same for the programs it runs. That mode
// has no completion of a program's own words, so the names given are not offered on Tab.
TLineEditor::TLineEditor() = default;

std::optional<QString> TLineEditor::Read(const QString& prompt, const QStringList& /*names*/) {
  const std::wstring shown = prompt.toStdWString();
  WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), shown.data(), static_cast<DWORD>(shown.size()), nullptr,
                nullptr);
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::wstring line;
  std::array<wchar_t, 1024> buffer{};
  while (line.empty() || line.back() != L'\n') {
    DWORD read = 0;
    if (!ReadConsoleW(input, buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) || read == 0)
      break;
    line.append(buffer.data(), read);
  }
  // Ctrl+Z and Enter end the input, as Ctrl+D does elsewhere.
  if (line.empty() || line.front() == L'\x1a') return std::nullopt;
  while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
  return QString::fromStdWString(line);
}

#else
#include <QLibrary>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <editline/readline.h>

#include "catalogue/UnitSearch.h"
#include "cli/CliText.h"
#include "cli/Terminal.h"

namespace {

const char* const NoLineEditing = QT_TRANSLATE_NOOP(
    "VelmoraCli", "%1: úpravy řádku a historie nejsou k dispozici, knihovnu libedit nelze načíst (%2)");

// libedit is loaded for the prompt alone: a conversion given on the command line or in a pipe never
// edits a line, and every library a run loads is paid for at its start. Only the declarations come from
// its header; VELMORA_LIBEDIT names another library file to load.
struct TLibedit {
  decltype(&::readline) ReadLine = nullptr;
  decltype(&::add_history) AddHistory = nullptr;
  decltype(&::using_history) UsingHistory = nullptr;
  decltype(&::rl_completion_matches) CompletionMatches = nullptr;
  decltype(&::rl_readline_name) ReadlineName = nullptr;
  decltype(&::rl_completer_word_break_characters) WordBreaks = nullptr;
  decltype(&::rl_attempted_completion_function) CompletionFunction = nullptr;
  decltype(&::rl_completion_append_character) AppendCharacter = nullptr;
  decltype(&::rl_attempted_completion_over) CompletionOver = nullptr;
};

template <typename TPointer>
bool Resolve(QLibrary& library, const char* symbol, TPointer& pointer) {
  // A data symbol's address comes back as a function's, as dlsym gives both.
  pointer = reinterpret_cast<TPointer>(library.resolve(symbol));
  return pointer != nullptr;
}

// libedit, or the reason why not.
std::variant<TLibedit, QString> LoadLibedit() {
  const QString file = qEnvironmentVariable("VELMORA_LIBEDIT");
  QLibrary library;
  if (file.isEmpty())
    library.setFileNameAndVersion(QStringLiteral("edit"), 2);
  else
    library.setFileName(file);
  // Loaded for the rest of the process: its history and settings live in the library.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  if (!library.load()) return library.errorString();
  TLibedit found;
  if (Resolve(library, "readline", found.ReadLine) && Resolve(library, "add_history", found.AddHistory) &&
      Resolve(library, "using_history", found.UsingHistory) &&
      Resolve(library, "rl_completion_matches", found.CompletionMatches) &&
      Resolve(library, "rl_readline_name", found.ReadlineName) &&
      Resolve(library, "rl_completer_word_break_characters", found.WordBreaks) &&
      Resolve(library, "rl_attempted_completion_function", found.CompletionFunction) &&
      Resolve(library, "rl_completion_append_character", found.AppendCharacter) &&
      Resolve(library, "rl_attempted_completion_over", found.CompletionOver))
    return found;
  return library.errorString();
}

// libedit's completion calls back without a context of its own.
TLibedit Libedit;
// What Tab offers while a line is read.
QStringList CompletionNames;
QList<QByteArray> Offered;

// Every line the text may become: the text up to a word, then a name that starts with the rest of it. The
// first word that starts a name decides, so that "2 stupen c" offers "2 stupeň Celsia (°C)".
QList<QByteArray> Completions(const QString& text) {
  QList<QByteArray> lines;
  for (qsizetype at = 0; at <= text.size(); ++at) {
    if (at > 0 && text[at - 1] != u' ') continue;
    const QString key = SearchKey(text.sliced(at));
    for (const QString& name : CompletionNames)
      if (SearchKey(name).startsWith(key)) lines << (text.first(at) + name).toUtf8();
    if (!lines.isEmpty() || key.isEmpty()) return lines;
  }
  return lines;
}

char* NextCompletion(const char* text, int state) {
  if (state == 0) Offered = Completions(QString::fromUtf8(text));
  if (state >= Offered.size()) return nullptr;
  return strdup(Offered[state].constData());
}

// The whole line is the word to complete, as names hold blanks; file names are never offered.
char** CompleteLine(const char* text, int, int) {
  *Libedit.CompletionOver = 1;
  return Libedit.CompletionMatches(text, NextCompletion);
}

// The prompt without libedit: the terminal's own line editing (erasing, nothing more).
std::optional<QString> ReadPlainLine(const QString& prompt) {
  std::fputs(prompt.toUtf8().constData(), stdout);
  std::fflush(stdout);
  // Ctrl+D at a terminal ends one read, not the input: the prompt after it reads again.
  std::clearerr(stdin);
  std::string bytes;
  int c = std::getchar();
  if (c == EOF) return std::nullopt;
  for (; c != EOF && c != '\n'; c = std::getchar()) bytes += static_cast<char>(c);
  return QString::fromUtf8(bytes);
}

}  // namespace

TLineEditor::TLineEditor() {
  std::variant<TLibedit, QString> loaded = LoadLibedit();
  if (const QString* reason = std::get_if<QString>(&loaded)) {
    PrintError(CliText(NoLineEditing).arg(ToolName, *reason));
    return;
  }
  Libedit = std::get<TLibedit>(loaded);
  FEditing = true;
  // libedit decodes keys by the C library's character type, which is "C" (bytes) in an environment
  // whose locale is not installed; prompts and names are UTF-8, so ask for UTF-8 then.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  if (current == nullptr || QByteArray(current) == "C" || QByteArray(current) == "POSIX")
    std::setlocale(LC_CTYPE, "C.UTF-8");
  *Libedit.ReadlineName = "velmora-cli";
  static char noBreaks[] = "";
  *Libedit.WordBreaks = noBreaks;
  *Libedit.CompletionFunction = CompleteLine;
  *Libedit.AppendCharacter = '\0';
  Libedit.UsingHistory();
}

std::optional<QString> TLineEditor::Read(const QString& prompt, const QStringList& names) {
  if (!FEditing) return ReadPlainLine(prompt);
  CompletionNames = names;
  const std::unique_ptr<char, decltype(&std::free)> line(Libedit.ReadLine(prompt.toUtf8().constData()),
                                                         &std::free);
  if (!line) return std::nullopt;
  const QString text = QString::fromUtf8(line.get());
  if (!text.trimmed().isEmpty()) Libedit.AddHistory(line.get());
  return text;
}

#endif
