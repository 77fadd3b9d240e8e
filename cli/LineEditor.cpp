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
#include <memory>

#include <editline/readline.h>

TLineEditor::TLineEditor() {
  // libedit decodes keys by the C library's character type, which is "C" (bytes) in an environment
  // whose locale is not installed; prompts and names are UTF-8, so ask for UTF-8 then.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  if (current == nullptr || QByteArray(current) == "C" || QByteArray(current) == "POSIX")
    std::setlocale(LC_CTYPE, "C.UTF-8");
  rl_readline_name = "velmora-cli";
  using_history();
}

std::optional<QString> TLineEditor::Read(const QString& prompt) {
  const std::unique_ptr<char, decltype(&std::free)> line(readline(prompt.toUtf8().constData()), &std::free);
  if (!line) return std::nullopt;
  const QString text = QString::fromUtf8(line.get());
  if (!text.trimmed().isEmpty()) add_history(line.get());
  return text;
}

#endif
