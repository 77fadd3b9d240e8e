#include "engine/Folding.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/Literals.h"
#include "engine/NodeBlock.h"
#include "engine/Operators.h"
#include "engine/Platform.h"

namespace {

// The result of a folded operation, read as TBinaryOp reads the same operation of its kind.
class TFoldedOperation final : public TExpression {
 public:
  explicit TFoldedOperation(double value) : Kind(ttFloat), Float(value) {}
  explicit TFoldedOperation(std::int32_t value) : Kind(ttInteger), Integer(value) {}

  TExprType ExprType() const override { return Kind; }
  double AsFloat() const override { return Kind == ttFloat ? Float : Integer; }
  std::int32_t AsInteger() const override { return Kind == ttInteger ? Integer : 0; }
  std::string AsString() const override {
    return Kind == ttFloat ? FloatText(Float, DecimalSeparator()) : std::to_string(Integer);
  }
  // None of the folded operators is a logical one.
  bool AsBoolean() const override { InternalError(13); }

 protected:
  const char* ClassName() const override { return "TBinaryOp"; }

 private:
  const TExprType Kind;
  const double Float = 0;
  const std::int32_t Integer = 0;
};

bool IsFoldable(const IValueRef& node) {
  if (node.use_count() != 0) return false;  // a node the resolver gave
  // The classes are final and their type records exist once, so comparing the records' addresses is exact,
  // and cheaper than comparing their names.
  const IValue& value = *node;
  const std::type_info* type = &typeid(value);
  return type == &typeid(TFloatLiteral) || type == &typeid(TIntegerLiteral) ||
         type == &typeid(TFoldedOperation);
}

bool Overflows(TOperator op, std::int32_t left, std::int32_t right, std::int32_t* result) {
  switch (op) {
    case opPlus:
      return __builtin_add_overflow(left, right, result);
    case opMinus:
      return __builtin_sub_overflow(left, right, result);
    default:
      return __builtin_mul_overflow(left, right, result);
  }
}

double Combined(TOperator op, double left, double right) {
  switch (op) {
    case opPlus:
      return left + right;
    case opMinus:
      return left - right;
    case opMult:
      return left * right;
    default:
      return left / right;
  }
}

// The work, kept out of the test that most operations fail, whose frame then needs no registers saved.
VELMORA_NOINLINE bool Fold(TOperator op, IValueRef& left, const IValueRef& right, TNodeBlock& block) {
  const TExprType operandKind = CommonType(left->ExprType(), right->ExprType());
  if (OperatorKind(op, operandKind) == ttInteger) {
    std::int32_t result = 0;
    if (Overflows(op, left->AsInteger(), right->AsInteger(), &result)) return false;
    left = block.MakePlain<TFoldedOperation>(result);
    return true;
  }
  // Finite operands with a finite result: none of the faults that the node checks when read.
  const double result = Combined(op, left->AsFloat(), right->AsFloat());
  if (!std::isfinite(result)) return false;
  left = block.MakePlain<TFoldedOperation>(result);
  return true;
}

}  // namespace

bool FoldOperation(TOperator op, IValueRef& left, const IValueRef& right, TNodeBlock& block) {
  if ((op != opPlus && op != opMinus && op != opMult && op != opDivide) || !IsFoldable(left) ||
      !IsFoldable(right))
    return false;
  return Fold(op, left, right, block);
}
