/*
 * Casts a single parameter to TargetType. CheckedSourceType refuses impossible casts and gives the
 * type later kept as SourceType. Each As method converts only when asked for its own target kind.
 * Other readings go to the TExpression defaults, which derive them from the target kind through
 * this node's own readings. Strings are parsed by TextToFloat, TextToInteger or the Boolean names,
 * and a failed parse throws with the text.
 */
#include <cmath>

#include "engine/Chars.h"
#include "engine/ExtendedMath.h"
#include "engine/Functions.h"
#include "engine/TextToNumber.h"

TExprType TTypeCast::CheckedSourceType(const TParameterList* params, TExprType target) {
  if (target == ttEnumerated) throw EExpression("Cannot cast to enumerated");
  if (!params || params->Count() != 1) throw EExpression("Invalid parameters to typecast");
  const TExprType source = params->Get(0)->ExprType();
  // An object casts only to an object or to its class name.
  if ((target == ttObject && source != ttObject) ||
      (source == ttObject && target != ttObject && target != ttString)) {
    // IncompatibleTypes throws, so an object only ever gets past this check when cast to an object
    // or a string.
    IncompatibleTypes(target, source);
  }
  return source;
}

TTypeCast::TTypeCast(TParameterListPtr params, TExprType source, TExprType target)
    : TFunction(std::move(params)), SourceType(source), TargetType(target) {}

bool TTypeCast::ValidParameters() const {
  return ParamCount() == 1;
}

TExprType TTypeCast::ExprType() const {
  return TargetType;
}

TObjectRef TTypeCast::AsObject() const {
  if (TargetType != ttObject) return TExpression::AsObject();
  return Param(0)->AsObject();
}

std::string TTypeCast::AsString() const {
  if (TargetType != ttString) return TExpression::AsString();
  return Param(0)->AsString();
}

double TTypeCast::AsFloat() const {
  if (TargetType != ttFloat) return TExpression::AsFloat();
  // Integer and other sources convert through the parameter's own AsFloat.
  if (SourceType != ttString) return Param(0)->AsFloat();
  const std::string text = Param(0)->AsString();
  const auto value = TextToFloat(text);
  if (!value) throw EExpression("Cannot convert " + text + " to float");
  return *value;
}

std::int32_t TTypeCast::AsInteger() const {
  if (TargetType != ttInteger) return TExpression::AsInteger();
  switch (SourceType) {
    case ttString: {
      const std::string text = Param(0)->AsString();
      const auto value = TextToInteger(text);
      if (!value) throw EExpression("Cannot convert " + text + " to integer");
      return *value;
    }
    case ttFloat:
      // Truncates toward zero in long double before narrowing: 2.9 gives 2 and -2.9 gives -2.
      return LowInteger(std::trunc(static_cast<long double>(Param(0)->AsFloat())));
    default:
      return Param(0)->AsInteger();
  }
}

bool TTypeCast::AsBoolean() const {
  if (TargetType != ttBoolean) return TExpression::AsBoolean();
  switch (SourceType) {
    case ttString: {
      // Upper-casing makes the match case-insensitive: "true" reads as true. The error message
      // shows the upper-cased text.
      const std::string text = AsciiUpper(Param(0)->AsString());
      if (text == BooleanNames[0]) return false;
      if (text == BooleanNames[1]) return true;
      throw EExpression("Cannot convert " + text + " to Boolean");
    }
    case ttFloat:
      // Floats within 1E-30 of zero count as false, so 1E-31 gives false.
      return std::fabs(Param(0)->AsFloat()) > 1E-30;
    case ttInteger:
      return Param(0)->AsInteger() != 0;
    default:
      return Param(0)->AsBoolean();
  }
}
