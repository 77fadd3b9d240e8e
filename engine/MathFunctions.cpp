#include <cmath>
#include <numbers>

#include "engine/ExtendedMath.h"
#include "engine/Functions.h"
#include "engine/WholePower.h"

namespace {

// The floating-point unit leaves such arguments unreduced; the functions then give 0.
constexpr long double trigLimit = 0x1p63L;

// Zero raises EZeroDivide and a negative argument raises EInvalidOp, so std::log is only reached
// with a positive x. Power relies on this for a base of 0 or below that WholePower did not answer.
long double Ln(long double x) {
  if (x == 0) throw EZeroDivide();
  if (x < 0) throw EInvalidOp();
  return std::log(x);
}

}  // namespace

TMathExpression::TMathExpression(TParameterListPtr params, TMathFunction operation)
    : TFunction(std::move(params)), Operation(operation) {}

bool TMathExpression::ValidParameters() const {
  switch (Operation) {
    // Pi accepts any parameter list, including none, and never reads it.
    case mfPi:
      return true;
    case mfPower:
      return ParamCount() == 2 && Param(0)->CanReadAs(ttFloat) && Param(1)->CanReadAs(ttFloat);
    default:
      return ParamCount() == 1 && Param(0)->CanReadAs(ttFloat);
  }
}

TExprType TMathExpression::ExprType() const {
  return Operation == mfTrunc || Operation == mfRound ? ttInteger : ttFloat;
}

long double TMathExpression::Argument() const {
  return static_cast<long double>(Param(0)->AsFloat());
}

double TMathExpression::AsFloat() const {
  switch (Operation) {
    case mfTrunc:
    case mfRound:
      // Trunc and Round are computed only in AsInteger, so their float reading is left to
      // TExpression.
      return TExpression::AsFloat();
    case mfAbs:
      return ToDouble(std::fabs(Argument()));
    case mfArcTan:
      return ToDouble(std::atan(Argument()));
    case mfCos: {
      const long double x = Argument();
      // At or beyond 2^63 in magnitude the answer is 0, not std::cos's value. Sin below does the
      // same.
      return std::fabs(x) >= trigLimit ? 0.0 : ToDouble(std::cos(x));
    }
    case mfExp:
      return ToDouble(std::exp(Argument()));
    case mfFrac: {
      const long double x = Argument();
      // Keeps the argument's sign: for -2.5 this is -2.5 - (-2) = -0.5.
      return ToDouble(x - std::trunc(x));
    }
    case mfInt:
      return ToDouble(std::trunc(Argument()));
    case mfLn:
      return ToDouble(Ln(Argument()));
    case mfPi:
      return std::numbers::pi;
    case mfSin: {
      const long double x = Argument();
      return std::fabs(x) >= trigLimit ? 0.0 : ToDouble(std::sin(x));
    }
    case mfSqr: {
      const long double x = Argument();
      return ToDouble(x * x);
    }
    case mfSqrt: {
      const long double x = Argument();
      if (x < 0) throw EInvalidOp();
      return ToDouble(std::sqrt(x));
    }
    case mfPower: {
      // Through the logarithm for every exponent, so the base must be positive.
      const double base = Param(0)->AsFloat();
      const double exponent = Param(1)->AsFloat();
      // When WholePower answers, its value is returned as is. Only otherwise is the logarithm
      // reached, with its rule that the base must be positive.
      if (const std::optional<double> exact = WholePower(base, exponent)) return *exact;
      return ToDouble(std::exp(static_cast<long double>(exponent) * Ln(static_cast<long double>(base))));
    }
  }
  return TExpression::AsFloat();
}

std::int32_t TMathExpression::AsInteger() const {
  switch (Operation) {
    case mfTrunc:
      return LowInteger(std::trunc(Argument()));
    case mfRound:
      // Round to nearest, ties to even: the default rounding mode.
      return LowInteger(std::nearbyint(Argument()));
    case mfAbs: {
      const std::int32_t value = Param(0)->AsInteger();
      // Negates through unsigned arithmetic so that -2147483648 comes back as itself instead of
      // overflowing: 0u - 0x80000000 is 0x80000000.
      return value < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }
    default:
      return TExpression::AsInteger();
  }
}
