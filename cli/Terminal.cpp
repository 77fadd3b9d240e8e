#include "cli/Terminal.h"

#include <QByteArray>
#include <QList>

#include <unistd.h>
#include <array>
#include <cstdio>

namespace {

void WriteLine(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  // Lines of a batch reach a reader that waits for each, and prompts come between them.
  std::fflush(stream);
}

constexpr std::array<std::pair<char16_t, const char*>, 5> NamedEscapes{{
    {u'\t', "\\t"},
    {u'\n', "\\n"},
    {u'\r', "\\r"},
    {u'\x1b', "\\e"},
    {u'\0', "\\0"},
}};

QString Escaped(char32_t code) {
  for (const auto& [character, escape] : NamedEscapes)
    if (code == character) return QLatin1String(escape);
  if (code < 0x100) return QString("\\x%1").arg(static_cast<uint>(code), 2, 16, QChar(u'0'));
  return QString("\\u{%1}").arg(static_cast<uint>(code), 4, 16, QChar(u'0'));
}

}  // namespace

void PrintLine(const QString& text) {
  WriteLine(stdout, text);
}

void PrintError(const QString& text) {
  WriteLine(stderr, text);
}

QString Shown(QStringView name) {
  QString shown;
  shown.reserve(name.size());
  for (const char32_t code : name.toUcs4()) {
    const QChar::Category category = QChar::category(code);
    if (category == QChar::Other_Control || category == QChar::Other_Format)
      shown += Escaped(code);
    else
      shown += QString::fromUcs4(&code, 1);
  }
  return shown;
}

bool InputIsTerminal() {
  return isatty(STDIN_FILENO) != 0;
}
