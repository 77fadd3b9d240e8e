/*
 * Builds and evaluates the operator nodes: TUnaryOp for NOT and unary plus and minus, TBinaryOp
 * for arithmetic, string and logical operators, and TRelationalOp for comparisons, the last two
 * sharing TBinaryNode. A node's result kind comes from ResultKinds, looked up by operator and by
 * the common kind of its operands, and is fixed at construction; a refused pair raises only when
 * ExprType is asked. Left-deep chains such as a+b+c are collected into TChainLinks and folded
 * bottom up, so neither evaluation nor destruction recurses down the chain. Integer arithmetic
 * wraps modulo 2^32, and each overflow is counted in a per-thread counter that IntegerWraps reads.
 */
#include "engine/Operators.h"

#include "engine/CheckedArithmetic.h"
#include "engine/WholePower.h"

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Short names for the cells of ResultKinds; KindRefused marks a pair of operator and operand kind
// that is not allowed.
constexpr std::uint8_t S = ttString, F = ttFloat, I = ttInteger, B = ttBoolean, x = KindRefused;

// Rows opNot to opXor; columns Object, String, Float, Integer, Enumerated, Boolean.
constexpr std::uint8_t ResultKinds[opXor + 1][ttBoolean + 1] = {
    {x, x, x, I, x, B},  // opNot
    {x, x, F, F, x, x},  // opExp
    {x, x, F, I, x, x},  // opMult
    {x, x, F, F, x, x},  // opDivide
    {x, x, x, I, x, x},  // opDiv
    {x, x, x, I, x, x},  // opMod
    {x, x, x, I, x, B},  // opAnd
    {x, x, x, I, x, x},  // opShl
    {x, x, x, I, x, x},  // opShr
    {x, S, F, I, x, x},  // opPlus
    {x, x, F, I, x, x},  // opMinus
    {x, x, x, I, x, B},  // opOr
    {x, x, x, I, x, B},  // opXor
};

// Replaces the first %s in pattern with the operator's name; every pattern passed in holds one.
[[noreturn]] void Raise(const char* pattern, TOperator op) {
  std::string message(pattern);
  message.replace(message.find("%s"), 2, OperatorNames[op]);
  throw EExpression(message);
}

bool IsLogical(TOperator op) {
  return op == opAnd || op == opOr || op == opXor;
}
bool IsRelationalOperator(TOperator op) {
  // Relies on opEq to opGTE being contiguous in TOperator, in the order OperatorTexts lists them.
  return op >= opEq && op <= opGTE;
}

std::int32_t Wrap(std::uint32_t bits) {
  return static_cast<std::int32_t>(bits);
}

// Counts the Integer results on this thread whose true value was lost. Nothing here resets it.
thread_local std::uint64_t Wraps = 0;

// The result modulo 2^32, as Integer arithmetic gives it; the count remembers that the true value was lost.
// Each stores the result modulo 2^32 and tells whether it overflowed.
bool Add(std::int32_t left, std::int32_t right, std::int32_t* result) {
  // The GCC and Clang builtin stores the wrapped result and answers true when the true result did
  // not fit.
  return __builtin_add_overflow(left, right, result);
}
bool Subtract(std::int32_t left, std::int32_t right, std::int32_t* result) {
  return __builtin_sub_overflow(left, right, result);
}
bool Multiply(std::int32_t left, std::int32_t right, std::int32_t* result) {
  return __builtin_mul_overflow(left, right, result);
}

template <class TOverflowing>
std::int32_t Wrapped(TOverflowing operation, std::int32_t left, std::int32_t right) {
  std::int32_t result = 0;
  // The wrapped value is kept and the loss is only counted, so 2147483647 + 1 gives -2147483648
  // and adds one to Wraps.
  if (operation(left, right, &result)) ++Wraps;
  return result;
}
std::uint32_t Bits(std::int32_t value) {
  return static_cast<std::uint32_t>(value);
}

// e to the power (exponent times ln base), in extended precision, rounded once to a double.
double Power(double base, double exponent) {
  // A base of 0 or below raises before WholePower is asked, so even 0 ^ 2 and (-2) ^ 2 are
  // refused.
  if (base == 0) throw EZeroDivide();
  if (base < 0) throw EInvalidOp();
  if (const std::optional<double> exact = WholePower(base, exponent)) return *exact;
  const long double power =
      std::exp(static_cast<long double>(exponent) * std::log(static_cast<long double>(base)));
  return Checked(static_cast<double>(power), base, exponent);
}

