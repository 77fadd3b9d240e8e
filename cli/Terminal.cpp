#include "cli/Terminal.h"

#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"

#include <QByteArray>
#include <QList>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

void WriteLine(std::FILE* stream, const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes += '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

constexpr std::array<std::pair<char16_t, const char*>, 5> NamedEscapes{{
    {u'\t', "\\t"},
    {u'\n', "\\n"},
    {u'\r', "\\r"},
    {u'\x1b', "\\e"},
    {u'\0', "\\0"},
}};

bool NeedsEscape(char32_t code) {
  const QChar::Category category = QChar::category(code);
  return category == QChar::Other_Control || category == QChar::Other_Format;
}

QString Escaped(char32_t code) {
  for (const auto& [character, escape] : NamedEscapes)
    if (code == character) return QLatin1String(escape);
  if (code < 0x100) return QString("\\x%1").arg(static_cast<uint>(code), 2, 16, QChar(u'0'));
  return QString("\\u{%1}").arg(static_cast<uint>(code), 4, 16, QChar(u'0'));
}

}  // namespace

void PrintLine(const QString& text) {
  WriteLine(stdout, text);
  // Lines of a batch reach a reader that waits for each, and prompts come between them.
  std::fflush(stdout);
  EndIfOutputFailed();
}

void PrintListingLine(const QString& text) {
  WriteLine(stdout, text);
  EndIfOutputFailed();
}

void EndIfOutputFailed() {
  if (std::ferror(stdout) == 0) return;
  const int fault = errno;
  // A reader that stopped reading (head, a closed pager) wants no more, and no word about it either.
  if (fault != EPIPE)
    PrintError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "%1: standardní výstup nelze zapsat: %2"))
                   .arg(ToolName, qt_error_string(fault)));
  std::_Exit(esFailure);
}

int WithOutputWritten(int status) {
  std::fflush(stdout);
  EndIfOutputFailed();
  return status;
}

void PrintError(const QString& text) {
  WriteLine(stderr, text);
  std::fflush(stderr);
}

QString Shown(QStringView name) {
  // Nearly every name is shown as it is: looking at its UTF-16 units alone tells so, and a surrogate sends
  // the name the long way, where pairs are looked at as the characters they make.
  const auto plain = [](QChar unit) {
    return (unit >= u' ' && unit < u'\x7f') || (!unit.isSurrogate() && !NeedsEscape(unit.unicode()));
  };
  if (std::all_of(name.begin(), name.end(), plain)) return name.toString();
  QString shown;
  shown.reserve(name.size());
  for (const char32_t code : name.toUcs4()) {
    if (NeedsEscape(code)) {
      shown += Escaped(code);
    } else if (QChar::requiresSurrogates(code)) {
      shown += QChar(QChar::highSurrogate(code));
      shown += QChar(QChar::lowSurrogate(code));
    } else {
      shown += QChar(static_cast<char16_t>(code));
    }
  }
  return shown;
}

bool InputIsTerminal() {
  return isatty(STDIN_FILENO) != 0;
}
