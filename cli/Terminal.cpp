#include "cli/Terminal.h"

#include "cli/CliText.h"
#include "cli/ExitStatus.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>
#else
#include <unistd.h>
#endif

namespace {

void WriteBytes(std::FILE* stream, const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes += '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

#ifdef _WIN32
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// A Windows console shows UTF-16 whatever its code page, so it is written as such; a pipe or a file gets
// UTF-8 with bare line feeds, byte for byte what the tool writes on any other platform.
void WriteLine(std::FILE* stream, const QString& text) {
  if (const HANDLE console = ConsoleOf(stream)) {
    std::fflush(stream);
    const std::wstring wide = (text + u'\n').toStdWString();
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), nullptr, nullptr);
    return;
  }
  static const bool binary = [] {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
  }();
  static_cast<void>(binary);
  WriteBytes(stream, text);
}
#else
void WriteLine(std::FILE* stream, const QString& text) {
  WriteBytes(stream, text);
}
#endif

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
#ifdef _WIN32
  return ConsoleOf(stdin) != nullptr;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}
