// The literal nodes: one value fixed at creation.
#pragma once

#include <cstdint>
#include <string>

#include "engine/ExpEval.h"

// Owns its text, moved in by the constructor. Only AsString and ExprType are overridden, so any
// other reading of a string literal goes to TExpression.
class TStringLiteral final : public TExpression {
 public:
  explicit TStringLiteral(std::string value) : Value(std::move(value)) {}
  std::string AsString() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TStringLiteral"; }

 private:
  const std::string Value;
};

// Holds a double fixed at creation. Only the float reader and the kind are given here; other
// readers stay with the base class.
class TFloatLiteral final : public TExpression {
 public:
  explicit TFloatLiteral(double value) : Value(value) {}
  double AsFloat() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TFloatLiteral"; }

 private:
  const double Value;
};

// Holds a signed 32-bit value fixed at creation. The parser's choice of this class or
// TFloatLiteral decides whether arithmetic on it wraps or stays in floating point.
class TIntegerLiteral final : public TExpression {
 public:
  explicit TIntegerLiteral(std::int32_t value) : Value(value) {}
  std::int32_t AsInteger() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TIntegerLiteral"; }

 private:
  const std::int32_t Value;
};

// Holds a bool fixed at creation. Only AsBoolean answers it; any other reading goes to
// TExpression.
class TBooleanLiteral final : public TExpression {
 public:
  explicit TBooleanLiteral(bool value) : Value(value) {}
  bool AsBoolean() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TBooleanLiteral"; }

 private:
  const bool Value;
};
