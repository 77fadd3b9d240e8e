// Exact rational numbers beside the engine's floating point: their nearest extended value, their digits
// for showing, and their texts for a formula's placeholder.
#pragma once

#include <gmpxx.h>

#include <string>

#include "numbers/NearestExtended.h"
#include "numbers/NumberFormat.h"

// Whether the value is a whole number that an Integer of the engine holds.
bool FitsInteger(const mpq_class& value);

// The first `count` significant digits, cut off, not rounded: rounding them half away from zero at any
// earlier digit rounds the value itself.
TDecimalDigits TruncatedDigits(const mpq_class& value, int count);

// The value as an expression that ExactValue reads back exactly and that stands where a number can:
// "(-1/3)". When `wholeAsInteger`, a whole number that an Integer holds is written as one: "300".
std::string ExactText(const mpq_class& value, bool wholeAsInteger);

// The value as a number literal of the engine, with every digit that its double keeps:
// "3.333333333333333E-1". When `wholeAsInteger`, a whole number that an Integer holds is written as one. A
// value beyond the range of a double keeps its size, so that the engine refuses it as an overflow.
std::string EngineText(long double value, bool wholeAsInteger);
