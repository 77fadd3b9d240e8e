#include "cli/LineEditor.h"

#include <QByteArray>

#ifdef _WIN32
#include <windows.h>

#include <array>
#include <string>

// The console's own line editing (cursor keys, history on the arrow keys and F7) serves at the prompt:
// libedit is not there, and a console in its line mode does the same for the programs it runs.
TLineEditor::TLineEditor() = default;

std::optional<QString> TLineEditor::Read(const QString& prompt) {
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
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <editline/readline.h>

#include "catalogue/UnitSearch.h"

namespace {

// What Tab offers while a line is read; libedit's completion calls back without a context of its own.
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
  rl_attempted_completion_over = 1;
  return rl_completion_matches(text, NextCompletion);
}

}  // namespace

TLineEditor::TLineEditor() {
  // libedit decodes keys by the C library's character type, which is "C" (bytes) in an environment
  // whose locale is not installed; prompts and names are UTF-8, so ask for UTF-8 then.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  if (current == nullptr || QByteArray(current) == "C" || QByteArray(current) == "POSIX")
    std::setlocale(LC_CTYPE, "C.UTF-8");
  rl_readline_name = "velmora-cli";
  static char noBreaks[] = "";
  rl_completer_word_break_characters = noBreaks;
  rl_attempted_completion_function = CompleteLine;
  rl_completion_append_character = '\0';
  using_history();
}

std::optional<QString> TLineEditor::Read(const QString& prompt, const QStringList& names) {
  CompletionNames = names;
  const std::unique_ptr<char, decltype(&std::free)> line(readline(prompt.toUtf8().constData()), &std::free);
  if (!line) return std::nullopt;
  const QString text = QString::fromUtf8(line.get());
  if (!text.trimmed().isEmpty()) add_history(line.get());
  return text;
}

#endif
