#include "cli/Terminal.h"

#include <QByteArray>

#include <cstdio>

namespace {

void WriteLine(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

void PrintLine(const QString& text) {
  WriteLine(stdout, text);
}

void PrintError(const QString& text) {
  WriteLine(stderr, text);
}
