// Powers, by POWER and by "^": whole powers that are multiplied out read as the same doubles as the
// logarithm in extended precision gives every other power.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "TestNodes.h"

namespace {

// e^(exponent ln base) in extended precision, rounded to a double: what every power read before whole
// powers were multiplied out.
double ByLogarithm(double base, double exponent) {
  return static_cast<double>(
      std::exp(static_cast<long double>(exponent) * std::log(static_cast<long double>(base))));
}

std::string Written(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  // Beyond the Integer range a whole number is written as a float literal.
  return std::string(text, written.ptr) + (value > 2147483647 ? "." : "");
}

// Whole numbers, halves down to 64ths, and the values around the limits of significant bits and range.
std::vector<double> Bases() {
  std::vector<double> bases;
  for (int whole = 1; whole <= 300; ++whole) bases.push_back(whole);
  for (int denominator = 2; denominator <= 64; denominator *= 2)
    for (int numerator = 1; numerator < 200; numerator += 2) bases.push_back(double(numerator) / denominator);
  for (double base : {0.1, 1.1, 65535.0, 65536.0, 65537.0, 4294967296.0, 8589934591.0, 1.0 / 65536})
    bases.push_back(base);
  return bases;
}

TEST(Power, WholePowersReadAsTheLogarithmGivesThem) {
  const std::vector<double> exponents = {0,  1,  2,  3,  4,  5,  7,  8,  10, 12, 16,
                                         17, 26, 27, 32, 52, 53, 54, 64, -1, -2, 0.5};
  for (const double base : Bases()) {
    for (const double exponent : exponents) {
      const std::string operands = Written(base) + ", " + Written(exponent);
      SCOPED_TRACE(operands);
      const double expected = ByLogarithm(base, exponent);
      if (!std::isfinite(expected) || std::fabs(expected) > 1e300 ||
          (expected != 0 && std::fabs(expected) < 1e-300))
        continue;
      EXPECT_EQ(CreateExpression("POWER(" + operands + ")")->AsFloat(), expected);
      EXPECT_EQ(CreateExpression(Written(base) + " ^ (" + Written(exponent) + ")")->AsFloat(), expected);
    }
  }
}

// Squares of bases with all 53 bits significant, as roots and unit factors have them, among them the ones
// whose square lies near the midpoint between two doubles, where only the logarithm's answer counts.
TEST(Power, SquaresReadAsTheLogarithmGivesThem) {
  std::vector<std::string> bases;
  for (int whole = 1; whole <= 2000; ++whole) {
    bases.push_back("SQRT(" + std::to_string(whole) + ")");
    for (const double factor : {0.0254, 0.3048, 1.609344, 0.45359237, 1e-9})
      bases.push_back(Written(whole * factor));
  }
  for (const std::string& baseText : bases) {
    SCOPED_TRACE(baseText);
    const double base = CreateExpression(baseText)->AsFloat();
    for (const double exponent : {2.0, 3.0}) {
      const double expected = ByLogarithm(base, exponent);
      const std::string exponentText = exponent == 2 ? "2" : "3";
      EXPECT_EQ(CreateExpression("POWER(" + baseText + ", " + exponentText + ")")->AsFloat(), expected);
      EXPECT_EQ(CreateExpression(baseText + " ^ " + exponentText)->AsFloat(), expected);
    }
  }
}

}  // namespace
