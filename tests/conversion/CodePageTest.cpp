#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include "catalogue/CodePage.h"

namespace {

// The platform's converter to hold our table against; Qt built without ICU (on Windows) has none, and
// there the tests below that need it say so and stop.
bool HasPlatformConverter() {
  return QStringDecoder("windows-1250").isValid();
}

// Every byte reads as the code page's converter reads it, whatever bytes stand around it.
TEST(CodePageTest, EveryByteReadsAsTheConverterReadsIt) {
  if (!HasPlatformConverter()) GTEST_SKIP() << "this Qt has no windows-1250 converter";
  QByteArray every;
  for (int byte = 255; byte >= 0; --byte) every += static_cast<char>(byte);
  QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
  const QString expected = decoder.decode(every);
  EXPECT_EQ(FromCodePage(every), expected);
  EXPECT_EQ(FromCodePage(every.sliced(100, 3)), expected.sliced(100, 3));
}

// Every byte reads as a character of its own that writes back as the same byte, on every platform.
TEST(CodePageTest, EveryByteRoundTrips) {
  QByteArray every;
  for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
  const QString characters = FromCodePage(every);
  ASSERT_EQ(characters.size(), 256);
  EXPECT_EQ(ToCodePageExactly(characters), every);
  EXPECT_EQ(QByteArray::fromStdString(ToCodePage(characters)), every);
}

// The five bytes the code page leaves unassigned read as the C1 controls of their number, and those
// controls write back as the same bytes; the other C1 controls have no place.
TEST(CodePageTest, UnassignedBytesAreTheirC1Controls) {
  for (const char16_t byte : {u'\x81', u'\x83', u'\x88', u'\x90', u'\x98'}) {
    SCOPED_TRACE(static_cast<int>(byte));
    const char asChar = static_cast<char>(byte);
    EXPECT_EQ(FromCodePage(QByteArrayView(&asChar, 1)), QString(QChar(byte)));
    EXPECT_EQ(ToCodePageExactly(QString(QChar(byte))), QByteArray(1, asChar));
  }
  for (const char16_t control : {u'\x80', u'\x82', u'\x8A', u'\x9F'})
    EXPECT_EQ(ToCodePageExactly(QString(QChar(control))), std::nullopt) << static_cast<int>(control);
}

TEST(CodePageTest, CzechLettersAndSigns) {
  EXPECT_EQ(FromCodePage("\x8A\x9E\xE8\xF8\xB0 \x80"), QStringLiteral("Šžčř° €"));
  EXPECT_EQ(FromCodePage(QByteArrayView()), QString());
  EXPECT_EQ(ToCodePageExactly(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")),
            QByteArray("P\xF8\xED\x6C\x69\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
                       "belsk\xE9 \xF3\x64y"));
}

// Every character of the BMP writes as the converter writes it, or has no place exactly when the converter
// reports it cannot write it; beyond the BMP nothing has a place, paired surrogates or lone ones.
TEST(CodePageTest, EveryCharacterWritesAsTheConverterWritesIt) {
  if (!HasPlatformConverter()) GTEST_SKIP() << "this Qt has no windows-1250 converter";
  for (char32_t code = 0; code <= 0xFFFF; ++code) {
    const QChar character(static_cast<char16_t>(code));
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    const QByteArray expected = encoder.encode(QStringView(&character, 1));
    const std::optional<QByteArray> written = ToCodePageExactly(QStringView(&character, 1));
    ASSERT_EQ(written.has_value(), !encoder.hasError()) << "U+" << std::hex << static_cast<uint>(code);
    if (written) {
      ASSERT_EQ(*written, expected) << "U+" << std::hex << static_cast<uint>(code);
    }
    // The substituting writer agrees: the converter's substitute is ours.
    ASSERT_EQ(QByteArray::fromStdString(ToCodePage(QStringView(&character, 1))),
              expected.isEmpty() ? QByteArray("\x1A") : expected)
        << "U+" << std::hex << static_cast<uint>(code);
  }
  const QString text = QStringLiteral("Příliš žluťoučký kůň (°C, €, ±)");
  QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
  EXPECT_EQ(ToCodePageExactly(text), QByteArray(encoder.encode(text)));
}

TEST(CodePageTest, NothingBeyondTheBmpHasAPlace) {
  for (const QString& beyond : {QString::fromUcs4(U"a\U0001F600b"), QString(QChar(0xD800)) + u'x',
                                QString(u'x') + QChar(0xDC00), QString(QChar(0xD800))})
    EXPECT_EQ(ToCodePageExactly(beyond), std::nullopt) << beyond.size();
  EXPECT_EQ(ToCodePageExactly(QString()), QByteArray());
}

// The substituting writer gives one substitute for each character the user sees: one for a pair of
// surrogates, one for each lone surrogate, and one for a character the code page lacks.
TEST(CodePageTest, SubstitutesOnePerMissingCharacter) {
  const struct {
    QString Text;
    std::string Bytes;
  } cases[] = {
      {QString::fromUcs4(U"a\U0001F600b"),
       "a\x1A"
       "b"},
      {QString(QChar(0xD800)) + u'x', "\x1Ax"},
      {QString(u'x') + QChar(0xDC00), "x\x1A"},
      {QString(QChar(0xD800)), "\x1A"},
      {QStringLiteral("1 \u4E00 \u0160"), "1 \x1A \x8A"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(ToCodePage(text), bytes) << text.size();
}

}  // namespace
