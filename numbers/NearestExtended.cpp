#include "numbers/NearestExtended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

long Bits(const mpz_class& value) {
  return static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

}  // namespace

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
  // Below the normal range fewer bits are kept: the last one weighs no less than the smallest subnormal,
  // so that the value is rounded here once and not again by ldexp.
  using TLimits = std::numeric_limits<long double>;
  const long lowest = TLimits::min_exponent - TLimits::digits;
  const long dropped = std::max(Bits(quotient) - 64, lowest + shift);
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
