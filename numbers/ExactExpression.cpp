#include "numbers/ExactExpression.h"

#include <cstdint>

#include "engine/Chars.h"
#include "engine/OperatorText.h"

namespace {

// Numbers beyond this size in bits, numerator or denominator, are left to extended precision: no unit
// needs them, and they would cost time on every keystroke.
constexpr long SizeBound = 4096;
// Deeper nesting is left to the engine, which has its own limit.
constexpr int DepthBound = 200;
// The engine's floating point ends at about 2^1024; beyond it the engine reports an overflow.
constexpr long MagnitudeBound = 1024;

long Bits(const mpz_class& value) {
  return static_cast<long>(mpz_sizeinbase(value.get_mpz_t(), 2));
}

bool WithinBounds(const mpq_class& value) {
  const long numerator = Bits(value.get_num());
  const long denominator = Bits(value.get_den());
  return numerator <= SizeBound && denominator <= SizeBound && numerator - denominator <= MagnitudeBound;
}

// A value with the kind the engine gives it: Integer operands combine as integers (DIV and MOD take only
// them), everything else is Float.
struct TExact {
  mpq_class Value;
  bool Integer = false;
};

// Each step gives false where the text leaves what is read exactly; the engine then reads it.
class TExactParser {
 public:
  TExactParser(std::string_view text, const TExactX* x) : Text(text.substr(0, text.find('\0'))), X(x) {}

  std::optional<mpq_class> Parse() {
    TExact result;
    if (!Binary(RelationLevel, result) || Pos != Text.size()) return std::nullopt;
    return std::move(result.Value);
  }

 private:
  char Current() const { return Pos < Text.size() ? Text[Pos] : '\0'; }
  void SkipBlanks() {
    while (IsBlank(Current())) ++Pos;
  }

  // The levels as the engine parses them: left to right within a level, the right operand one level
  // tighter.
  bool Binary(std::uint8_t minLevel, TExact& left) {
    if (++Depth > DepthBound) return false;
    SkipBlanks();
    if (!Factor(left)) return false;
    for (;;) {
      SkipBlanks();
      const char c = Current();
      if (c == '\0' || c == ')' || c == ',') break;
      const TOperatorAt found = OperatorAt(Text.substr(Pos));
      if (found.Length == 0) break;
      const std::uint8_t level = BinaryLevels[found.Operator];
      if (level < minLevel || level == 0) break;
      Pos += found.Length;
      TExact right;
      if (!Binary(static_cast<std::uint8_t>(level + 1), right) || !Combine(found.Operator, left, right))
        return false;
    }
    --Depth;
    return true;
  }

  bool Factor(TExact& factor) {
    SkipBlanks();
    const char c = Current();
    if (IsDigit(c)) return Number(factor);
    if (const TOperatorAt found = OperatorAt(Text.substr(Pos)); found.Length != 0) {
      if (found.Operator != opPlus && found.Operator != opMinus) return false;
      Pos += found.Length;
      if (++Depth > DepthBound || !Factor(factor)) return false;
      --Depth;
      if (found.Operator == opMinus) factor.Value = -factor.Value;
      return true;
    }
    if (c == '(') {
      ++Pos;
      if (!Binary(RelationLevel, factor) || Current() != ')') return false;
      ++Pos;
      return true;
    }
    if (c == '$') return Hex(factor);
    if (IsLetter(c)) return Variable(factor);
    return false;
  }

  // The name X, when the text is a formula; any other name has no exact value.
  bool Variable(TExact& factor) {
    const std::size_t start = Pos;
    while (IsIdentifierChar(Current())) ++Pos;
    if (X == nullptr || Pos - start != 1 || AsciiUpper(Text[start]) != 'X') return false;
    factor.Value = X->Value;
    factor.Integer = X->Integer;
    return true;
  }

