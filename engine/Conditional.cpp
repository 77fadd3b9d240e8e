#include "engine/Functions.h"

// Without a second parameter the kind is never asked: ValidParameters refuses the call first.
TExprType TConditional::ResultTypeOf(const TParameterList* params) {
  return params && params->Count() >= 2 ? params->Get(1)->ExprType() : ttBoolean;
}

TConditional::TConditional(TParameterListPtr params, TExprType resultType)
    : TFunction(std::move(params)), ResultType(resultType) {}

bool TConditional::ValidParameters() const {
  if (ParamCount() != 3) throw EExpression("IF must have 3 parameters");
  if (Param(0)->ExprType() != ttBoolean) throw EExpression("First parameter to If must be Boolean");
  if (Param(1)->ExprType() != Param(2)->ExprType()) throw EExpression("IF options must be the same type");
  return true;
}

TExprType TConditional::ExprType() const {
  return ResultType;
}

// Only the chosen option is read, so the faults of the other never surface.
const IValueRef& TConditional::Choose() const {
  return Param(0)->AsBoolean() ? Param(1) : Param(2);
}

std::string TConditional::AsString() const {
  return Choose()->AsString();
}
double TConditional::AsFloat() const {
  return Choose()->AsFloat();
}
std::int32_t TConditional::AsInteger() const {
  return Choose()->AsInteger();
}
bool TConditional::AsBoolean() const {
  return Choose()->AsBoolean();
}

// Objects and enumerated values have no record of their own kind: the chosen option knows its type.
const TTypeInfo& TConditional::TypeInfo() const {
  if (ResultType != ttObject && ResultType != ttEnumerated) return TExpression::TypeInfo();
  return Choose()->TypeInfo();
}

TObjectRef TConditional::AsObject() const {
  if (ResultType != ttObject) return TExpression::AsObject();
  return Choose()->AsObject();
}
