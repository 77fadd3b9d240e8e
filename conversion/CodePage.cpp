#include "conversion/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr const char* CodePageName = "windows-1250";

QStringEncoder Encoder() {
  return QStringEncoder(CodePageName, QStringConverter::Flag::Stateless);
}

}  // namespace

std::string ToCodePage(QStringView text) {
  QStringEncoder encoder = Encoder();
  const QByteArray bytes = encoder.encode(text);
  return bytes.toStdString();
}

QString FromCodePage(QByteArrayView bytes) {
  // The character of every byte, once. A single-byte code page decodes byte by byte, so a table gives what
  // the converter gives, many times faster on a large data file.
  static const QString characters = [] {
    QByteArray every(256, '\0');
    for (int byte = 0; byte < every.size(); ++byte) every[byte] = static_cast<char>(byte);
    QStringDecoder decoder(CodePageName, QStringConverter::Flag::Stateless);
    return QString(decoder.decode(every));
  }();
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* next = text.data();
  for (const char byte : bytes) *next++ = characters[static_cast<uchar>(byte)];
  return text;
}

std::optional<QByteArray> ToCodePageExactly(QStringView text) {
  QStringEncoder encoder = Encoder();
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes;
}