template <class TOrdered>
bool Ordered(TOperator op, const TOrdered& left, const TOrdered& right) {
  switch (op) {
    case opEq:
      return left == right;
    case opNEq:
      return left != right;
    case opLT:
      return left < right;
    case opGT:
      return left > right;
    case opLTE:
      return left <= right;
    default:
      // opGTE falls here; only relational operators reach this function.
      return left >= right;
  }
}

// The links of a left-deep chain, top first; short chains need no allocation, and long ones grow in
// small pieces, never copying what they hold nor asking the system for a large block per read.
template <class TNode>
class TChainLinks {
 public:
  // The top is always the first link, so Size is at least one and Bottom is always valid.
  explicit TChainLinks(const TNode* top) { Push(top); }
  void Push(const TNode* node) {
    // The first 16 links go into Near, and the 17th creates the deque, so a chain of 20 links
    // keeps 4 of them in Far.
    if (Count < Near.size())
      Near[Count] = node;
    else if (Far)
      Far->push_back(node);
    else
      Far.emplace(1, node);
    ++Count;
  }
  std::size_t Size() const { return Count; }
  const TNode* operator[](std::size_t index) const {
    return index < Near.size() ? Near[index] : (*Far)[index - Near.size()];
  }
  const TNode* Bottom() const { return (*this)[Count - 1]; }

 private:
  std::array<const TNode*, 16> Near;  // written before it is read
  std::optional<std::deque<const TNode*>> Far;
  std::size_t Count = 0;
};

// Reads the left operand of a comparison as the operand kind asks.
struct TOperandReader {
  const IValue& Operand;
  std::string String() const { return Operand.AsString(); }
  double Float() const { return Operand.AsFloat(); }
  std::int32_t Integer() const { return Operand.AsInteger(); }
  bool Boolean() const { return Operand.AsBoolean(); }
};

// A comparison result already known, read as a relational node reads as each kind.
struct TKnownBoolean {
  bool Value;
  // Reads the same way TRelationalOp reads itself: "True" or "False" by index, 1.0 or 0.0, 1 or 0.
  // A chained comparison therefore sees the earlier result in whatever kind its operands share.
  std::string String() const { return BooleanNames[Value ? 1 : 0]; }
  double Float() const { return Value ? 1.0 : 0.0; }
  std::int32_t Integer() const { return Value ? 1 : 0; }
  bool Boolean() const { return Value; }
};

TExprType OperandKindOf(const IValue& left, const IValue& right) {
  // The right kind is read before the left.
  const TExprType rightKind = right.ExprType();
  return CommonType(left.ExprType(), rightKind);
}

}  // namespace

std::uint64_t IntegerWraps() {
  return Wraps;
}

// Both node classes are final and have their type records here, once, so comparing the records'
// addresses is exact; it is cheaper than dynamic_cast, and than comparing their names.
TBinaryNode* TBinaryNode::AsBinaryNode(IValue* value) {
  const std::type_info* type = &typeid(*value);
  if (type == &typeid(TBinaryOp)) return static_cast<TBinaryOp*>(value);
  if (type == &typeid(TRelationalOp)) return static_cast<TRelationalOp*>(value);
  return nullptr;
}

std::uint8_t OperatorKind(TOperator op, TExprType kind) {
  // Only rows up to opXor exist. The relational operators are refused here, and TRelationalOp sets
  // its own kind to Boolean.
  return op <= opXor ? ResultKinds[op][kind] : KindRefused;
}

TExprType OperatorType(TOperator op, TExprType kind) {
  const std::uint8_t result = OperatorKind(op, kind);
  if (result == KindRefused)
    throw EExpression(std::string("Operator ") + OperatorNames[op] + " incompatible with " +
                      ExprTypeNames[kind]);
  return static_cast<TExprType>(result);
}

TExprType CommonType(TExprType first, TExprType second) {
  // Without objects, the kind with the smaller value wins, in the column order Object, String,
  // Float, Integer, Enumerated, Boolean. So Integer with Float gives Float, and anything with
  // String gives String. Two object operands must be of the same kind, or IncompatibleTypes is
  // called.
  if (first != ttObject && second != ttObject) return first < second ? first : second;
  if (first != second) IncompatibleTypes(first, second);
  return ttObject;
}

void InternalError(int code) {
  throw EExpression("Internal parser error. Code " + std::to_string(code));
}

