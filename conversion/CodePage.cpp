#include "conversion/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr const char* CodePageName = "windows-1250";

// The character of every byte, once. A single-byte code page decodes byte by byte, so a table gives what
// the converter gives, many times faster on a large data file.
const QString& Characters() {
  static const QString characters = [] {
    QByteArray every(256, '\0');
    for (int byte = 0; byte < every.size(); ++byte) every[byte] = static_cast<char>(byte);
    QStringDecoder decoder(CodePageName, QStringConverter::Flag::Stateless);
    return QString(decoder.decode(every));
  }();
  return characters;
}

// The same table turned round: every byte by its character, in the characters' order. Every byte decodes
// to a character of its own and back, so this encodes as the converter does, without making one (an ICU
// converter each time) for every name and definition.
using TByteOfCharacter = std::pair<char16_t, char>;

const std::array<TByteOfCharacter, 256>& Bytes() {
  static const std::array<TByteOfCharacter, 256> bytes = [] {
    std::array<TByteOfCharacter, 256> table{};
    const QString& characters = Characters();
    for (std::size_t byte = 0; byte < table.size(); ++byte)
      table[byte] = {characters[static_cast<qsizetype>(byte)].unicode(), static_cast<char>(byte)};
    std::sort(table.begin(), table.end());
    return table;
  }();
  return bytes;
}

}  // namespace

std::string ToCodePage(QStringView text) {
  QStringEncoder encoder(CodePageName, QStringConverter::Flag::Stateless);
  const QByteArray bytes = encoder.encode(text);
  return bytes.toStdString();
}

QString FromCodePage(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  FromCodePage(bytes, text.data());
  return text;
}

QChar* FromCodePage(QByteArrayView bytes, QChar* out) {
  const QChar* const characters = Characters().constData();
  for (const char byte : bytes) *out++ = characters[static_cast<uchar>(byte)];
  return out;
}

std::optional<QByteArray> ToCodePageExactly(QStringView text) {
  const std::array<TByteOfCharacter, 256>& bytes = Bytes();
  QByteArray encoded(text.size(), Qt::Uninitialized);
  char* next = encoded.data();
  for (const QChar character : text) {
    // No byte decodes to a surrogate: a character beyond the BMP has no place, paired or not.
    const char16_t unit = character.unicode();
    const auto found = std::lower_bound(bytes.begin(), bytes.end(), TByteOfCharacter{unit, '\0'},
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    if (found == bytes.end() || found->first != unit) return std::nullopt;
    *next++ = found->second;
  }
  return encoded;
}
