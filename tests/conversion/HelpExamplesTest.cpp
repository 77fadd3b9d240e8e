// The help on expressions promises what a text result converts as: each example it gives holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "numbers/Evaluation.h"

namespace {

class HelpExamplesTest : public testing::TestWithParam<const char*> {};

TEST_P(HelpExamplesTest, TextResultsConvertAsTheHelpSays) {
  QFile page(QStringLiteral(VELMORA_SOURCE_DIR "/help/") + QString::fromLatin1(GetParam()));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << GetParam();
  const QString html = QString::fromUtf8(page.readAll());
  // "<code>'5'</code> se převede jako 5", "<code>'1 000'</code> as 1000"
  static const QRegularExpression example(
      QStringLiteral(R"(<code>('[^<]*')</code>\s+(?:(?:se\s+převede|converts)\s+)?(?:jako|as)\s+(\d+))"));
  int examples = 0;
  for (const QRegularExpressionMatch& match : example.globalMatch(html)) {
    ++examples;
    SCOPED_TRACE(match.captured(0).toStdString());
    EXPECT_EQ(EvaluateNumber(match.captured(1)).Value, match.captured(2).toLongLong());
  }
  EXPECT_GE(examples, 2);
}

INSTANTIATE_TEST_SUITE_P(CzechAndEnglish, HelpExamplesTest, testing::Values("vyrazy.html", "en/vyrazy.html"));

}  // namespace
