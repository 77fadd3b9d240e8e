#include "numbers/ExactNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

long Bits(const mpz_class& value) {
  return static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

// A number text of std::to_chars or printf ("1.5e+20", "-2e-05") as the engine writes a literal: "E", no
// "+", no leading zeros in the exponent ("1.5E20", "-2E-5").
std::string AsLiteral(std::string_view text) {
  const std::size_t e = text.find('e');
  std::string literal(text.substr(0, e));
  if (e == std::string_view::npos) return literal;
  std::string_view exponent = text.substr(e + 1);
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

long double Approximated(const mpq_class& value) {
  if (value == 0) return 0;
  const mpz_class numerator = abs(value.get_num());
  const mpz_class& denominator = value.get_den();
  // A quotient of at least 66 bits: 64 for the significand, one to round by and one for the rest.
  const long shift = 66 - (Bits(numerator) - Bits(denominator));
  mpz_class quotient;
  mpz_class remainder;
  if (shift >= 0)
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(),
                mpz_class(numerator << static_cast<mp_bitcnt_t>(shift)).get_mpz_t(), denominator.get_mpz_t());
  else
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                mpz_class(denominator << static_cast<mp_bitcnt_t>(-shift)).get_mpz_t());
  const long dropped = Bits(quotient) - 64;
  const mpz_class kept = quotient >> static_cast<mp_bitcnt_t>(dropped);
  const bool half = mpz_tstbit(quotient.get_mpz_t(), static_cast<mp_bitcnt_t>(dropped - 1)) != 0;
  const bool rest =
      remainder != 0 || mpz_scan1(quotient.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(dropped - 1);
  // Two halves: unsigned long, GMP's word for get_ui, has 32 bits on Windows.
  const mpz_class high = kept >> 32;
  const mpz_class low = kept - (high << 32);
  std::uint64_t significand = (std::uint64_t{high.get_ui()} << 32) | low.get_ui();
  long exponent = dropped - shift;
  if (half && (rest || (significand & 1) != 0) && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  const long double magnitude = std::ldexp(static_cast<long double>(significand), static_cast<int>(exponent));
  return value < 0 ? -magnitude : magnitude;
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
  for (;;) {
    const long scale = count - exponent;
    mpz_class power;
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
  const int length = std::snprintf(text, sizeof text, "%.16Le", value);
  return AsLiteral(std::string_view(text, static_cast<std::size_t>(length)));
}
