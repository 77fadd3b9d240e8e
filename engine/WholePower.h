// Powers with a whole exponent worked out without the logarithm, where that gives the same double.
#pragma once

#include <optional>

// The engine's powers are e^(exponent ln base) in extended precision, rounded to a double. The logarithm
// and the exponential are each within a unit or two of the 64-bit mantissa's last place, so for a power
// between 2^-64 and 2^64 that result lies within (3 |ln power| + 3) * 2^-63 of the true power, relatively,
// and rounds to the same double as the true power wherever that is at least as far from the midpoint
// between two doubles. Two cases are worked out this way, each a fraction of the cost of the two
// transcendental functions:
// - a whole exponent from 0 to 53 that takes a base of few significant bits to a power of at most 53: the
//   power is a double, multiplied out exactly (POWER(2, 10), 1.5^3);
// - the exponent 2: the square rounded once, with its exact error, which tells how far the true square
//   lies from the midpoint (SQRT(2)^2, 0.3048^2).
// None for a base that is not positive and finite, for any other exponent, and where the margin is too
// small to tell.
std::optional<double> WholePower(double base, double exponent);
