// CreateExpression: one pass of recursive descent over the text, lexing as it goes; no token list.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "AsciiCase.h"
#include "ExpEval.h"
#include "Functions.h"
#include "Literals.h"
#include "NodeAllocator.h"
#include "ObjectProperty.h"
#include "Operators.h"
#include "TextToNumber.h"

namespace {

// Written forms of the operators, in the order of TOperator.
constexpr std::array<std::string_view, 19> OperatorTexts = {"NOT", "^",   "*", "/",  "DIV", "MOD", "AND",
                                                            "SHL", "SHR", "+", "-",  "OR",  "XOR", "=",
                                                            "<>",  "<",   ">", "<=", ">="};
// The operator words in the order they are tried; a two-letter word matches the first one it begins.
constexpr std::array<TOperator, 8> OperatorWords = {opNot, opDiv, opMod, opAnd, opShl, opShr, opOr, opXor};

using TOperatorSet = std::uint32_t;
constexpr TOperatorSet SetOf(std::initializer_list<TOperator> operators) {
  TOperatorSet set = 0;
  for (TOperator op : operators) set |= TOperatorSet{1} << op;
  return set;
}
constexpr TOperatorSet RelationOperators = SetOf({opEq, opNEq, opLT, opGT, opLTE, opGTE});
constexpr TOperatorSet SumOperators = SetOf({opPlus, opMinus, opOr, opXor});
constexpr TOperatorSet ProductOperators = SetOf({opMult, opDivide, opDiv, opMod, opAnd, opShl, opShr});
constexpr TOperatorSet PowerOperators = SetOf({opExp});
constexpr TOperatorSet UnaryOperators = SetOf({opNot, opPlus, opMinus});

constexpr std::ptrdiff_t MaxNumberLength = 28;
constexpr std::size_t MaxStringLength = 256;
constexpr std::ptrdiff_t MaxHexDigits = 256;
constexpr std::ptrdiff_t MaxHexSignificant = 8;
// Stack the recursion may use: a 1 MiB thread stack keeps ample room for the caller and for reading
// and destroying the tree.
constexpr std::uintptr_t StackBudget = 256 * 1024;

bool IsBlank(char c) {
  return c >= 1 && c <= 32;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentifierChar(char c) {
  return IsLetter(c) || IsDigit(c);
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool BeginsOperatorWord(char c) {
  return c == 'A' || c == 'D' || c == 'M' || c == 'N' || c == 'O' || c == 'S' || c == 'X';
}

std::uintptr_t StackPosition(const void* frame) {
  return reinterpret_cast<std::uintptr_t>(frame);
}

struct TOperatorFound {
  TOperator Operator;
  const char* Next;
};

// The parse operations give a node or raise. They give null only when the nesting has grown too deep, and
// every caller passes that on: leaving a deep nest then costs plain returns, not an exception unwinding
// thousands of frames.
class TParser {
 public:
  TParser(std::string_view text, const TIdentifierFunction& resolver, const void* stackBase)
      : Pos(text.data()),
        End(text.data() + std::min(text.find('\0'), text.size())),
        Resolver(resolver),
        StackBase(StackPosition(stackBase)) {}

  IValueRef Parse();

 private:
  char At(const char* position) const { return position < End ? *position : '\0'; }
  char Current() const { return At(Pos); }
  void SkipBlanks();
  bool AtEndMark() const;
  std::optional<TOperatorFound> ReadOperator(const char* position);
  std::optional<TOperatorFound> OperatorAt(const char* position) const;
  bool TooDeep() const;

  template <IValueRef (TParser::*Operand)(), TOperatorSet Operators>
  IValueRef ParseLevel();
  IValueRef ParseRelation();
  IValueRef ParseSum();
  IValueRef ParseProduct();
  IValueRef ParsePower();
  IValueRef ParsePropertyChain();
  IValueRef ParseFactor();
  IValueRef ParseIdentifier();
  IValueRef ReadNumber();
  IValueRef ReadStringLiteral();
  IValueRef ReadHexNumber();

  const char* Pos;
  const char* const End;
  const TIdentifierFunction& Resolver;
  const std::uintptr_t StackBase;
  const char* LastOperatorAt = nullptr;
  std::optional<TOperatorFound> LastOperator;
};

void TParser::SkipBlanks() {
  while (IsBlank(Current())) ++Pos;
}

bool TParser::AtEndMark() const {
  const char c = Current();
  return c == '\0' || c == ')' || c == ',';
}

// The level loops ask at the same position one after another; the last answer is kept.
std::optional<TOperatorFound> TParser::ReadOperator(const char* position) {
  if (position != LastOperatorAt) {
    LastOperatorAt = position;
    LastOperator = OperatorAt(position);
  }
  return LastOperator;
}

std::optional<TOperatorFound> TParser::OperatorAt(const char* position) const {
  const char c = At(position);
  switch (c) {
    case '*':
      return TOperatorFound{opMult, position + 1};
    case '/':
      return TOperatorFound{opDivide, position + 1};
    case '+':
      return TOperatorFound{opPlus, position + 1};
    case '-':
      return TOperatorFound{opMinus, position + 1};
    case '^':
      return TOperatorFound{opExp, position + 1};
    case '=':
      return TOperatorFound{opEq, position + 1};
    case '<':
      if (At(position + 1) == '=') return TOperatorFound{opLTE, position + 2};
      if (At(position + 1) == '>') return TOperatorFound{opNEq, position + 2};
      return TOperatorFound{opLT, position + 1};
    case '>':
      if (At(position + 1) == '=') return TOperatorFound{opGTE, position + 2};
      return TOperatorFound{opGT, position + 1};
    default:
      break;
  }
  if (!BeginsOperatorWord(AsciiUpper(c))) return std::nullopt;
  // Four identifier characters or more make an identifier (ANDY, ORDER), never an operator.
  char word[4];
  std::size_t length = 0;
  while (length < sizeof word && IsIdentifierChar(At(position + length))) {
    word[length] = AsciiUpper(position[length]);
    ++length;
  }
  if (length < 2 || length > 3) return std::nullopt;
  for (TOperator op : OperatorWords)
    if (OperatorTexts[op].starts_with(std::string_view(word, length)))
      return TOperatorFound{op, position + length};
  return std::nullopt;
}

// Deep nesting ends in an error of our own rather than an exhausted stack; what counts is the stack
// really used since CreateExpression began.
bool TParser::TooDeep() const {
  const std::uintptr_t here = StackPosition(__builtin_frame_address(0));
  const std::uintptr_t used = here < StackBase ? StackBase - here : here - StackBase;
  return used > StackBudget;
}

IValueRef TParser::Parse() {
  IValueRef root = ParseRelation();
  if (!root) throw EExpression("Expression too deeply nested");
  if (Pos != End) throw EExpression(std::string(1, *Pos) + " not appropriate");
  return root;
}

// level = operand { operator operand }, grouping to the left; the common loop of the four binary levels
template <IValueRef (TParser::*Operand)(), TOperatorSet Operators>
IValueRef TParser::ParseLevel() {
  IValueRef left = (this->*Operand)();
  if (!left) return nullptr;
  for (;;) {
    SkipBlanks();
    if (AtEndMark()) return left;
    const std::optional<TOperatorFound> found = ReadOperator(Pos);
    if (!found || (Operators & (TOperatorSet{1} << found->Operator)) == 0) return left;
    Pos = found->Next;
    IValueRef right = (this->*Operand)();
    if (!right) return nullptr;
    if (Operators == RelationOperators)
      left = MakeNode<TRelationalOp>(found->Operator, std::move(left), std::move(right));
    else
      left = MakeNode<TBinaryOp>(found->Operator, std::move(left), std::move(right));
  }
}

// relation = sum { ("=" | "<>" | "<" | ">" | "<=" | ">=") sum }
IValueRef TParser::ParseRelation() {
  return ParseLevel<&TParser::ParseSum, RelationOperators>();
}

// sum = product { ("+" | "-" | OR | XOR) product }
IValueRef TParser::ParseSum() {
  return ParseLevel<&TParser::ParseProduct, SumOperators>();
}

// product = power { ("*" | "/" | DIV | MOD | AND | SHL | SHR) power }
IValueRef TParser::ParseProduct() {
  return ParseLevel<&TParser::ParsePower, ProductOperators>();
}

// power = chain { "^" chain }
IValueRef TParser::ParsePower() {
  return ParseLevel<&TParser::ParsePropertyChain, PowerOperators>();
}

// chain = factor { "." name }, selections only while the value is an object
IValueRef TParser::ParsePropertyChain() {
  SkipBlanks();
  IValueRef node = ParseFactor();
  if (!node) return nullptr;
  SkipBlanks();
  while (node->ExprType() == ttObject && Current() == '.') {
    ++Pos;
    SkipBlanks();
    if (!IsLetter(Current()))
      throw EExpression("Invalid property of object " + ObjectClassName(node->AsObject()));
    const char* name = Pos;
    while (IsIdentifierChar(Current())) ++Pos;
    node = MakeNode<TObjectProperty>(*node, std::string_view(name, static_cast<std::size_t>(Pos - name)));
  }
  return node;
}

// factor = (NOT | "+" | "-") factor | hex | string | number | "(" relation ")" | identifier
IValueRef TParser::ParseFactor() {
  if (TooDeep()) return nullptr;
  SkipBlanks();
  if (const std::optional<TOperatorFound> found = ReadOperator(Pos)) {
    const TOperator op = found->Operator;
    if ((UnaryOperators & (TOperatorSet{1} << op)) == 0)
      throw EExpression(std::string(OperatorNames[op]) + " not allowed here");
    Pos = found->Next;
    IValueRef operand = ParseFactor();
    if (!operand) return nullptr;
    return MakeNode<TUnaryOp>(op, std::move(operand));
  }
  const char c = Current();
  if (c == '$') return ReadHexNumber();
  if (c == '\'') return ReadStringLiteral();
  if (IsDigit(c)) return ReadNumber();
  if (IsLetter(c)) return ParseIdentifier();
  if (c == '(') {
    ++Pos;
    IValueRef node = ParseRelation();
    if (!node) return nullptr;
    if (Current() != ')') throw EExpression(" ) expected");
    ++Pos;
    return node;
  }
  throw EExpression(AtEndMark() ? "Unexpected end of factor" : "Syntax error");
}

// identifier = name [ "(" relation { "," relation } ")" ]
IValueRef TParser::ParseIdentifier() {
  const char* start = Pos;
  while (IsIdentifierChar(Current())) ++Pos;
  std::string name(start, Pos);
  for (char& c : name) c = AsciiUpper(c);
  // Measured once, so that names of other lengths are told apart without reading their characters.
  static const std::array<std::string_view, 2> booleanWords = {BooleanNames[0], BooleanNames[1]};
  if (name == booleanWords[1]) return MakeNode<TBooleanLiteral>(true);
  if (name == booleanWords[0]) return MakeNode<TBooleanLiteral>(false);

  SkipBlanks();
  TParameterListPtr params;
  if (Current() == '(') {
    params = std::make_unique<TParameterList>();
    do {
      ++Pos;
      IValueRef param = ParseRelation();
      if (!param) return nullptr;
      params->Add(std::move(param));
    } while (Current() == ',');
    if (Current() != ')') throw EExpression("Incorrectly formed parameters");
    ++Pos;
  }
  IValueRef node = CreateFunction(name, params);
  if (!node && Resolver) node = Resolver(name, params);
  if (!node) throw EExpression("Unknown Identifier " + name);
  if (!node->ValidParameters()) throw EExpression("Invalid parameters to " + name);
  return node;
}

// number = digits [ "." [digits] ] [ ("E" | "e") ["-"] digits ]
IValueRef TParser::ReadNumber() {
  enum { IntegerPart, Fraction, Exponent } state = IntegerPart;
  const char* start = Pos;
  for (;;) {
    const char c = Current();
    if (IsDigit(c)) {
      ++Pos;
    } else if (c == '.' && state == IntegerPart) {
      ++Pos;
      state = Fraction;
    } else if ((c == 'E' || c == 'e') && state != Exponent) {
      ++Pos;
      if (Current() == '-') ++Pos;
      state = Exponent;
      if (!IsDigit(Current())) throw EExpression("Bad numeric format");
    } else if (c == '.' || c == 'E' || c == 'e') {
      throw EExpression("Bad numeric format");
    } else {
      break;
    }
    if (Pos - start > MaxNumberLength) throw EExpression("Bad numeric format");
  }

  if (state == IntegerPart) {
    std::uint64_t value = 0;
    for (const char* digit = start; digit != Pos && value <= INT32_MAX; ++digit)
      value = value * 10 + static_cast<std::uint64_t>(*digit - '0');
    if (value > INT32_MAX)
      throw EConvertError("'" + std::string(start, Pos) + "' is not a valid integer value");
    return MakeNode<TIntegerLiteral>(static_cast<std::int32_t>(value));
  }
  double value = 0;
  const std::from_chars_result read = std::from_chars(start, Pos, value);
  if (read.ec == std::errc::result_out_of_range) {
    // Within 28 characters only a negative exponent can take a number below the smallest double.
    if (std::string_view(start, static_cast<std::size_t>(Pos - start)).find('-') == std::string_view::npos)
      throw EOverflow();
    value = 0;
  } else if (read.ec != std::errc() || read.ptr != Pos) {
    throw EExpression("Bad numeric format");
  }
  return MakeNode<TFloatLiteral>(value);
}

// string = "'" { character | "''" } "'"
IValueRef TParser::ReadStringLiteral() {
  std::string content;
  for (;;) {
    ++Pos;
    if (Current() == '\'') {
      ++Pos;
      if (Current() != '\'') break;
    } else if (Pos == End) {
      throw EExpression("Unterminated string");
    }
    if (content.size() == MaxStringLength) throw EExpression("String too long");
    content += *Pos;
  }
  return MakeNode<TStringLiteral>(std::move(content));
}

// hex = "$" hexdigit { hexdigit }, at most 32 bits
IValueRef TParser::ReadHexNumber() {
  const char* digits = ++Pos;
  for (;;) {
    if (Pos - digits == MaxHexDigits) throw EExpression("Hex string too long");
    if (!IsHexDigit(Current())) break;
    ++Pos;
  }
  const char* significant = digits;
  while (significant != Pos && *significant == '0') ++significant;
  if (Pos == digits || Pos - significant > MaxHexSignificant) throw EExpression("Invalid char in hex number");
  std::uint32_t value = 0;
  for (const char* digit = significant; digit != Pos; ++digit)
    value = (value << 4) | static_cast<std::uint32_t>(HexDigitValue(*digit));
  return MakeNode<TIntegerLiteral>(static_cast<std::int32_t>(value));
}

}  // namespace

IValueRef CreateExpression(std::string_view text, const TIdentifierFunction& resolver) {
  TParser parser(text, resolver, __builtin_frame_address(0));
  return parser.Parse();
}