  // digits [ "." [digits] ] [ ("E" | "e") ["-"] digits ], the decimal value it means
  bool Number(TExact& number) {
    std::string digits;
    long scale = 0;
    for (; IsDigit(Current()); ++Pos) digits += Current();
    bool integer = true;
    if (Current() == '.') {
      integer = false;
      for (++Pos; IsDigit(Current()); ++Pos, --scale) digits += Current();
    }
    if (Current() == 'E' || Current() == 'e') {
      integer = false;
      ++Pos;
      const bool negative = Current() == '-';
      if (negative) ++Pos;
      long exponent = 0;
      for (; IsDigit(Current()); ++Pos) {
        exponent = exponent * 10 + (Current() - '0');
        if (exponent > SizeBound) return false;
      }
      scale += negative ? -exponent : exponent;
    }
    if (std::labs(scale) > SizeBound) return false;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(scale)));
    const mpz_class mantissa(digits, 10);
    number.Value = scale >= 0 ? mpq_class(mantissa * power) : mpq_class(mantissa, power);
    number.Value.canonicalize();
    number.Integer = integer;
    return WithinBounds(number.Value);
  }

  // "$" and at most eight significant hex digits: 32 bits, the upper half of them negative.
  bool Hex(TExact& number) {
    std::uint32_t bits = 0;
    for (++Pos; IsHexDigit(Current()); ++Pos)
      bits = (bits << 4) | static_cast<std::uint32_t>(HexDigitValue(Current()));
    number.Value = static_cast<std::int32_t>(bits);
    number.Integer = true;
    return true;
  }

  static bool Combine(TOperator op, TExact& left, const TExact& right) {
    switch (op) {
      case opPlus:
        left.Value += right.Value;
        break;
      case opMinus:
        left.Value -= right.Value;
        break;
      case opMult:
        left.Value *= right.Value;
        break;
      case opDivide:
        if (right.Value == 0) return false;
        left.Value /= right.Value;
        left.Integer = false;
        return WithinBounds(left.Value);
      case opDiv:
      case opMod: {
        if (!left.Integer || !right.Integer || right.Value == 0) return false;
        mpz_class quotient;
        mpz_class remainder;
        mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), left.Value.get_num().get_mpz_t(),
                    right.Value.get_num().get_mpz_t());
        left.Value = op == opDiv ? quotient : remainder;
        return true;
      }
      case opExp:
        return Power(left, right);
      default:
        return false;
    }
    left.Integer = left.Integer && right.Integer;
    return WithinBounds(left.Value);
  }

  // A whole power of a positive number; the engine refuses the others or gives no rational.
  static bool Power(TExact& base, const TExact& exponent) {
    base.Integer = false;
    if (base.Value <= 0 || exponent.Value.get_den() != 1) return false;
    const mpz_class& power = exponent.Value.get_num();
    const mpz_class magnitude = abs(power);
    const long size = std::max(Bits(base.Value.get_num()), Bits(base.Value.get_den()));
    if (magnitude > SizeBound || size * magnitude.get_si() > SizeBound) return false;
    const unsigned long times = magnitude.get_ui();
    mpz_class numerator;
    mpz_class denominator;
    mpz_pow_ui(numerator.get_mpz_t(), base.Value.get_num().get_mpz_t(), times);
    mpz_pow_ui(denominator.get_mpz_t(), base.Value.get_den().get_mpz_t(), times);
    base.Value = power >= 0 ? mpq_class(numerator, denominator) : mpq_class(denominator, numerator);
    return WithinBounds(base.Value);
  }

  std::string_view Text;
  const TExactX* const X;
  std::size_t Pos = 0;
  int Depth = 0;
};

}  // namespace

std::optional<mpq_class> ExactValue(std::string_view text) {
  return TExactParser(text, nullptr).Parse();
}

std::optional<mpq_class> ExactValue(std::string_view formula, const TExactX& x) {
  return TExactParser(formula, &x).Parse();
}
