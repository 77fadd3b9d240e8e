/*
 * Each literal class returns its stored value only through the reader of its own kind and reports
 * that kind from ExprType. Any other reader is not overridden here and is left to TExpression.
 */
#include "engine/Literals.h"

std::string TStringLiteral::AsString() const {
  return Value;
}
TExprType TStringLiteral::ExprType() const {
  return ttString;
}

double TFloatLiteral::AsFloat() const {
  return Value;
}
TExprType TFloatLiteral::ExprType() const {
  return ttFloat;
}

std::int32_t TIntegerLiteral::AsInteger() const {
  return Value;
}
TExprType TIntegerLiteral::ExprType() const {
  return ttInteger;
}

bool TBooleanLiteral::AsBoolean() const {
  return Value;
}
TExprType TBooleanLiteral::ExprType() const {
  return ttBoolean;
}
