/*
 * Turns exact rationals and extended values into the texts and digits the program needs: a check
 * that a whole number fits a 32-bit Integer, truncated significant digits, a fraction text for
 * formulas, and an engine number literal. EngineText applies the same Integer bound as
 * FitsInteger, but to the rounded double, and passes scientific texts through AsLiteral.
 */
#include "numbers/ExactNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// A number text of std::to_chars or printf ("1.5e+20", "-2e-05") as the engine writes a literal: "E", no
// "+", no leading zeros in the exponent ("1.5E20", "-2E-5").
std::string AsLiteral(std::string_view text) {
  const std::size_t e = text.find('e');
  std::string literal(text.substr(0, e));
  if (e == std::string_view::npos) return literal;
  std::string_view exponent = text.substr(e + 1);
  // Example: "+05" loses its sign and then its leading zero, giving "E5"; the loop keeps one
  // digit, so "e+00" becomes "E0".
  const bool negative = exponent.front() == '-';
  if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
  while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
  return literal + (negative ? "E-" : "E") + std::string(exponent);
}

}  // namespace

bool FitsInteger(const mpq_class& value) {
  // As the engine reads it: a sign and digits, which make at most 2147483647.
  return value.get_den() == 1 && abs(value.get_num()) <= std::numeric_limits<std::int32_t>::max();
}

TDecimalDigits TruncatedDigits(const mpq_class& value, int count) {
  TDecimalDigits number;
  if (value == 0) return number;
  number.Negative = value < 0;
  const mpz_class numerator = abs(value.get_num());
  const mpz_class& denominator = value.get_den();
  // The decimal sizes give the exponent within one, which the length of the digits then settles.
  long exponent = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 10)) -
                  static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 10));
  std::string digits;
  // The estimate can be off by one, so the scaled quotient is recomputed until it has exactly
  // count digits. Example with 9/1 and count 2: sizes 1 and 1 give exponent 0; scale 2 yields
  // "900", too long, so exponent 1; scale 1 yields "90", done.
  for (;;) {
    const long scale = count - exponent;
    mpz_class power;
    // A negative scale divides by the power instead, so no fraction is ever taken.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
    const mpz_class scaled = scale >= 0 ? mpz_class(numerator * power / denominator)
                                        : mpz_class(numerator / (denominator * power));
    digits = scaled.get_str();
    if (static_cast<long>(digits.size()) > count)
      ++exponent;
    else if (static_cast<long>(digits.size()) < count)
      --exponent;
    else
      break;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  number.Digits = std::move(digits);
  number.Exponent = static_cast<int>(exponent);
  return number;
}

std::string ExactText(const mpq_class& value, bool wholeAsInteger) {
  // FitsInteger demands denominator 1, so the numerator alone is the value.
  if (wholeAsInteger && FitsInteger(value)) return value.get_num().get_str();
  return "(" + value.get_num().get_str() + "/" + value.get_den().get_str() + ")";
}

std::string EngineText(long double value, bool wholeAsInteger) {
  const double nearest = static_cast<double>(value);
  if (wholeAsInteger && std::isfinite(nearest) && std::trunc(nearest) == nearest &&
      std::fabs(nearest) <= std::numeric_limits<std::int32_t>::max())
    return std::to_string(static_cast<std::int32_t>(nearest));
  char text[64];
  if (std::isfinite(nearest)) {
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, nearest, std::chars_format::scientific);
    return AsLiteral(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
  }
  // Reached only when the double overflowed, so the long double's own exponent is written.
  const int length = std::snprintf(text, sizeof text, "%.16Le", value);
  return AsLiteral(std::string_view(text, static_cast<std::size_t>(length)));
}
