#include "cli/LineEditor.h"

#include <QByteArray>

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
