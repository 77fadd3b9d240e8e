// The operator nodes: unary, binary (arithmetic, bitwise, logical, concatenation) and relational.
#pragma once

#include "engine/ExpEval.h"

// The kind that op yields for an operand kind; raises "Operator %s incompatible with %s" when refused.
TExprType OperatorType(TOperator op, TExprType kind);
// The same answer as a number, KindRefused instead of raising; nodes keep it, as their kinds never change.
constexpr std::uint8_t KindRefused = 0xFF;
std::uint8_t OperatorKind(TOperator op, TExprType kind);
// The kind in which operands of two kinds combine; raises when exactly one is an object.
TExprType CommonType(TExprType first, TExprType second);
[[noreturn]] void InternalError(int code);

class TUnaryOp final : public TExpression {
 public:
  TUnaryOp(TOperator op, IValueRef operand);
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TUnaryOp"; }

 private:
  const IValueRef Operand;
  const TExprType OperandKind;
  const TOperator Operator;
  const std::uint8_t Kind;  // what ExprType answers, worked out once; KindRefused when it raises
};

// Two operands combined in their common kind. Left-deep chains ("1+1+1+...") grow as long as the text,
// so reads walk down them in a loop and the destructor takes them apart link by link, never recursing
// once per link.
class TBinaryNode : public TExpression {
 public:
  ~TBinaryNode() override;
  TBinaryNode(const TBinaryNode&) = delete;
  TBinaryNode& operator=(const TBinaryNode&) = delete;
  TOperator Op() const { return Operator; }
  bool IsRelational() const { return Relational; }
  std::uint8_t KindOrRefused() const { return Kind; }

 protected:
  TBinaryNode(TOperator op, IValueRef&& left, IValueRef&& right, bool relational);
  static TBinaryNode* AsBinaryNode(IValue* value);

  IValueRef Left;
  IValueRef Right;
  const TOperator Operator;
  const TExprType OperandKind;
  const bool Relational;
  const std::uint8_t Kind;  // what ExprType answers, worked out once; KindRefused when it raises
  // Left, when it is a binary or relational node itself: the next link of a left-deep chain.
  TBinaryNode* const LeftNode;
};

class TBinaryOp final : public TBinaryNode {
 public:
  TBinaryOp(TOperator op, IValueRef left, IValueRef right);
  std::string AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TBinaryOp"; }

 private:
  // The left operand when it continues a chain of this kind of read.
  const TBinaryOp* LeftOfKind(TExprType kind) const;
  const TBinaryOp* LeftLogical() const;

  std::string Concatenation() const;
  double FloatResult() const;
  std::int32_t IntegerResult() const;
  double Combine(double left, double right) const;
  std::int32_t Combine(std::int32_t left, std::int32_t right) const;
  bool Combine(bool left) const;
};

class TRelationalOp final : public TBinaryNode {
 public:
  TRelationalOp(TOperator op, IValueRef left, IValueRef right);
  std::string AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TExprType ExprType() const override;

 protected:
  const char* ClassName() const override { return "TRelationalOp"; }

 private:
  bool ReadsLeft() const;
  const TRelationalOp* LeftRelation() const;
  template <class TLeftReader>
  bool Compare(const TLeftReader& left) const;
};
