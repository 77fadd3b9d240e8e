#include <gtest/gtest.h>

#include <QStringDecoder>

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

}  // namespace