TUnaryOp::TUnaryOp(TOperator op, IValueRef operand)
    : Operand(std::move(operand)),
      OperandKind(Operand->ExprType()),
      Operator(op),
      Kind(OperatorKind(op, OperandKind)) {
  // Only the operator is checked here. A refused kind is stored as KindRefused and raises only
  // when ExprType is called.
  if (op != opNot && op != opPlus && op != opMinus) Raise("%s is not simple unary operator", op);
}

double TUnaryOp::AsFloat() const {
  if (Operator == opPlus) return Operand->AsFloat();
  if (Operator == opMinus) return -Operand->AsFloat();
  return TExpression::AsFloat();
}

std::int32_t TUnaryOp::AsInteger() const {
  if (Operator == opPlus) return Operand->AsInteger();
  // Negation is 0 minus the operand, so -(-2147483648) wraps to itself and is counted.
  if (Operator == opMinus) return Wrapped(Subtract, 0, Operand->AsInteger());
  // NOT of an Integer is the bitwise complement: NOT 5 is -6.
  if (OperandKind == ttInteger) return ~Operand->AsInteger();
  // NOT of a Boolean read as Integer gives 1 or 0 through AsBoolean.
  if (OperandKind == ttBoolean) return AsBoolean() ? 1 : 0;
  InternalError(6);
}

bool TUnaryOp::AsBoolean() const {
  if (Operator == opNot) return !Operand->AsBoolean();
  return TExpression::AsBoolean();
}

TExprType TUnaryOp::ExprType() const {
  return Kind != KindRefused ? static_cast<TExprType>(Kind) : OperatorType(Operator, OperandKind);
}

TBinaryNode::TBinaryNode(TOperator op, IValueRef&& left, IValueRef&& right, bool relational)
    : Left(std::move(left)),
      Right(std::move(right)),
      Operator(op),
      OperandKind(OperandKindOf(*Left, *Right)),
      Relational(relational),
      Kind(relational ? std::uint8_t{ttBoolean} : OperatorKind(op, OperandKind)),
      LeftNode(AsBinaryNode(Left.get())) {}

TBinaryNode::~TBinaryNode() {
  // Each link that only this chain holds is detached from its left operand before it dies, so its
  // destructor finds nothing left to destroy in depth.
  TBinaryNode* link = LeftNode;
  IValueRef next = std::move(Left);
  // The loop stops at a link that is also held elsewhere, which is then released by its other
  // owner. For ((a+b)+c)+d owned only by its top, each Left is moved out before the link above it
  // drops, so every destructor finds an empty Left and returns at once.
  while (link != nullptr && next.use_count() == 1) {
    TBinaryNode* const following = link->LeftNode;
    IValueRef rest = std::move(link->Left);
    next = std::move(rest);
    link = following;
  }
}

TBinaryOp::TBinaryOp(TOperator op, IValueRef left, IValueRef right)
    : TBinaryNode(op, std::move(left), std::move(right), false) {
  // opNot and the relational operators are refused. Plus and minus are in range and serve both as
  // binary and as unary operators.
  if (op < opExp || op > opXor) Raise("%s is not a simple binary operator", op);
}

TExprType TBinaryOp::ExprType() const {
  return Kind != KindRefused ? static_cast<TExprType>(Kind) : OperatorType(Operator, OperandKind);
}

const TBinaryOp* TBinaryOp::LeftOfKind(TExprType kind) const {
  // Only a non-relational left link of exactly this kind continues the chain. With Integer a and b
  // and a Float c, a*b+c stops at the sum, which reads a*b as Float through its integer
  // arithmetic.
  if (LeftNode == nullptr || LeftNode->IsRelational()) return nullptr;
  return LeftNode->KindOrRefused() == kind ? static_cast<const TBinaryOp*>(LeftNode) : nullptr;
}

const TBinaryOp* TBinaryOp::LeftLogical() const {
  // Any mix of AND, OR and XOR continues a logical chain.
  if (LeftNode == nullptr || LeftNode->IsRelational() || !IsLogical(LeftNode->Op())) return nullptr;
  return static_cast<const TBinaryOp*>(LeftNode);
}

std::string TBinaryOp::AsString() const {
  switch (ExprType()) {
    case ttString:
      return Concatenation();
    case ttFloat:
      return FloatText(AsFloat(), DecimalSeparator());
    case ttInteger:
      return std::to_string(AsInteger());
    case ttBoolean:
      return BooleanNames[AsBoolean() ? 1 : 0];
    default:
      return TExpression::AsString();
  }
}

