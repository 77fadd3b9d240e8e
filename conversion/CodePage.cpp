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
  QStringDecoder decoder(CodePageName, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

std::optional<QByteArray> ToCodePageExactly(QStringView text) {
  QStringEncoder encoder = Encoder();
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes;
}
