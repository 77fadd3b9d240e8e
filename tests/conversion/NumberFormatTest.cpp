/*
 * Checks how numbers are read and written. ReadNumber turns text that uses a point into an
 * optional long double and refuses anything outside its grammar. FormatGeneral and FormatFixed
 * write a long double with a chosen decimal separator, either in the general form or with a fixed
 * count of decimals. Each table row is one independent parameterised case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "numbers/NumberFormat.h"

namespace {

struct TReadCase {
  const char* Text;
  // An empty optional means the text must be refused. EXPECT_EQ on the optionals passes only if
  // both are empty or both hold the same value.
  std::optional<long double> Value;
};

class ReadNumberTest : public testing::TestWithParam<TReadCase> {};

TEST_P(ReadNumberTest, FollowsTheNumberGrammar) {
  EXPECT_EQ(ReadNumber(QString::fromLatin1(GetParam().Text)), GetParam().Value) << GetParam().Text;
}

// The rows set out the grammar. Leading spaces are allowed ("  -1E5") but trailing ones are not
// ("1 "). A point may stand with digits on either side only, or even alone, which reads as 0. A
// comma is refused, and an exponent needs digits after it. Underflow ("1e-5000") reads as 0, while
// overflow ("1e5000") is refused.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest,
                         testing::Values(TReadCase{"2.5", 2.5L}, TReadCase{"12.0", 12.0L},
                                         TReadCase{".0", 0.0L}, TReadCase{"5.", 5.0L}, TReadCase{".", 0.0L},
                                         TReadCase{"  -1E5", -1e5L}, TReadCase{"+3e-2", 3e-2L},
                                         TReadCase{"0.1", 0.1L}, TReadCase{"1E4000", 1e4000L},
                                         TReadCase{"1e-5000", 0.0L}, TReadCase{"", std::nullopt},
                                         TReadCase{"-", std::nullopt}, TReadCase{"1E", std::nullopt},
                                         TReadCase{"E5", std::nullopt}, TReadCase{"1 ", std::nullopt},
                                         TReadCase{"1,5", std::nullopt}, TReadCase{"TRUE", std::nullopt},
                                         TReadCase{"1e5000", std::nullopt}));

struct TFormatCase {
  long double Value;
  int Decimals;  // below 0 for the general format
  const char* Text;
};

class FormatTest : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatTest, WritesWithACommaAsTheSeparator) {
  const TFormatCase& c = GetParam();
  // A negative Decimals selects the general format; any other value is the count of fixed
  // decimals.
  const QString text = c.Decimals < 0 ? FormatGeneral(c.Value, u',') : FormatFixed(c.Value, c.Decimals, u',');
  EXPECT_EQ(text.toStdString(), c.Text) << static_cast<double>(c.Value) << " with " << c.Decimals;
}

// The general form keeps 15 significant digits, so 1/3 gives fifteen threes and 0.1+0.2 gives
// "0,3". It writes an exponent of at least three digits from 1e15 upward; 999999999999999 stays
// plain, but 999999999999999.5 rounds up to "1E015". Negative zero is written as "0".
INSTANTIATE_TEST_SUITE_P(
    General, FormatTest,
    testing::Values(TFormatCase{0.00001L, -1, "1E-005"}, TFormatCase{1e20L, -1, "1E020"},
                    TFormatCase{123456.5L, -1, "123456,5"}, TFormatCase{0.0001L, -1, "0,0001"},
                    TFormatCase{1e15L, -1, "1E015"}, TFormatCase{999999999999999.0L, -1, "999999999999999"},
                    TFormatCase{999999999999999.5L, -1, "1E015"}, TFormatCase{0.0L, -1, "0"},
                    TFormatCase{-0.0L, -1, "0"}, TFormatCase{-2.5L, -1, "-2,5"},
                    TFormatCase{1.0L / 3, -1, "0,333333333333333"}, TFormatCase{2.5e20L, -1, "2,5E020"},
                    TFormatCase{-1.5e-300L, -1, "-1,5E-300"}, TFormatCase{1e4000L, -1, "1E4000"},
                    TFormatCase{2500.0L / 0.0254L, -1, "98425,1968503937"},
                    TFormatCase{0.1L + 0.2L, -1, "0,3"},
                    // Half away from zero on the decimal digits, not on the binary neighbour below.
                    TFormatCase{1.234567890123455L, -1, "1,23456789012346"}));

INSTANTIATE_TEST_SUITE_P(Fixed, FormatTest,
                         testing::Values(TFormatCase{2.5L, 0, "3"}, TFormatCase{-2.5L, 0, "-3"},
                                         TFormatCase{0.5L, 0, "1"}, TFormatCase{0.4L, 0, "0"},
                                         TFormatCase{2500.0L / 0.0254L, 2, "98425,20"},
                                         TFormatCase{1.005L, 2, "1,01"}, TFormatCase{-1.005L, 2, "-1,01"},
                                         TFormatCase{0.05L, 1, "0,1"}, TFormatCase{0.0L, 2, "0,00"},
                                         TFormatCase{-0.001L, 2, "0,00"},
                                         TFormatCase{12.345L, 12, "12,345000000000"},
                                         TFormatCase{9.9999L, 3, "10,000"},
                                         TFormatCase{123456789012345678.0L, 0, "123456789012345678"},
                                         TFormatCase{1e20L, 0, "1E20"}, TFormatCase{1e20L, 2, "1E20"},
                                         TFormatCase{1e20L, 4, "1E0020"}, TFormatCase{1e20L, 6, "1E20"},
                                         TFormatCase{-1.5e18L, 3, "-1,5E018"},
                                         TFormatCase{1234567890123456789e3L, 1, "1,23456789012345679E21"}));

TEST(FloatTextTest, GeneralFormatWithAOneDigitExponentAndAPoint) {
  // The third argument allows a one-digit exponent, giving "1E-5" where the default writes
  // "1E-005".
  EXPECT_EQ(FormatGeneral(0.00001L, u'.', 1), "1E-5");
  EXPECT_EQ(FormatGeneral(2.5e20L, u'.', 1), "2.5E20");
  EXPECT_EQ(FormatGeneral(26.85L, u'.', 1), "26.85");
}

}  // namespace