std::string TBinaryOp::Concatenation() const {
  if (Operator != opPlus) InternalError(10);
  // A single concatenation reads the right operand first, then the left.
  if (LeftOfKind(ttString) == nullptr) {
    const std::string right = Right->AsString();
    return Left->AsString() + right;
  }
  // Right operands are read from the top of the chain down, the leftmost operand last.
  std::vector<std::string> rights;
  const TBinaryOp* bottom = this;
  for (const TBinaryOp* node = this; node != nullptr; node = node->LeftOfKind(ttString)) {
    // Every link of a string chain must be +; any other operator is an internal error.
    if (node->Operator != opPlus) InternalError(10);
    rights.push_back(node->Right->AsString());
    bottom = node;
  }
  std::string text = bottom->Left->AsString();
  std::size_t size = text.size();
  for (const std::string& right : rights) size += right.size();
  // Reserving the summed length makes each piece be copied into the result only once.
  text.reserve(size);
  for (auto right = rights.rbegin(); right != rights.rend(); ++right) text += *right;
  return text;
}

double TBinaryOp::AsFloat() const {
  switch (ExprType()) {
    case ttFloat:
      return FloatResult();
    case ttInteger:
      // An Integer node read as Float is computed in integer arithmetic first, so any wrap happens
      // before the conversion.
      return AsInteger();
    case ttBoolean:
      return AsBoolean() ? 1.0 : 0.0;
    case ttString:
      // A String node reads as 0 when read as Float.
      return 0.0;
    default:
      return TExpression::AsFloat();
  }
}

double TBinaryOp::FloatResult() const {
  TChainLinks<TBinaryOp> links(this);
  for (const TBinaryOp* node = LeftOfKind(ttFloat); node != nullptr; node = node->LeftOfKind(ttFloat))
    links.Push(node);
  // The leftmost operand is read first, then the right operands from the bottom up, so a-b-c is
  // (a-b)-c.
  double value = links.Bottom()->Left->AsFloat();
  // Counts down from Size-1 to 0: index Size-1 is the bottom link, and index 0 is this node.
  for (std::size_t i = links.Size(); i-- > 0;) {
    const TBinaryOp* node = links[i];
    value = node->Combine(value, node->Right->AsFloat());
  }
  return value;
}

double TBinaryOp::Combine(double left, double right) const {
  switch (Operator) {
    case opPlus:
      return Checked(left + right, left, right);
    case opMinus:
      return Checked(left - right, left, right);
    case opMult:
      return CheckedProduct(left, right);
    case opDivide:
      return CheckedQuotient(left, right);
    case opExp:
      // opExp always has a Float result in the table, so a power is computed only in this path.
      return Power(left, right);
    default:
      InternalError(11);
  }
}

std::int32_t TBinaryOp::AsInteger() const {
  switch (ExprType()) {
    case ttInteger:
      return IntegerResult();
    case ttBoolean:
      return AsBoolean() ? 1 : 0;
    case ttString:
    case ttFloat:
      return 0;
    default:
      return TExpression::AsInteger();
  }
}

std::int32_t TBinaryOp::IntegerResult() const {
  TChainLinks<TBinaryOp> links(this);
  for (const TBinaryOp* node = LeftOfKind(ttInteger); node != nullptr; node = node->LeftOfKind(ttInteger))
    links.Push(node);
  std::int32_t value = links.Bottom()->Left->AsInteger();
  for (std::size_t i = links.Size(); i-- > 0;) {
    const TBinaryOp* node = links[i];
    value = node->Combine(value, node->Right->AsInteger());
  }
  return value;
}

std::int32_t TBinaryOp::Combine(std::int32_t left, std::int32_t right) const {
  switch (Operator) {
    case opPlus:
      return Wrapped(Add, left, right);
    case opMinus:
      return Wrapped(Subtract, left, right);
    case opMult:
      return Wrapped(Multiply, left, right);
    case opDiv:
    case opMod:
      // Division truncates toward zero: -7 DIV 2 is -3 and -7 MOD 2 is -1. -2147483648 DIV -1
      // raises rather than overflowing.
      if (right == 0) throw EDivByZero();
      if (left == INT32_MIN && right == -1) throw EIntOverflow();
      return Operator == opDiv ? left / right : left % right;
    case opAnd:
      return left & right;
    case opOr:
      return left | right;
    case opXor:
      return left ^ right;
    case opShl:
      // Only the low five bits of the count are used, so 1 SHL 33 is 2. SHR shifts the unsigned
      // bits, so -1 SHR 28 is 15.
      return Wrap(Bits(left) << (Bits(right) & 31u));
    case opShr:
      return Wrap(Bits(left) >> (Bits(right) & 31u));
    default:
      InternalError(12);
  }
}

