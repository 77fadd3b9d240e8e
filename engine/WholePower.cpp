#include "engine/WholePower.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

constexpr int MantissaBits = 53;
constexpr int PowerExponentLimit = 64;

}  // namespace

std::optional<double> ExactWholePower(double base, double exponent) {
  if (!(base > 0) || !std::isfinite(base) || !(exponent >= 0 && exponent <= MantissaBits) ||
      exponent != std::trunc(exponent))
    return std::nullopt;
  const int count = static_cast<int>(exponent);
  // base = fraction * 2^binaryExponent with the fraction in [0.5, 1): the power lies in
  // [2^(count * (binaryExponent - 1)), 2^(count * binaryExponent)).
  int binaryExponent = 0;
  const double fraction = std::frexp(base, &binaryExponent);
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
