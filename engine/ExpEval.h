// The expression engine: typed value nodes built from an expression text.
// Standard library only; texts are single-byte strings in the data file's code page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Value kinds, in the order that CanReadAs and CommonType compare them by.
enum TExprType : std::uint8_t { ttObject, ttString, ttFloat, ttInteger, ttEnumerated, ttBoolean };

enum TOperator : std::uint8_t {
  opNot,
  opExp,
  opMult,
  opDivide,
  opDiv,
  opMod,
  opAnd,
  opShl,
  opShr,
  opPlus,
  opMinus,
  opOr,
  opXor,
  opEq,
  opNEq,
  opLT,
  opGT,
  opLTE,
  opGTE
};

extern const std::array<const char*, 6> ExprTypeNames;
extern const std::array<const char*, 19> OperatorNames;
extern const std::array<const char*, 2> BooleanNames;  // FALSE, TRUE

// The engine's own errors.
class EExpression : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Arithmetic and conversion faults: distinct from EExpression, each with its fixed message.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EDivByZero : public EMathError {
 public:
  EDivByZero() : EMathError("Division by zero") {}
};
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};
class EIntOverflow : public EMathError {
 public:
  EIntOverflow() : EMathError("Integer overflow") {}
};
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Run-time type records of host values, and the engine's four fixed ones.
enum class TTypeKind : std::uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray
};

struct TTypeInfo {
  TTypeKind Kind = TTypeKind::tkUnknown;
  std::string Name;
  std::vector<std::string> EnumNames;  // identifiers of an enumeration, by ordinal
};

const TTypeInfo& StringTypeInfo();
const TTypeInfo& DoubleTypeInfo();
const TTypeInfo& IntegerTypeInfo();
const TTypeInfo& BooleanTypeInfo();

// The identifier of an ordinal of an enumerated type; EExpression when the type has no such value.
const std::string& EnumIdentifier(const TTypeInfo& type, std::int64_t ordinal);

// Host reflection: what the property node needs to know of the objects it reads.
class IReflection;

// A reference to a host object; never owned by the engine. Instance null means no object.
struct TObjectRef {
  const void* Instance = nullptr;
  const IReflection* Host = nullptr;
};

struct TPropInfo {
  std::string Name;
  TTypeInfo PropType;
  int Index = -1;  // the host's own handle of the property
};

class IReflection {
 public:
  virtual ~IReflection() = default;
  virtual std::string ClassName(const void* instance) const = 0;
  // Published property of the instance's class or an ancestor; names compare ASCII-case-insensitively.
  virtual std::optional<TPropInfo> FindProperty(const void* instance, std::string_view name) const = 0;
  virtual std::int64_t ReadOrdinal(const void* instance, const TPropInfo& prop) const = 0;
  virtual double ReadFloat(const void* instance, const TPropInfo& prop) const = 0;
  virtual std::string ReadString(const void* instance, const TPropInfo& prop) const = 0;
  virtual TObjectRef ReadObject(const void* instance, const TPropInfo& prop) const = 0;
};

// The class name of an object; EExpression "Object reference is nil" when the reference holds no object.
std::string ObjectClassName(const TObjectRef& object);

// The interface of every node. Holders keep IValueRef references; a tree lives while its root is held.
class IValue {
 public:
  virtual ~IValue() = default;
  virtual bool ValidParameters() const = 0;
  virtual bool CanReadAs(TExprType kind) const = 0;
  virtual const TTypeInfo& TypeInfo() const = 0;
  virtual std::string AsString() const = 0;
  virtual double AsFloat() const = 0;
  virtual std::int32_t AsInteger() const = 0;
  virtual bool AsBoolean() const = 0;
  virtual TObjectRef AsObject() const = 0;
  virtual TExprType ExprType() const = 0;
  virtual std::string TypeName() const = 0;
};
// A reference to a node. It owns the node, and counts, when the node was made alone (MakeNode, a resolver's
// answer) or is the root of a parsed tree, which keeps the tree's whole node block alive. Inside a parsed
// tree the links between nodes are aliases that count nothing (use_count() == 0): the nodes live exactly
// as long as their block, so such a reference must not outlive the root it was reached from.
using IValueRef = std::shared_ptr<IValue>;

// Base of all nodes: the default conversions between kinds.
class TExpression : public IValue {
 public:
  bool ValidParameters() const override;
  bool CanReadAs(TExprType kind) const final;
  const TTypeInfo& TypeInfo() const override;
  std::string AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  bool AsBoolean() const override;
  TObjectRef AsObject() const override;
  std::string TypeName() const override;

 protected:
  // The node's class name, shown by "Cannot provide TypeInfo for %s".
  virtual const char* ClassName() const = 0;
};

[[noreturn]] void IncompatibleTypes(TExprType first, TExprType second);

// Parameters of a call, in the order of the text. Nearly every call has at most three, which the list
// holds in itself; lists come and go with their calls, so their memory is recycled like the nodes'.
class TParameterList {
 public:
  void Add(IValueRef value);
  const IValueRef& Get(int index) const;  // EListError "List index out of bounds (%d)"
  int Count() const;

  static void* operator new(std::size_t bytes);
  static void operator delete(void* list, std::size_t bytes) noexcept;

 private:
  std::array<IValueRef, 3> Near;
  std::vector<IValueRef> Far;
  int Size = 0;
};
using TParameterListPtr = std::unique_ptr<TParameterList>;

// Resolver of identifiers the engine does not know. It receives the upper-cased name and the
// parameter list (null without parentheses); a node it returns takes the list over, and a
// resolver that returns null must leave the list alone.
using TIdentifierFunction = std::function<IValueRef(const std::string& name, TParameterListPtr& params)>;

// The longest number literal, in characters, that the engine reads; a longer one is "Bad numeric format".
inline constexpr std::ptrdiff_t MaxNumberLength = 28;

// Builds the tree of an expression text; raises on any error and leaves nothing behind. Number literals
// always use "." whatever the locale. Nesting (parentheses, calls, unary operators) deeper than the
// calling thread's free stack allows, with room kept for reading the tree on the same thread, raises
// "Expression too deeply nested"; a float literal beyond the range of a double raises EOverflow. The nodes
// of the tree, also those that a resolver gave, live as long as a reference to its root.
IValueRef CreateExpression(std::string_view text, const TIdentifierFunction& resolver = {});

// The same tree for a text that may well be faulty, as one the user is still typing: a text that
// CreateExpression refuses gives a null reference here, and the message it raises in fault (when not
// null), without raising. Only errors that are not the engine's own, such as a resolver's, still raise.
IValueRef TryCreateExpression(std::string_view text, const TIdentifierFunction& resolver, std::string* fault);

// How many Integer operations of this thread have wrapped so far. Integers wrap as they always do; a
// caller that needs true values compares the count before and after a read.
std::uint64_t IntegerWraps();

// The text of a double as the engine writes it: rounded exactly to 15 significant digits, fixed from
// 1E-4 to below 1E15, scientific otherwise ("2.5E20", "1E-5"); NAN, INF and -INF for the special values.
std::string FloatText(double value, char decimalSeparator);

// The decimal separator of float texts that nodes produce; set by the caller, "." by default.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
