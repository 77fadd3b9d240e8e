// CreateExpression: one pass over the text, lexing as it goes; no token list. The four binary levels share
// one precedence-climbing loop, so an operand costs one frame of it whatever its level, and the faults that
// the parser finds itself travel up as values: a text that the user is still typing is refused by
// TryCreateExpression without any exception, and by CreateExpression with one, raised at its end.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/Chars.h"
#include "engine/ExpEval.h"
#include "engine/Folding.h"
#include "engine/Functions.h"
#include "engine/Literals.h"
#include "engine/NodeAllocator.h"
#include "engine/NodeBlock.h"
#include "engine/ObjectProperty.h"
#include "engine/OperatorText.h"
#include "engine/Operators.h"
#include "engine/Platform.h"
#include "engine/PowersOfTen.h"

namespace {

constexpr std::uint8_t LowestLevel = RelationLevel;

constexpr bool IsUnary(TOperator op) {
  return op == opNot || op == opPlus || op == opMinus;
}

constexpr std::size_t MaxStringLength = 256;
constexpr std::ptrdiff_t MaxHexDigits = 256;
constexpr std::ptrdiff_t MaxHexSignificant = 8;

// Stack left below the deepest parse for the caller and an error on its way up. The reads of the tree
// recurse once per level of unary operators and calls, as the parse does, but with frames of a fifth of
// the size or less: a quarter of the rest is theirs. Releasing the tree does not recurse.
constexpr std::size_t KeptRoom = 32 * 1024;

std::uintptr_t Address(const void* local) {
  return reinterpret_cast<std::uintptr_t>(local);
}

// An operator and the position behind it; Next is null when no operator stands at the position.
struct TOperatorFound {
  TOperator Operator = opNot;
  const char* Next = nullptr;
};

// A fault found by the parser itself, raised once parsing has stopped.
struct TFault {
  enum TKind : std::uint8_t { Expression, Conversion, Overflow } Kind = Expression;
  std::string Message;
};

// The parse operations give a node, or null once they have recorded a fault, which every caller passes on.
// Errors of the constructors, of the kind questions and of the resolver still come as exceptions.
class TParser {
 public:
  TParser(std::string_view text, const TIdentifierFunction& resolver, const void* stackBase)
      : Pos(text.data()),
        End(text.data() + std::min(text.find('\0'), text.size())),
        Resolver(resolver),
        StackFloor(Address(stackBase) - ParseRoom(stackBase)),
        Block(MakeNode<TNodeBlock>()) {}

  IValueRef Parse();
  TFault TakeFault() { return std::move(*Fault); }

 private:
  static std::size_t ParseRoom(const void* stackBase);

  char At(const char* position) const { return position < End ? *position : '\0'; }
  char Current() const { return At(Pos); }
  void SkipBlanks() {
    while (IsBlank(Current())) ++Pos;
  }
  bool AtEndMark() const {
    const char c = Current();
    return c == '\0' || c == ')' || c == ',';
  }
  TOperatorFound ReadOperator();
  // Kept out of the recursive frames of the parse, which would otherwise carry its buffers at every level.
  VELMORA_NOINLINE TOperatorFound OperatorAt(const char* position) const;
  // A node becomes part of the tree: one made elsewhere is kept by the block from now on. Until then the
  // parser alone holds it, so a node that a property selection replaces dies at once, as it would alone.
  IValueRef Link(IValueRef node) {
    if (node.use_count() != 0) return Block->Keep(std::move(node));
    return node;
  }

  // The paths that do not recurse stay out of the frames of those that do, which nesting stacks up.
  VELMORA_NOINLINE std::nullptr_t Fail(TFault::TKind kind, std::string message);
  VELMORA_NOINLINE std::nullptr_t Fail(const char* message) { return Fail(TFault::Expression, message); }
  VELMORA_NOINLINE std::nullptr_t FailNotAllowed(TOperator op);
  // The nodes of operators, made outside the recursive frames, in the place of their left operand.
  VELMORA_NOINLINE void Join(TOperator op, IValueRef& left, IValueRef& right);
  VELMORA_NOINLINE void Apply(TOperator op, IValueRef& operand);

  IValueRef ParseBinary(std::uint8_t minLevel);
  IValueRef ParsePropertyChain();
  VELMORA_NOINLINE IValueRef SelectProperties(IValueRef node);
  IValueRef ParseFactor();
  VELMORA_NOINLINE IValueRef ParseIdentifier();
  static bool IsBooleanWord(std::string_view name);
  VELMORA_NOINLINE IValueRef MakeBoolean(std::string_view name);
  VELMORA_NOINLINE void AddParameter(TParameterList& params, IValueRef& param);
  VELMORA_NOINLINE IValueRef Call(std::string_view name, TParameterListPtr& params);
  VELMORA_NOINLINE IValueRef ReadNumber();
  VELMORA_NOINLINE IValueRef ReadStringLiteral();
  VELMORA_NOINLINE IValueRef ReadHexNumber();

