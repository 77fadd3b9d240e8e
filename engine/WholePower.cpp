/*
 * Gives a power with a whole exponent without the logarithm, or nothing. ExactPower multiplies the
 * power out when bit counts prove that no product rounds. Otherwise, for the exponent 2,
 * RoundedSquare uses the exact error of the square to show that the square is far enough from a
 * midpoint.
 */
#include "engine/WholePower.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

constexpr int MantissaBits = 53;
constexpr int PowerExponentLimit = 64;

bool WithinLimits(int binaryExponent) {
  return binaryExponent > -PowerExponentLimit && binaryExponent <= PowerExponentLimit;
}

std::optional<double> ExactPower(double base, int count) {
  // base = fraction * 2^binaryExponent with the fraction in [0.5, 1): the power lies in
  // [2^(count * (binaryExponent - 1)), 2^(count * binaryExponent)).
  int binaryExponent = 0;
  const double fraction = std::frexp(base, &binaryExponent);
  // For 1.5 = 0.75 * 2^1, the mantissa is 3 * 2^51, which has 51 trailing zeros and 2 significant
  // bits. With count 3 the bits total 6 and the range is 2^0 to 2^3, so the product 3.375 is
  // exact.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, MantissaBits));
  const int significantBits = MantissaBits - std::countr_zero(mantissa);
  if (count * significantBits > MantissaBits || count * (binaryExponent - 1) < -PowerExponentLimit ||
      count * binaryExponent > PowerExponentLimit)
    return std::nullopt;
  // Every partial product has fewer significant bits than the power and lies in its range: none rounds.
  double power = 1;
  for (int i = 0; i < count; ++i) power *= base;
  return power;
}

std::optional<double> RoundedSquare(double base) {
  const double square = base * base;
  if (!std::isfinite(square) || square == 0) return std::nullopt;
  // fma rounds only once, so it returns the exact remainder of the square.
  const double error = std::fma(base, base, -square);  // exact: base^2 = square + error
  int binaryExponent = 0;
  std::frexp(square, &binaryExponent);
  if (!WithinLimits(binaryExponent)) return std::nullopt;
  // |ln square| < |binaryExponent| + 1
  const double margin = std::ldexp(square, -63) * (3.0 * (std::abs(binaryExponent) + 1) + 3);
  const double neighbour = std::nextafter(square, error >= 0 ? std::numeric_limits<double>::infinity() : 0.0);
  // Half the gap toward the true square, minus the error, is how far the true square lies from
  // that midpoint.
  const double toMidpoint = std::fabs(neighbour - square) / 2 - std::fabs(error);
  if (toMidpoint <= margin) return std::nullopt;
  return square;
}

}  // namespace

std::optional<double> WholePower(double base, double exponent) {
  // Written as !(base > 0), the check also refuses NaN; the exponent must be a whole number from 0
  // to 53.
  if (!(base > 0) || !std::isfinite(base) || !(exponent >= 0 && exponent <= MantissaBits) ||
      exponent != std::trunc(exponent))
    return std::nullopt;
  const int count = static_cast<int>(exponent);
  if (const std::optional<double> exact = ExactPower(base, count)) return exact;
  if (count == 2) return RoundedSquare(base);
  return std::nullopt;
}
