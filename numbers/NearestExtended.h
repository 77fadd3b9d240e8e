// The extended-precision value nearest to an exact rational one, for reading number texts and for exact
// results alike.
#pragma once

#include <gmpxx.h>

// The nearest extended-precision value: infinite beyond the range, rounded to half-even once, also below
// the normal range.
long double Approximated(const mpq_class& value);
