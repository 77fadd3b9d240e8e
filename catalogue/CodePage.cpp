#include "catalogue/CodePage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// windows-1250, the character of every byte from 0x80 on; the bytes below are ASCII. The five bytes the
// code page leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) read as the C1 controls of the same number,
// as Windows and ICU read them, so that every byte has a character and every such character its byte.
// Our own table rather than the platform's converter: Qt built without ICU (on Windows) has none.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char16_t CharacterOf(unsigned char byte) {
  return byte < 0x80 ? char16_t{byte} : UpperHalf[byte - 0x80u];
}

// The upper half turned round: its bytes by their characters, in the characters' order, for a binary
// search. Made by the compiler.
using TByteOfCharacter = std::pair<char16_t, unsigned char>;

constexpr std::array<TByteOfCharacter, 128> BytesOfUpperHalf = [] {
  std::array<TByteOfCharacter, 128> table{};
  for (std::size_t index = 0; index < table.size(); ++index)
    table[index] = {UpperHalf[index], static_cast<unsigned char>(0x80u + index)};
  std::sort(table.begin(), table.end());
  return table;
}();

// The byte of a UTF-16 unit, or nothing when the code page has no place for it (a surrogate never has).
std::optional<char> ByteOf(char16_t unit) {
  if (unit < 0x80) return static_cast<char>(unit);
  const auto found =
      std::lower_bound(BytesOfUpperHalf.begin(), BytesOfUpperHalf.end(), TByteOfCharacter{unit, 0},
                       [](const auto& a, const auto& b) { return a.first < b.first; });
  if (found == BytesOfUpperHalf.end() || found->first != unit) return std::nullopt;
  return static_cast<char>(found->second);
}

constexpr char Substitute = '\x1A';

}  // namespace

std::string ToCodePage(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype index = 0; index < text.size(); ++index) {
    const QChar character = text[index];
    // A character beyond the BMP is one character for the user: one substitute for its pair.
    if (character.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) ++index;
    bytes += ByteOf(character.unicode()).value_or(Substitute);
  }
  return bytes;
}

QString FromCodePage(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  FromCodePage(bytes, text.data());
  return text;
}

QChar* FromCodePage(QByteArrayView bytes, QChar* out) {
  for (const char byte : bytes) *out++ = QChar(CharacterOf(static_cast<unsigned char>(byte)));
  return out;
}

std::optional<QByteArray> ToCodePageExactly(QStringView text) {
  QByteArray encoded(text.size(), Qt::Uninitialized);
  char* next = encoded.data();
  for (const QChar character : text) {
    const std::optional<char> byte = ByteOf(character.unicode());
    if (!byte) return std::nullopt;
    *next++ = *byte;
  }
  return encoded;
}
