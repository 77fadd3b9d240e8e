#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "conversion/CodePage.h"

namespace {

// Every byte reads as the code page's converter reads it, whatever bytes stand around it.
TEST(CodePageTest, EveryByteReadsAsTheConverterReadsIt) {
  QByteArray every;
  for (int byte = 255; byte >= 0; --byte) every += static_cast<char>(byte);
  QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
  const QString expected = decoder.decode(every);
  EXPECT_EQ(FromCodePage(every), expected);
  EXPECT_EQ(FromCodePage(every.sliced(100, 3)), expected.sliced(100, 3));
}

TEST(CodePageTest, CzechLettersAndSigns) {
  EXPECT_EQ(FromCodePage("\x8A\x9E\xE8\xF8\xB0 \x80"), QStringLiteral("Šžčř° €"));
  EXPECT_EQ(FromCodePage(QByteArrayView()), QString());
}

// Every character of the BMP writes as the converter writes it, or has no place exactly when the converter
// reports it cannot write it; beyond the BMP nothing has a place, paired surrogates or lone ones.
TEST(CodePageTest, EveryCharacterWritesAsTheConverterWritesIt) {
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    const QChar character(static_cast<char16_t>(code));
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    const QByteArray expected = encoder.encode(QStringView(&character, 1));
    const std::optional<QByteArray> written = ToCodePageExactly(QStringView(&character, 1));
    ASSERT_EQ(written.has_value(), !encoder.hasError()) << "U+" << std::hex << static_cast<uint>(code);
    if (written) {
      ASSERT_EQ(*written, expected) << "U+" << std::hex << static_cast<uint>(code);
    }
  }
  const QString text = QStringLiteral("Příliš žluťoučký kůň (°C, €, ±)");
  QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
  EXPECT_EQ(ToCodePageExactly(text), QByteArray(encoder.encode(text)));
  for (const QString& beyond : {QString::fromUcs4(U"a\U0001F600b"), QString(QChar(0xD800)) + u'x',
                                QString(u'x') + QChar(0xDC00), QString(QChar(0xD800))})
    EXPECT_EQ(ToCodePageExactly(beyond), std::nullopt) << beyond.size();
  EXPECT_EQ(ToCodePageExactly(QString()), QByteArray());
}

}  // namespace
