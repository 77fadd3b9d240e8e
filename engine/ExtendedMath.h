// Extended-precision results brought back to the engine's kinds. Faults that the floating-point unit
// would flag are raised as the engine's arithmetic errors; no floating-point trap is ever enabled.
#pragma once

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits >= 64, "the math functions need extended precision");

// Rounded to a double: NaN is an invalid operation, a value beyond the double range an overflow, and a
// value too small for a double becomes a denormal or 0 without error.
double ToDouble(long double value);

// The low 32 bits of a whole number taken as a signed 64-bit integer; outside that range (or NaN) an
// invalid operation.
std::int32_t LowInteger(long double whole);
