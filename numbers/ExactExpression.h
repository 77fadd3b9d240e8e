// The exact value of an expression whose every part is a rational number: number literals, + - * /, whole
// powers, DIV and MOD, signs and parentheses. The engine reads such an expression in floating point; this
// reads it as the rational number the text means, 0.1 as one tenth and 100000*100000 as 10^10.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

// Nothing when the text has any other part, when the engine would raise an error reading it (a division
// by zero, a power of a number that is not positive) or when its numbers pass a bound on their size, and
// then the engine's own value stands. The text is one that the engine builds, or the same expression with
// numbers written beyond the engine's limits: it is not checked again.
std::optional<mpq_class> ExactValue(std::string_view text);

// The value that X stands for in a formula, and whether it is an Integer, which DIV and MOD take.
struct TExactX {
  const mpq_class& Value;
  bool Integer;
};
// The same for a formula in which every X or x that stands as a name of its own is the value of x.
std::optional<mpq_class> ExactValue(std::string_view formula, const TExactX& x);
