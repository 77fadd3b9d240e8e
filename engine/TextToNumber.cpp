/*
 * Reads texts as numbers with TScanner, a cursor that first checks the syntax. TextToFloat passes
 * the unsigned part to std::from_chars and applies the sign itself. When from_chars reports a
 * value out of range, Magnitude tells overflow from underflow. TextToInteger builds the value in
 * 64 bits and checks it against a limit chosen by base and sign. It then wraps the value to 32
 * bits.
 */
#include "engine/TextToNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "engine/Chars.h"

namespace {

// A cursor over a text that only moves forward.
struct TScanner {
  std::string_view Text;
  std::size_t Pos = 0;

  bool AtEnd() const { return Pos == Text.size(); }
  char Current() const { return AtEnd() ? '\0' : Text[Pos]; }
  bool Take(char c) {
    if (Current() != c) return false;
    ++Pos;
    return true;
  }
  bool TakeText(std::string_view word) {
    // substr stops at the end of the text, so a word longer than the rest simply fails to match.
    if (Text.substr(Pos, word.size()) != word) return false;
    Pos += word.size();
    return true;
  }
  void SkipSpaces() {
    while (Take(' ')) {
    }
  }
  // Takes a leading sign; true when it is a minus.
  bool TakeSign() { return !Take('+') && Take('-'); }
  std::size_t TakeDigits() {
    const std::size_t start = Pos;
    while (IsDigit(Current())) ++Pos;
    return Pos - start;
  }
};

// Decimal exponent of the leading significant digit of a checked number text, enough to tell a value
// beyond the double range from one too small for it.
long long Magnitude(std::string_view number) {
  // Exponent digits stop being added once the value passes a million, so a huge exponent cannot
  // overflow while keeping its sign and size.
  constexpr long long limit = 1'000'000;
  long long magnitude = 0;
  bool significant = false;
  bool inFraction = false;
  std::size_t pos = 0;
  // Counts integer digits from the first significant one and subtracts fraction zeros before it:
  // "12.5" gives 2, "0.0012" gives -2. The exponent is then added: "12.5e400" gives 402, which is
  // over 0 and so too large.
  for (; pos < number.size() && number[pos] != 'e' && number[pos] != 'E'; ++pos) {
    const char c = number[pos];
    if (c == '.') {
      inFraction = true;
    } else if (significant || c != '0') {
      significant = true;
      if (!inFraction) ++magnitude;
    } else if (inFraction) {
      --magnitude;
    }
  }
  if (pos == number.size()) return magnitude;
  TScanner exponent{number, pos + 1};
  const bool negative = exponent.TakeSign();
  long long value = 0;
  for (; !exponent.AtEnd() && value < limit; ++exponent.Pos) value = value * 10 + (exponent.Current() - '0');
  return magnitude + (negative ? -value : value);
}

}  // namespace

std::optional<double> TextToFloat(std::string_view text) {
  TScanner scan{text};
  scan.SkipSpaces();
  const bool negative = scan.TakeSign();
  const std::size_t start = scan.Pos;
  // A digit is needed before any point, so ".5" is refused and "5." is read.
  if (scan.TakeDigits() == 0) return std::nullopt;
  if (scan.Take('.')) scan.TakeDigits();
  if (scan.Take('e') || scan.Take('E')) {
    scan.TakeSign();
    if (scan.TakeDigits() == 0) return std::nullopt;
  }
  if (!scan.AtEnd()) return std::nullopt;

  // The sign and spaces are left out because std::from_chars takes no leading "+".
  const std::string_view number = text.substr(start);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large gives no value; too small gives zero, which is then signed like any value.
    if (Magnitude(number) > 0) return std::nullopt;
    value = 0.0;
  } else if (error != std::errc() || end != number.data() + number.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<std::int32_t> TextToInteger(std::string_view text) {
  TScanner scan{text};
  scan.SkipSpaces();
  const bool negative = scan.TakeSign();
  // "0x" is tried before "x" and "X". A sign or prefix with nothing after it is refused two lines
  // below.
  const bool hex =
      scan.TakeText("0x") || scan.TakeText("0X") || scan.Take('$') || scan.Take('x') || scan.Take('X');
  // A negative decimal may reach 2147483648 so that the lowest int32 reads; hexadecimal may use
  // all 32 bits.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : negative ? 2147483648u : 2147483647u;
  if (scan.AtEnd()) return std::nullopt;
  std::uint64_t value = 0;
  for (; !scan.AtEnd(); ++scan.Pos) {
    const int digit = hex                       ? HexDigitValue(scan.Current())
                      : IsDigit(scan.Current()) ? scan.Current() - '0'
                                                : -1;
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16u : 10u) + static_cast<std::uint64_t>(digit);
    // Checking after every digit keeps the value below sixteen times the limit, well inside 64
    // bits.
    if (value > limit) return std::nullopt;
  }
  // Two's complement: hexadecimal values from 80000000 upward and the sign both wrap.
  const auto magnitude = static_cast<std::uint32_t>(value);
  // "$FFFFFFFF" gives -1; "-2147483648" gives 0x80000000, whose negation is again 0x80000000, the
  // lowest int32.
  return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}
