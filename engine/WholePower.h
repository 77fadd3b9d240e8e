// Powers with a whole exponent that are doubles of moderate size, worked out exactly.
#pragma once

#include <optional>

// base^exponent for a positive base, a whole exponent from 0 to 53 and a power of at most 53 significant
// bits between 2^-64 and 2^64: that double, multiplied out exactly; none for any other operands.
//
// The engine's powers are e^(exponent ln base) in extended precision, rounded to a double. For such a
// power the logarithm and the exponential are each within a few units of the 64-bit mantissa's last place,
// so their result lies within 2^-56 of the power, relatively, when |ln power| is at most 45, and rounds to
// the double that the power is. This gives the same double without the two transcendental functions,
// which cost some ten times as much as the products.
std::optional<double> ExactWholePower(double base, double exponent);