bool TBinaryOp::AsBoolean() const {
  if (!IsLogical(Operator)) InternalError(13);
  TChainLinks<TBinaryOp> links(this);
  for (const TBinaryOp* node = LeftLogical(); node != nullptr; node = node->LeftLogical()) links.Push(node);
  bool value = links.Bottom()->Left->AsBoolean();
  // The bottom link's left operand starts the fold, and each link above then combines it with its
  // own right operand.
  for (std::size_t i = links.Size(); i-- > 0;) value = links[i]->Combine(value);
  return value;
}

bool TBinaryOp::Combine(bool left) const {
  switch (Operator) {
    case opAnd:
      // AND reads its right operand only when the left is true, and OR only when the left is
      // false.
      return left && Right->AsBoolean();
    case opOr:
      return left || Right->AsBoolean();
    default:
      // XOR is inequality of the two Booleans, and it always reads the right operand.
      return left != Right->AsBoolean();
  }
}

TRelationalOp::TRelationalOp(TOperator op, IValueRef left, IValueRef right)
    : TBinaryNode(op, std::move(left), std::move(right), true) {
  // The base constructor has already run, so the operand kinds are checked for compatibility
  // before the operator is.
  if (!IsRelationalOperator(op)) Raise("%s is not relational operator", op);
}

TExprType TRelationalOp::ExprType() const {
  return ttBoolean;
}

std::string TRelationalOp::AsString() const {
  return BooleanNames[AsBoolean() ? 1 : 0];
}

double TRelationalOp::AsFloat() const {
  return AsBoolean() ? 1.0 : 0.0;
}

std::int32_t TRelationalOp::AsInteger() const {
  return AsBoolean() ? 1 : 0;
}

// Tells whether this comparison may take the Boolean result of a comparison below it as its left
// operand. String, Float and Integer comparisons can, reading that result as text, 1.0 or 0.0, or
// 1 or 0. Boolean ones can only for = and <>. Any other kind stops the chain, and the left
// comparison is then evaluated as a node of its own.
bool TRelationalOp::ReadsLeft() const {
  switch (OperandKind) {
    case ttString:
    case ttFloat:
    case ttInteger:
      return true;
    case ttBoolean:
      return Operator == opEq || Operator == opNEq;
    default:
      return false;
  }
}

const TRelationalOp* TRelationalOp::LeftRelation() const {
  // In a < b = c, the top = takes the result of a < b from the fold below instead of calling the
  // left node.
  if (LeftNode == nullptr || !LeftNode->IsRelational() || !ReadsLeft()) return nullptr;
  return static_cast<const TRelationalOp*>(LeftNode);
}

bool TRelationalOp::AsBoolean() const {
  TChainLinks<TRelationalOp> links(this);
  for (const TRelationalOp* node = LeftRelation(); node != nullptr; node = node->LeftRelation())
    links.Push(node);
  // Only the bottom comparison reads a real left operand. In 1 < 2 = 1, the bottom gives true,
  // which the = above reads as the Integer 1, so 1 = 1 is true.
  bool value = links.Bottom()->Compare(TOperandReader{*links.Bottom()->Left});
  // Starts at Size-2, because the bottom link at Size-1 was compared on the line above.
  for (std::size_t i = links.Size() - 1; i-- > 0;) value = links[i]->Compare(TKnownBoolean{value});
  return value;
}

template <class TLeftReader>
bool TRelationalOp::Compare(const TLeftReader& left) const {
  switch (OperandKind) {
    case ttString: {
      // The left side is read before the right.
      const std::string leftText = left.String();
      return Ordered(Operator, leftText, Right->AsString());
    }
    case ttFloat: {
      const double leftValue = left.Float();
      return Ordered(Operator, leftValue, Right->AsFloat());
    }
    case ttInteger: {
      const std::int32_t leftValue = left.Integer();
      return Ordered(Operator, leftValue, Right->AsInteger());
    }
    case ttBoolean: {
      // An ordering of Boolean operands raises here, when it is evaluated, not when the node is
      // built.
      if (Operator != opEq && Operator != opNEq) Raise("cannot apply %s to boolean operands", Operator);
      const bool leftValue = left.Boolean();
      return Ordered(Operator, leftValue, Right->AsBoolean());
    }
    default:
      // Object and Enumerated operands compare as false under every operator.
      return false;
  }
}
