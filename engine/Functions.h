// The built-in functions: mathematical and string functions, typecasts and IF.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ExpEval.h"

// Positions in these tables are the functions' operations (a typecast's position is its target kind).
extern const std::array<const char*, 1> ConditionalNames;
extern const std::array<const char*, 6> TypeCastNames;
extern const std::array<const char*, 14> MathNames;
extern const std::array<const char*, 5> StringNames;

enum TMathFunction : std::uint8_t {
  mfTrunc,
  mfRound,
  mfAbs,
  mfArcTan,
  mfCos,
  mfExp,
  mfFrac,
  mfInt,
  mfLn,
  mfPi,
  mfSin,
  mfSqr,
  mfSqrt,
  mfPower
};
enum TStringFunction : std::uint8_t { sfUpper, sfLower, sfCopy, sfPos, sfLength };

// The node of a built-in function named exactly upperName (upper case, as the parser passes it), or null
// when the name is not built in. A node made takes params over; a refused call (an error) leaves params
// with the caller, and so does a null answer. The node owns itself; the parser uses the overload below.
IValueRef CreateFunction(const std::string& upperName, TParameterListPtr& params);
// The same, the node made in the block of the expression being parsed, which it then lives and dies with;
// the reference returned does not count (engine/NodeBlock.h).
class TNodeBlock;
IValueRef CreateFunction(std::string_view upperName, TParameterListPtr& params, TNodeBlock& block);

// Base of the function nodes: owns the parameter list of the call, which is absent without parentheses.
class TFunction : public TExpression {
 public:
  explicit TFunction(TParameterListPtr params);

 protected:
  const IValueRef& Param(int index) const;  // EListError outside the list
  int ParamCount() const;

 private:
  TParameterListPtr Parameters;
};

class TMathExpression final : public TFunction {
 public:
  TMathExpression(TParameterListPtr params, TMathFunction operation);
  bool ValidParameters() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TMathExpression"; }

 private:
  long double Argument() const;
  const TMathFunction Operation;
};

class TStringExpression final : public TFunction {
 public:
  TStringExpression(TParameterListPtr params, TStringFunction operation);
  bool ValidParameters() const override;
  std::string AsString() const override;
  std::int32_t AsInteger() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TStringExpression"; }

 private:
  std::string Copy() const;
  const TStringFunction Operation;
};

class TTypeCast final : public TFunction {
 public:
  // The kind of the one parameter of a cast to target; raises when the cast is refused. Runs before the
  // node exists, so that a refused cast never owns the list.
  static TExprType CheckedSourceType(const TParameterList* params, TExprType target);

  TTypeCast(TParameterListPtr params, TExprType source, TExprType target);
  bool ValidParameters() const override;
  std::string AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TObjectRef AsObject() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TTypeCast"; }

 private:
  const TExprType SourceType;
  const TExprType TargetType;
};

class TConditional final : public TFunction {
 public:
  // The kind of IF's second parameter, which is the node's kind; taken before the node owns the list.
  static TExprType ResultTypeOf(const TParameterList* params);

  TConditional(TParameterListPtr params, TExprType resultType);
  bool ValidParameters() const override;  // raises instead of answering false
  const TTypeInfo& TypeInfo() const override;
  std::string AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TObjectRef AsObject() const override;
  TExprType ExprType() const override;
  const IValueRef& Choose() const;

 protected:
  const char* ClassName() const override { return "TConditional"; }

 private:
  const TExprType ResultType;
};