  const char* Pos;
  const char* const End;
  const TIdentifierFunction& Resolver;
  const std::uintptr_t StackFloor;
  // Every node of the text, whether made here or elsewhere: the root handed out keeps them all.
  std::shared_ptr<TNodeBlock> Block;
  const char* LastOperatorAt = nullptr;
  TOperatorFound LastOperator;
  std::optional<TFault> Fault;
};

std::size_t TParser::ParseRoom(const void* stackBase) {
  const std::size_t room = StackRoom(stackBase);
  return room > KeptRoom ? (room - KeptRoom) / 4 * 3 : 0;
}

std::nullptr_t TParser::Fail(TFault::TKind kind, std::string message) {
  Fault = TFault{kind, std::move(message)};
  return nullptr;
}

std::nullptr_t TParser::FailNotAllowed(TOperator op) {
  return Fail(TFault::Expression, std::string(OperatorNames[op]) + " not allowed here");
}

void TParser::Apply(TOperator op, IValueRef& operand) {
  operand = Block->MakePlain<TUnaryOp>(op, Link(std::move(operand)));
}

// A loop that ends at an operator of a looser level hands it to the loop below, which asks at the same
// position again: the last answer is kept.
TOperatorFound TParser::ReadOperator() {
  if (Pos != LastOperatorAt) {
    LastOperatorAt = Pos;
    LastOperator = OperatorAt(Pos);
  }
  return LastOperator;
}

TOperatorFound TParser::OperatorAt(const char* position) const {
  const TOperatorAt found =
      ::OperatorAt(std::string_view(position, static_cast<std::size_t>(End - position)));
  if (found.Length == 0) return {};
  return TOperatorFound{found.Operator, position + found.Length};
}

IValueRef TParser::Parse() {
  IValueRef root = ParseBinary(LowestLevel);
  if (!root) return nullptr;
  if (Pos != End) return Fail(TFault::Expression, std::string(1, *Pos) + " not appropriate");
  IValue* const top = Link(std::move(root)).get();
  return IValueRef(std::move(Block), top);
}

// expression = chain { operator chain }: relation, sum, product and power from the loosest level to the
// tightest, each grouping to the left. A loop takes the operators of minLevel and tighter; the right
// operand of an operator is parsed one level tighter, so an operator of the same level comes back here.
IValueRef TParser::ParseBinary(std::uint8_t minLevel) {
  IValueRef left = ParsePropertyChain();
  if (!left) return nullptr;
  for (;;) {
    SkipBlanks();
    if (AtEndMark()) return left;
    const TOperatorFound found = ReadOperator();
    if (found.Next == nullptr) return left;
    const std::uint8_t level = BinaryLevels[found.Operator];
    if (level < minLevel || level == 0) return left;
    Pos = found.Next;
    IValueRef right = ParseBinary(static_cast<std::uint8_t>(level + 1));
    if (!right) return nullptr;
    Join(found.Operator, left, right);
  }
}

void TParser::Join(TOperator op, IValueRef& left, IValueRef& right) {
  if (FoldOperation(op, left, right, *Block)) return;
  if (BinaryLevels[op] == RelationLevel)
    left = Block->MakePlain<TRelationalOp>(op, Link(std::move(left)), Link(std::move(right)));
  else
    left = Block->MakePlain<TBinaryOp>(op, Link(std::move(left)), Link(std::move(right)));
}

// chain = factor { "." name }, selections only while the value is an object; every factor's kind is
// asked, so that a kind its operator refuses surfaces while parsing
IValueRef TParser::ParsePropertyChain() {
  SkipBlanks();
  IValueRef node = ParseFactor();
  if (!node) return nullptr;
  SkipBlanks();
  if (node->ExprType() == ttObject && Current() == '.') return SelectProperties(std::move(node));
  return node;
}

// The selections of a chain, entered on its first "." behind an object.
IValueRef TParser::SelectProperties(IValueRef node) {
  do {
    ++Pos;
    SkipBlanks();
    if (!IsLetter(Current()))
      throw EExpression("Invalid property of object " + ObjectClassName(node->AsObject()));
    const char* name = Pos;
    while (IsIdentifierChar(Current())) ++Pos;
    node = Block->Make<TObjectProperty>(*node, std::string_view(name, static_cast<std::size_t>(Pos - name)));
  } while (node->ExprType() == ttObject && Current() == '.');
  return node;
}

// factor = (NOT | "+" | "-") factor | hex | string | number | "(" expression ")" | identifier
IValueRef TParser::ParseFactor() {
  // Deep nesting ends in an error of our own rather than an exhausted stack.
  const char here = 0;
  if (Address(&here) < StackFloor) return Fail("Expression too deeply nested");
  SkipBlanks();
  const char c = Current();
  if (IsDigit(c)) return ReadNumber();
  if (const TOperatorFound found = ReadOperator(); found.Next != nullptr) {
    if (!IsUnary(found.Operator)) return FailNotAllowed(found.Operator);
    Pos = found.Next;
    IValueRef operand = ParseFactor();
    if (operand) Apply(found.Operator, operand);
    return operand;
  }
  if (IsLetter(c)) return ParseIdentifier();
  if (c == '(') {
    ++Pos;
    IValueRef node = ParseBinary(LowestLevel);
    if (!node) return nullptr;
    if (Current() != ')') return Fail(" ) expected");
    ++Pos;
    return node;
  }
  if (c == '$') return ReadHexNumber();
  if (c == '\'') return ReadStringLiteral();
  return Fail(AtEndMark() ? "Unexpected end of factor" : "Syntax error");
}

// identifier = name [ "(" expression { "," expression } ")" ]
IValueRef TParser::ParseIdentifier() {
  const char* start = Pos;
  while (IsIdentifierChar(Current())) ++Pos;
  const std::string_view name(start, static_cast<std::size_t>(Pos - start));
  if (IsBooleanWord(name)) return MakeBoolean(name);

  SkipBlanks();
  TParameterListPtr params;
  if (Current() == '(') {
    params = std::make_unique<TParameterList>();
    do {
      ++Pos;
      IValueRef param = ParseBinary(LowestLevel);
      if (!param) return nullptr;
      AddParameter(*params, param);
    } while (Current() == ',');
    if (Current() != ')') return Fail("Incorrectly formed parameters");
    ++Pos;
  }
  return Call(name, params);
}

bool TParser::IsBooleanWord(std::string_view name) {
  // Measured once, so that names of other lengths are told apart without reading their characters.
  static const std::array<std::string_view, 2> booleanWords = {BooleanNames[0], BooleanNames[1]};
  for (const std::string_view word : booleanWords)
    if (name.size() == word.size() &&
        std::equal(name.begin(), name.end(), word.begin(), [](char c, char w) { return AsciiUpper(c) == w; }))
      return true;
  return false;
}

IValueRef TParser::MakeBoolean(std::string_view name) {
  return Block->MakePlain<TBooleanLiteral>(AsciiUpper(name.front()) == BooleanNames[1][0]);
}

void TParser::AddParameter(TParameterList& params, IValueRef& param) {
  params.Add(Link(std::move(param)));
}

// The node of a name: a built-in function, else the resolver's answer. The built-in names are short, so
// a name is upper-cased on the stack and becomes a string only for the resolver or a message.
IValueRef TParser::Call(std::string_view name, TParameterListPtr& params) {
  char buffer[16];
  IValueRef node;
  if (name.size() <= sizeof buffer) {
    std::transform(name.begin(), name.end(), buffer, [](char c) { return AsciiUpper(c); });
    node = CreateFunction(std::string_view(buffer, name.size()), params, *Block);
  }
  if (!node) {
    const std::string upperName = AsciiUpper(std::string(name));
    if (Resolver) node = Resolver(upperName, params);
    if (!node) return Fail(TFault::Expression, "Unknown Identifier " + upperName);
  }
  if (!node->ValidParameters())
    return Fail(TFault::Expression, "Invalid parameters to " + AsciiUpper(std::string(name)));
  return node;
}

// number = digits [ "." [digits] ] [ ("E" | "e") ["-"] digits ]
IValueRef TParser::ReadNumber() {
  const char* start = Pos;
  // The digits read as one integer while they fit, for the integers and the short decimals that need
  // no general conversion; leading zeros are not significant.
  std::uint64_t digits = 0;
  int digitCount = 0;
  const auto readDigits = [&] {
    const char* digit = Pos;
    for (; digit != End && IsDigit(*digit); ++digit) {
      digits = digits * 10 + static_cast<std::uint64_t>(*digit - '0');
      digitCount += digits != 0 ? 1 : 0;
    }
    Pos = digit;
  };
  readDigits();
  const bool fraction = Current() == '.';
  int fractionDigits = 0;
  if (fraction) {
    ++Pos;
    const char* fractionStart = Pos;
    readDigits();
    fractionDigits = static_cast<int>(Pos - fractionStart);
  }
  const bool exponent = Current() == 'E' || Current() == 'e';
  if (exponent) {
    ++Pos;
    if (Current() == '-') ++Pos;
    if (!IsDigit(Current())) return Fail("Bad numeric format");
    while (IsDigit(Current())) ++Pos;
  }
  const char next = Current();
  if (next == '.' || next == 'E' || next == 'e' || Pos - start > MaxNumberLength)
    return Fail("Bad numeric format");

  if (!fraction && !exponent) {
    if (digitCount > 10 || digits > INT32_MAX)
      return Fail(TFault::Conversion, "'" + std::string(start, Pos) + "' is not a valid integer value");
    return Block->MakePlain<TIntegerLiteral>(static_cast<std::int32_t>(digits));
  }
  // At most 15 significant digits make an integer below 2^53, and dividing it by an exact power of ten
  // rounds the true value once, which is what reading the text in full gives.
  if (!exponent && digitCount <= 15 && fractionDigits < static_cast<int>(ExactPowersOfTen.size()))
    return Block->MakePlain<TFloatLiteral>(static_cast<double>(digits) /
                                           ExactPowersOfTen[static_cast<std::size_t>(fractionDigits)]);
  double value = 0;
  const std::from_chars_result read = std::from_chars(start, Pos, value);
  if (read.ec == std::errc::result_out_of_range) {
    // Within 28 characters only a negative exponent can take a number below the smallest double.
    if (std::string_view(start, static_cast<std::size_t>(Pos - start)).find('-') == std::string_view::npos)
      return Fail(TFault::Overflow, std::string());
    value = 0;
  } else if (read.ec != std::errc() || read.ptr != Pos) {
    return Fail("Bad numeric format");
  }
  return Block->MakePlain<TFloatLiteral>(value);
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
      return Fail("Unterminated string");
    }
    if (content.size() == MaxStringLength) return Fail("String too long");
    content += *Pos;
  }
  return Block->Make<TStringLiteral>(std::move(content));
}

