// Expressions read as the rational numbers they mean, where every part of them is rational, and left to
// the engine otherwise; the digits of exact numbers and the texts a formula's placeholder takes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/ExpEval.h"
#include "numbers/ExactExpression.h"
#include "numbers/ExactNumber.h"

namespace {

struct TExactCase {
  const char* Expression;
  const char* Exact;  // the rational, "p/q", or nullptr when the engine's value stands
};

class ExactValueTest : public testing::TestWithParam<TExactCase> {};

TEST_P(ExactValueTest, ReadsTheRationalOrLeavesItToTheEngine) {
  const TExactCase& c = GetParam();
  const std::optional<mpq_class> value = ExactValue(c.Expression);
  if (!c.Exact) {
    EXPECT_FALSE(value) << value->get_str();
    return;
  }
  ASSERT_TRUE(value);
  EXPECT_EQ(value->get_str(), c.Exact);
}

INSTANTIATE_TEST_SUITE_P(
    Rational, ExactValueTest,
    testing::Values(TExactCase{"0.1", "1/10"}, TExactCase{"1000/3600", "5/18"}, TExactCase{"1E-3", "1/1000"},
                    TExactCase{"12.", "12"}, TExactCase{"2.5e2", "250"},
                    // Integers keep their true value where the engine's wrap.
                    TExactCase{"100000*100000", "10000000000"}, TExactCase{"-$80000000", "2147483648"},
                    TExactCase{"$FFFFFFFF", "-1"}, TExactCase{"7 DIV 2", "3"}, TExactCase{"-7 MOD 2", "-1"},
                    TExactCase{"7 di 2", "3"}, TExactCase{"2^10", "1024"}, TExactCase{"2^-2", "1/4"},
                    TExactCase{"1024^0.5", nullptr},
                    // The engine's grouping: unary signs bind tightest, powers group to the left.
                    TExactCase{"2^3^2", "64"}, TExactCase{"8-2-1", "5"}, TExactCase{"--3", "3"},
                    TExactCase{"(1+2)*3", "9"}, TExactCase{"1+2*3", "7"}, TExactCase{"\t2 * ( 3 )", "6"},
                    TExactCase{"(X)", nullptr}, TExactCase{"(-1/3)*3", "-1"}));

INSTANTIATE_TEST_SUITE_P(LeftToTheEngine, ExactValueTest,
                         testing::Values(TExactCase{"PI", nullptr}, TExactCase{"SQRT(4)", nullptr},
                                         TExactCase{"'5'", nullptr}, TExactCase{"TRUE", nullptr},
                                         TExactCase{"1<2", nullptr}, TExactCase{"NOT 1", nullptr},
                                         TExactCase{"1 AND 3", nullptr}, TExactCase{"1 SHL 40", nullptr},
                                         // The engine raises these, with its own messages.
                                         TExactCase{"1/0", nullptr}, TExactCase{"0^2", nullptr},
                                         TExactCase{"(-2)^2", nullptr}, TExactCase{"-2^2", nullptr},
                                         TExactCase{"7 DIV 0", nullptr}, TExactCase{"7.5 DIV 2", nullptr},
                                         TExactCase{"1E300*1E300", nullptr}, TExactCase{"10^400", nullptr},
                                         TExactCase{"1+", nullptr}, TExactCase{"1 2", nullptr},
                                         TExactCase{"1,2", nullptr}));

// Random expressions of numbers, operators and parentheses: where the reading is exact and the engine
// computes a finite number without wrapping an Integer, the two agree to the engine's precision.
TEST(ExactValueTest, AgreesWithTheEngine) {
  std::mt19937 random(18);
  const char* const parts[] = {"1", "7", "0.1", "2.5", "3E2", "1E-3", "100000", "+", "-", "*",
                               "/", "^", "DIV", "MOD", "(",   ")",    "-",      "2", "0"};
  int agreed = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 9);
    for (int j = 0; j < length; ++j) text += std::string(parts[random() % std::size(parts)]) + " ";
    const std::optional<mpq_class> exact = ExactValue(text);
    IValueRef value;
    try {
      value = CreateExpression(text);
    } catch (const std::exception&) {
      continue;  // texts the engine does not build never reach the exact reading
    }
    const std::uint64_t wraps = IntegerWraps();
    double engine = std::numeric_limits<double>::quiet_NaN();
    try {
      engine = value->AsFloat();
    } catch (const std::exception&) {
      EXPECT_FALSE(exact && IntegerWraps() == wraps) << text;
      continue;
    }
    if (!exact || IntegerWraps() != wraps || !std::isfinite(engine)) continue;
    SCOPED_TRACE(text);
    EXPECT_NEAR(static_cast<double>(Approximated(*exact)), engine, 1e-13 * std::max(1.0, std::fabs(engine)));
    ++agreed;
  }
  EXPECT_GT(agreed, 1000);
}

TEST(ExactNumberTest, RoundsToTheNearestExtendedValue) {
  EXPECT_EQ(Approximated(mpq_class(1, 3)), 1.0L / 3);
  EXPECT_EQ(Approximated(mpq_class(-1, 10)), -0.1L);
  EXPECT_EQ(Approximated(mpq_class("123456789012345678901234567890")), 123456789012345678901234567890.0L);
  EXPECT_EQ(Approximated(mpq_class(0)), 0.0L);
}

TEST(ExactNumberTest, CutsDigitsOff) {
  const TDecimalDigits third = TruncatedDigits(mpq_class(2, 3), 5);
  EXPECT_EQ(third.Digits, "66666");
  EXPECT_EQ(third.Exponent, 0);
  const TDecimalDigits large = TruncatedDigits(mpq_class(-1000), 5);
  EXPECT_TRUE(large.Negative);
  EXPECT_EQ(large.Digits, "1");
  EXPECT_EQ(large.Exponent, 4);
  EXPECT_EQ(TruncatedDigits(mpq_class(999, 1000), 2).Digits, "99");
}

TEST(ExactNumberTest, WritesPlaceholderTexts) {
  EXPECT_EQ(ExactText(mpq_class(-1, 3), false), "(-1/3)");
  EXPECT_EQ(ExactText(mpq_class(300), true), "300");
  EXPECT_EQ(ExactText(mpq_class(300), false), "(300/1)");
  EXPECT_EQ(ExactText(mpq_class("10000000000"), true), "(10000000000/1)");
  EXPECT_EQ(EngineText(300, true), "300");
  EXPECT_EQ(EngineText(300, false), "3E2");
  EXPECT_EQ(EngineText(1e10L, true), "1E10");
  EXPECT_EQ(EngineText(1.0L / 3, false), "3.333333333333333E-1");
  EXPECT_EQ(EngineText(-2.5e-20L, false), "-2.5E-20");
  // Beyond a double the text keeps its size, and the engine refuses it as an overflow.
  EXPECT_EQ(EngineText(1e400L, false), "1.0000000000000000E400");
}

}  // namespace
