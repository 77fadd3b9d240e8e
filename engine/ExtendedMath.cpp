#include "engine/ExtendedMath.h"

#include <cmath>

#include "engine/ExpEval.h"

double ToDouble(long double value) {
  // Halfway between the largest double and 2^1024; from there on rounding to a double overflows.
  constexpr long double overflowThreshold = 0x1p1024L - 0x1p970L;
  if (std::isnan(value)) throw EInvalidOp();
  if (std::fabs(value) >= overflowThreshold) throw EOverflow();
  return static_cast<double>(value);
}

std::int32_t LowInteger(long double whole) {
  constexpr long double int64Limit = 0x1p63L;
  if (!(whole >= -int64Limit && whole < int64Limit)) throw EInvalidOp();
  const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(whole));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}