// hex = "$" hexdigit { hexdigit }, at most 32 bits
IValueRef TParser::ReadHexNumber() {
  const char* digits = ++Pos;
  for (;;) {
    if (Pos - digits == MaxHexDigits) return Fail("Hex string too long");
    if (!IsHexDigit(Current())) break;
    ++Pos;
  }
  const char* significant = digits;
  while (significant != Pos && *significant == '0') ++significant;
  if (Pos == digits || Pos - significant > MaxHexSignificant) return Fail("Invalid char in hex number");
  std::uint32_t value = 0;
  for (const char* digit = significant; digit != Pos; ++digit)
    value = (value << 4) | static_cast<std::uint32_t>(HexDigitValue(*digit));
  return Block->MakePlain<TIntegerLiteral>(static_cast<std::int32_t>(value));
}

// The tree of a text, or null with the fault that the parser found itself; errors of the constructors, of
// the kind questions and of the resolver still raise.
IValueRef Build(std::string_view text, const TIdentifierFunction& resolver, TFault& fault) {
  const char stackBase = 0;
  TParser parser(text, resolver, &stackBase);
  IValueRef root = parser.Parse();
  if (!root) fault = parser.TakeFault();
  return root;
}

std::string MessageOf(TFault&& fault) {
  return fault.Kind == TFault::Overflow ? EOverflow().what() : std::move(fault.Message);
}

}  // namespace

IValueRef CreateExpression(std::string_view text, const TIdentifierFunction& resolver) {
  TFault fault;
  IValueRef root = Build(text, resolver, fault);
  if (root) return root;
  if (fault.Kind == TFault::Conversion) throw EConvertError(fault.Message);
  if (fault.Kind == TFault::Overflow) throw EOverflow();
  throw EExpression(fault.Message);
}

IValueRef TryCreateExpression(std::string_view text, const TIdentifierFunction& resolver,
                              std::string* fault) {
  const auto refuse = [fault](std::string message) {
    if (fault != nullptr) *fault = std::move(message);
    return IValueRef();
  };
  try {
    TFault found;
    IValueRef root = Build(text, resolver, found);
    if (root) return root;
    return refuse(MessageOf(std::move(found)));
  } catch (const EExpression& error) {
    return refuse(error.what());
  } catch (const EMathError& error) {
    return refuse(error.what());
  } catch (const EConvertError& error) {
    return refuse(error.what());
  } catch (const EListError& error) {
    return refuse(error.what());
  }
}
