// Built-in functions, read through the parser as a user writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/ExpEval.h"
#include "engine/Functions.h"

using namespace std::string_literals;

namespace {

// What a read gives: the type of the expected value picks the read (AsString, AsFloat, AsInteger, AsBoolean).
using TExpected = std::variant<std::string, double, std::int32_t, bool>;

// One row of a read table: the text to parse, the kind the root must report, and a value whose C++
// type picks the read, so 2 checks AsInteger while 2.0 checks AsFloat and "2"s checks AsString on
// the same integer node.
struct TReadCase {
  const char* Text;
  TExprType Kind;
  TExpected Expected;
};

// Dispatches on whichever alternative the variant holds; the final branch is reached only for
// bool, so std::get there cannot throw.
void ExpectRead(const IValue& value, const TExpected& expected) {
  if (const auto* text = std::get_if<std::string>(&expected)) {
    EXPECT_EQ(value.AsString(), *text);
  } else if (const auto* number = std::get_if<double>(&expected)) {
    EXPECT_EQ(value.AsFloat(), *number);
  } else if (const auto* integer = std::get_if<std::int32_t>(&expected)) {
    EXPECT_EQ(value.AsInteger(), *integer);
  } else {
    EXPECT_EQ(value.AsBoolean(), std::get<bool>(expected));
  }
}

// Each text is parsed with no resolver, so only literals and built-ins are available; a wrong kind
// is reported but the value read still runs, and SCOPED_TRACE ties every failure to its text.
void ExpectReads(const std::vector<TReadCase>& cases) {
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const IValueRef value = CreateExpression(c.Text);
    EXPECT_EQ(value->ExprType(), c.Kind);
    ExpectRead(*value, c.Expected);
  }
}

// TRUNC wraps to 32 bits instead of failing: 3000000000 - 4294967296 = -1294967296, and
// 12884901893 = 3 * 4294967296 + 5 reads as 5. ROUND sends halves to the even neighbour (0.5 to 0,
// 2.5 to 2, 3.5 to 4, -2.5 to -2), but anything above a half rounds up. PI takes any parameters
// and ignores them, and SIN(TRUE) reads the Boolean as 1.
TEST(Functions, MathFunctions) {
  ExpectReads({
      {"trunc(2.7)", ttInteger, 2},
      {"Trunc(2.7)", ttInteger, 2},
      {"TRUNC(-2.7)", ttInteger, -2},
      {"TRUNC(2.7)", ttInteger, 2.0},
      {"TRUNC(3000000000.0)", ttInteger, -1294967296},
      {"TRUNC(-3000000000.0)", ttInteger, 1294967296},
      {"TRUNC(12884901893.0)", ttInteger, 5},
      {"ROUND(0.5)", ttInteger, 0},
      {"ROUND(1.5)", ttInteger, 2},
      {"ROUND(2.5)", ttInteger, 2},
      {"ROUND(3.5)", ttInteger, 4},
      {"ROUND(-1.5)", ttInteger, -2},
      {"ROUND(-2.5)", ttInteger, -2},
      {"ROUND(2.5000001)", ttInteger, 3},
      {"ABS(-3)", ttFloat, "3"s},
      {"ABS(-2.5)", ttFloat, 2.5},
      {"ABS(-3)", ttFloat, 3},
      {"ABS($80000000)", ttFloat, -2147483647 - 1},
      {"ARCTAN(1)", ttFloat, "0.785398163397448"s},
      {"COS(0)", ttFloat, 1.0},
      {"COS(9223372036854775808.0)", ttFloat, 0.0},
      {"SIN(TRUE)", ttFloat, "0.841470984807897"s},
      {"SIN(-1E19)", ttFloat, 0.0},
      {"EXP(1)", ttFloat, "2.71828182845905"s},
      {"EXP(-1000)", ttFloat, 0.0},
      {"FRAC(-2.5)", ttFloat, -0.5},
      {"INT(-2.7)", ttFloat, -2.0},
      {"INT(-2.7)", ttFloat, "-2"s},
      {"LN(1)", ttFloat, 0.0},
      {"PI", ttFloat, 3.141592653589793},
      {"PI(1)", ttFloat, 3.141592653589793},
      {"PI('x', 2)", ttFloat, "3.14159265358979"s},
      {"SQR(1.5)", ttFloat, 2.25},
      {"SQRT(2)", ttFloat, "1.4142135623731"s},
      {"POWER(2, 0.5)", ttFloat, "1.4142135623731"s},
      // Extended precision makes the logarithm's rounding vanish.
      {"POWER(2, 3)", ttFloat, 8.0},
      {"POWER(10, -2)", ttFloat, 0.01},
  });
}

// COPY counts from 1 and treats a start of 0 or below as 1; a start past the end, or a negative
// count, gives an empty text, and a count past the end stops at the end. POS returns the 1-based
// place of its first argument within the second, 0 when it is absent or empty. LENGTH measures a
// non-text argument by its text, so 12 gives 2 and TRUE gives 4.
TEST(Functions, StringFunctions) {
  ExpectReads({
      {"UPPER('aBc')", ttString, "ABC"s},
      {"LOWER('aBc')", ttString, "abc"s},
      // Bytes of the code page beyond ASCII (\xE1 is a small a with acute) stay as they are.
      {"UPPER('a\xE1z\xC1')", ttString, "A\xE1Z\xC1"s},
      {"LOWER('A\xE1Z\xC1')", ttString, "a\xE1z\xC1"s},
      {"UPPER(1.5)", ttString, "1.5"s},
      {"COPY('abcdef', 2, 3)", ttString, "bcd"s},
      {"COPY('abcdef', 0, 2)", ttString, "ab"s},
      {"COPY('abcdef', -5, 2)", ttString, "ab"s},
      {"COPY('abcdef', 7, 1)", ttString, ""s},
      {"COPY('abcdef', 6, 1)", ttString, "f"s},
      {"COPY('abcdef', 5, 10)", ttString, "ef"s},
      {"COPY('abcdef', 2, 2147483647)", ttString, "bcdef"s},
      {"COPY('abcdef', 2, -1)", ttString, ""s},
      {"COPY('abcdef', TRUNC(1.9), 2)", ttString, "ab"s},
      {"POS('b', 'abc')", ttInteger, 2},
      {"POS('abc', 'b')", ttInteger, 0},
      {"POS('', 'abc')", ttInteger, 0},
      {"POS('c', 'abcabc')", ttInteger, "3"s},
      {"LENGTH('')", ttInteger, 0},
      {"LENGTH(12)", ttInteger, 2},
      {"LENGTH(TRUE)", ttInteger, 4.0},
  });
}

// Text casts accept leading spaces and a sign. FLOAT takes a trailing dot and turns underflow into
// 0. INTEGER accepts $, 0x, 0X and x as hex prefixes and takes a hex value up to 32 bits whatever
// its leading zeros, so $FFFFFFFF reads -1. Casting a float to INTEGER truncates toward zero and
// wraps like TRUNC. BOOLEAN of a number reads false up to 1E-30 in size and true from 1E-29, with
// either sign.
TEST(Functions, TypeCasts) {
  ExpectReads({
      {"STRING(TRUE)", ttString, "TRUE"s},
      {"STRING(12)", ttString, "12"s},
      {"FLOAT('2.5')", ttFloat, 2.5},
      {"FLOAT('2.5')", ttFloat, "2.5"s},
      {"FLOAT(' -2.5e+3')", ttFloat, -2500.0},
      {"FLOAT('+12.')", ttFloat, 12.0},
      {"FLOAT('1E-400')", ttFloat, 0.0},
      {"FLOAT(7)", ttFloat, 7.0},
      {"INTEGER(' 42')", ttInteger, 42},
      {"INTEGER('+42')", ttInteger, 42},
      {"INTEGER('$ff')", ttInteger, 255},
      {"INTEGER('0x10')", ttInteger, 16},
      {"INTEGER('0X10')", ttInteger, 16},
      {"INTEGER('x10')", ttInteger, 16},
      {"INTEGER('-$10')", ttInteger, -16},
      {"INTEGER('$FFFFFFFF')", ttInteger, -1},
      {"INTEGER('$0000000080000000')", ttInteger, -2147483647 - 1},
      {"INTEGER('-2147483648')", ttInteger, -2147483647 - 1},
      {"INTEGER(-2.9)", ttInteger, -2},
      {"INTEGER(3000000000.0)", ttInteger, -1294967296},
      {"INTEGER(TRUE)", ttInteger, 1},
      {"INTEGER(7)", ttInteger, 7.0},
      {"BOOLEAN('true')", ttBoolean, true},
      {"BOOLEAN('False')", ttBoolean, "FALSE"s},
      {"BOOLEAN(1E-30)", ttBoolean, false},
      {"BOOLEAN(1E-31)", ttBoolean, false},
      {"BOOLEAN(1E-29)", ttBoolean, true},
      {"BOOLEAN(-1E-29)", ttBoolean, true},
      {"BOOLEAN(0)", ttBoolean, false},
      {"BOOLEAN(-3)", ttBoolean, true},
      {"BOOLEAN(FALSE)", ttBoolean, 0},
  });
}

// Only the branch the condition picks is evaluated, so 1 DIV 0 or LN(0) in the other branch never
// raises.
TEST(Functions, Conditional) {
  ExpectReads({
      {"IF(1 < 2, 'a', 'b')", ttString, "a"s},
      {"IF(1 > 2, 'a', 'b')", ttString, "b"s},
      {"IF(TRUE, 1.5, 2.5)", ttFloat, 1.5},
      {"IF(FALSE, 1, 2)", ttInteger, 2},
      {"IF(TRUE, FALSE, TRUE)", ttBoolean, false},
      {"IF(TRUE, 1, 1 DIV 0)", ttInteger, 1},
      {"IF(FALSE, 1 DIV 0, 7)", ttInteger, 7},
      {"IF(FALSE, LN(0), 2.5)", ttFloat, "2.5"s},
  });
}

// Parsing text for FLOAT always uses a dot, while AsString formats with the current separator. The
// separator is shared state, so the test sets it back to '.' at the end; EXPECT_EQ does not abort,
// so the reset still runs after a failure.
TEST(Functions, FloatCastIgnoresTheDecimalSeparatorOfTexts) {
  SetDecimalSeparator(',');
  const IValueRef value = CreateExpression("FLOAT('2.5')");
  EXPECT_EQ(value->AsFloat(), 2.5);
  EXPECT_EQ(value->AsString(), "2,5");
  SetDecimalSeparator('.');
}

// The class of an error, as the engine's hierarchy names it.
std::string ErrorClass(const std::exception& error) {
  // The casts are tried in this order and the first match names the class; any other exception
  // falls back to typeid's implementation-defined name, which will not equal an expected class.
  if (dynamic_cast<const EZeroDivide*>(&error)) return "EZeroDivide";
  if (dynamic_cast<const EInvalidOp*>(&error)) return "EInvalidOp";
  if (dynamic_cast<const EOverflow*>(&error)) return "EOverflow";
  if (dynamic_cast<const EDivByZero*>(&error)) return "EDivByZero";
  if (dynamic_cast<const EExpression*>(&error)) return "EExpression";
  return typeid(error).name();
}

// Parse means CreateExpression itself must throw; Read means the node is built and its first
// AsString throws.
enum class TPhase { Parse, Read };

struct TErrorCase {
  const char* Text;
  TPhase Phase;
  const char* Class;
  const char* Message;
};

// Messages quote the text as written, trailing spaces included, and an empty text leaves two
// spaces in a row. BOOLEAN upper-cases the text it quotes, so 'yes' becomes YES. FLOAT('1E400') is
// refused, whereas '1E-400' above gives 0.
TEST(Functions, Errors) {
  const std::vector<TErrorCase> cases = {
      {"ABS('3')", TPhase::Parse, "EExpression", "Invalid parameters to ABS"},
      {"SIN('1')", TPhase::Parse, "EExpression", "Invalid parameters to SIN"},
      {"SIN(1, 2)", TPhase::Parse, "EExpression", "Invalid parameters to SIN"},
      {"sin", TPhase::Parse, "EExpression", "Invalid parameters to SIN"},
      {"POWER(2)", TPhase::Parse, "EExpression", "Invalid parameters to POWER"},
      {"POWER(2, '3')", TPhase::Parse, "EExpression", "Invalid parameters to POWER"},
      {"LENGTH", TPhase::Parse, "EExpression", "Invalid parameters to LENGTH"},
      {"POS('a')", TPhase::Parse, "EExpression", "Invalid parameters to POS"},
      {"COPY('abcdef', 1.0, 2)", TPhase::Parse, "EExpression", "Invalid parameters to COPY"},
      {"COPY('abcdef', 1, TRUE)", TPhase::Parse, "EExpression", "Invalid parameters to COPY"},
      {"COPY('abcdef', 1)", TPhase::Parse, "EExpression", "Invalid parameters to COPY"},
      {"OBJECT(1)", TPhase::Parse, "EExpression", "Type Object is incompatible with type Integer"},
      {"ENUMERATED(1)", TPhase::Parse, "EExpression", "Cannot cast to enumerated"},
      {"ENUMERATED", TPhase::Parse, "EExpression", "Cannot cast to enumerated"},
      {"FLOAT", TPhase::Parse, "EExpression", "Invalid parameters to typecast"},
      {"FLOAT(1, 2)", TPhase::Parse, "EExpression", "Invalid parameters to typecast"},
      {"IF", TPhase::Parse, "EExpression", "IF must have 3 parameters"},
      {"IF(TRUE)", TPhase::Parse, "EExpression", "IF must have 3 parameters"},
      {"IF(TRUE, 1)", TPhase::Parse, "EExpression", "IF must have 3 parameters"},
      {"IF(TRUE, 1, 2, 3)", TPhase::Parse, "EExpression", "IF must have 3 parameters"},
      {"IF(1, 2, 3)", TPhase::Parse, "EExpression", "First parameter to If must be Boolean"},
      {"IF(TRUE, 1, 2.5)", TPhase::Parse, "EExpression", "IF options must be the same type"},
      {"TRUNC(1E19)", TPhase::Read, "EInvalidOp", "Invalid floating point operation"},
      {"ROUND(-1E19)", TPhase::Read, "EInvalidOp", "Invalid floating point operation"},
      {"INTEGER(1E19)", TPhase::Read, "EInvalidOp", "Invalid floating point operation"},
      {"LN(0)", TPhase::Read, "EZeroDivide", "Floating point division by zero"},
      {"LN(-1)", TPhase::Read, "EInvalidOp", "Invalid floating point operation"},
      {"SQRT(-1)", TPhase::Read, "EInvalidOp", "Invalid floating point operation"},
      {"POWER(0, 2)", TPhase::Read, "EZeroDivide", "Floating point division by zero"},
      {"POWER(-8, 1)", TPhase::Read, "EInvalidOp", "Invalid floating point operation"},
      {"POWER(10, 400)", TPhase::Read, "EOverflow", "Floating point overflow"},
      {"EXP(710)", TPhase::Read, "EOverflow", "Floating point overflow"},
      {"SQR(1E200)", TPhase::Read, "EOverflow", "Floating point overflow"},
      {"FLOAT('2,5')", TPhase::Read, "EExpression", "Cannot convert 2,5 to float"},
      {"FLOAT('2.5 ')", TPhase::Read, "EExpression", "Cannot convert 2.5  to float"},
      {"FLOAT('')", TPhase::Read, "EExpression", "Cannot convert  to float"},
      {"FLOAT('.5')", TPhase::Read, "EExpression", "Cannot convert .5 to float"},
      {"FLOAT('1E')", TPhase::Read, "EExpression", "Cannot convert 1E to float"},
      {"FLOAT('1E400')", TPhase::Read, "EExpression", "Cannot convert 1E400 to float"},
      {"INTEGER('2147483648')", TPhase::Read, "EExpression", "Cannot convert 2147483648 to integer"},
      {"INTEGER('-2147483649')", TPhase::Read, "EExpression", "Cannot convert -2147483649 to integer"},
      {"INTEGER('4.5')", TPhase::Read, "EExpression", "Cannot convert 4.5 to integer"},
      {"INTEGER('42 ')", TPhase::Read, "EExpression", "Cannot convert 42  to integer"},
      {"INTEGER('$100000000')", TPhase::Read, "EExpression", "Cannot convert $100000000 to integer"},
      {"INTEGER('0x')", TPhase::Read, "EExpression", "Cannot convert 0x to integer"},
      {"INTEGER('')", TPhase::Read, "EExpression", "Cannot convert  to integer"},
      {"BOOLEAN('yes')", TPhase::Read, "EExpression", "Cannot convert YES to Boolean"},
      {"BOOLEAN(' true')", TPhase::Read, "EExpression", "Cannot convert  TRUE to Boolean"},
  };
  // A Parse case that builds anyway fails at the phase check; a Read case whose read succeeds
  // reaches ADD_FAILURE. Either way, the class and message are compared only when something was
  // thrown.
  for (const TErrorCase& c : cases) {
    SCOPED_TRACE(c.Text);
    try {
      const IValueRef value = CreateExpression(c.Text);
      EXPECT_EQ(c.Phase, TPhase::Read) << "built without error";
      value->AsString();
      ADD_FAILURE() << "read without error";
    } catch (const std::exception& error) {
      EXPECT_EQ(ErrorClass(error), c.Class);
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

// An identifier whose reads are written to a shared log, so that tests see what a function reads and when.
class TProbe final : public TExpression {
 public:
  TProbe(std::string name, TExprType kind, std::string& log) : Name(std::move(name)), Kind(kind), Log(log) {}
  std::int32_t AsInteger() const override { return Note(1); }
  bool AsBoolean() const override { return Note(true); }
  TExprType ExprType() const override { return Kind; }

 protected:
  const char* ClassName() const override { return "TProbe"; }

 private:
  // Templated so that both reads share one logging path while keeping their own return type.
  template <typename T>
  T Note(T value) const {
    Log += Name;
    return value;
  }
  const std::string Name;
  const TExprType Kind;
  std::string& Log;
};

// Each expectation is one evaluation's log, doubled: IF reads its condition and then only the
// chosen branch; POWER, COPY and POS read their arguments left to right; PI reads none. Since the
// second read repeats the first, nothing is cached between reads.
TEST(Functions, ReadOnlyWhatTheyNeedInTheOrderOfTheText) {
  struct TCase {
    const char* Text;
    const char* Log;
  };
  // C is a Boolean probe, every other letter an integer probe; each case reads the root as text twice.
  const std::vector<TCase> cases = {
      {"IF(C, T, F)", "CTCT"},     {"IF(NOT C, T, F)", "CFCF"}, {"POWER(B, E)", "BEBE"},
      {"COPY(S, I, N)", "SINSIN"}, {"POS(A, B)", "ABAB"},       {"PI(A, B)", ""},
      {"INTEGER(A)", "AA"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string log;
    const TIdentifierFunction probes = [&log](const std::string& name,
                                              TParameterListPtr& params) -> IValueRef {
      // Returning null for a name followed by a parameter list means only bare identifiers become
      // probes.
      if (params) return nullptr;
      return std::make_shared<TProbe>(name, name == "C" ? ttBoolean : ttInteger, log);
    };
    const IValueRef value = CreateExpression(c.Text, probes);
    // An empty log after parsing shows that building a node reads none of its operands.
    EXPECT_EQ(log, "") << "read while built";
    value->AsString();
    value->AsString();
    EXPECT_EQ(log, c.Log);
  }
}

// The four tables are joined in a fixed order; the lambda works on any table whose elements
// convert to std::string.
std::vector<std::string> BuiltInNames() {
  std::vector<std::string> names;
  const auto add = [&names](const auto& table) { names.insert(names.end(), table.begin(), table.end()); };
  add(ConditionalNames);
  add(TypeCastNames);
  add(MathNames);
  add(StringNames);
  return names;
}

// Built-in names are matched before the resolver is asked, even when the call then fails with
// EExpression for bad parameters. An unknown name reaches the resolver in upper case, SINE for
// sine, and a null answer then makes parsing throw.
TEST(Functions, ResolverNeverSeesBuiltInNames) {
  std::vector<std::string> seen;
  const TIdentifierFunction recorder = [&seen](const std::string& name, TParameterListPtr&) -> IValueRef {
    seen.push_back(name);
    return nullptr;
  };
  for (const std::string& name : BuiltInNames()) {
    for (const std::string& text : {name, name + "(1)", name + "(TRUE, 1, 2)"}) {
      try {
        CreateExpression(text, recorder);
      } catch (const EExpression&) {
      }
    }
  }
  EXPECT_EQ(seen, std::vector<std::string>{});
  EXPECT_THROW(CreateExpression("sine(1)", recorder), EExpression);
  EXPECT_EQ(seen, std::vector<std::string>{"SINE"});
}

// An unknown name returns null and leaves the list with the caller; OBJECT throws and also leaves
// the list whole, with its one entry. Only a successful build takes the list, leaving params null,
// and SIN of 1 then reads sin(1).
TEST(Functions, FactoryOwnsTheListOnlyWhenItMakesANode) {
  const auto list = [] {
    auto params = std::make_unique<TParameterList>();
    params->Add(CreateExpression("1"));
    return params;
  };
  TParameterListPtr params = list();
  EXPECT_EQ(CreateFunction("SINE", params), nullptr);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(CreateFunction("sin", params), nullptr) << "names are compared exactly";
  EXPECT_THROW(CreateFunction("OBJECT", params), EExpression);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(params->Count(), 1);

  const IValueRef node = CreateFunction("SIN", params);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(params, nullptr);
  EXPECT_EQ(node->AsFloat(), 0.8414709848078965);
}

// The lookup alone, with one integer parameter: every built-in takes it but OBJECT and ENUMERATED, which
// are found and then refuse it.
TEST(Functions, CreateFunctionFindsExactlyTheBuiltInNames) {
  // A fresh one-entry list is built for every call, because a successful CreateFunction takes the
  // list.
  const auto create = [](const std::string& name) {
    auto params = std::make_unique<TParameterList>();
    params->Add(CreateExpression("1"));
    return CreateFunction(name, params);
  };
  const std::vector<std::string> builtIn = BuiltInNames();
  // The empty name and a name padded with a space check that lookup neither trims nor accepts an
  // empty key.
  std::vector<std::string> misses = {"", "SINE", "IFF", " PI", "PI "};
  for (const std::string& name : builtIn) {
    SCOPED_TRACE(name);
    if (name == "OBJECT" || name == "ENUMERATED")
      EXPECT_THROW(create(name), EExpression);
    else
      EXPECT_NE(create(name), nullptr);
    // The shift by 'a' - 'A' turns the upper-case letters of the tables into lower case, which
    // must then miss.
    std::string lower = name;
    for (char& letter : lower) letter = static_cast<char>(letter - 'A' + 'a');
    // A changed middle letter keeps the length and both ends, so it hashes to the name's own slot.
    std::string middle = name;
    if (middle.size() > 2) middle[1] = '_';
    // Each built-in adds five near misses: itself less its first letter, less its last, with S
    // appended, in lower case, and with its middle letter changed.
    misses.insert(misses.end(), {name.substr(1), name.substr(0, name.size() - 1), name + "S", lower, middle});
  }
  for (const std::string& name : misses) {
    if (std::find(builtIn.begin(), builtIn.end(), name) != builtIn.end()) continue;  // SQRT less its T is SQR
    EXPECT_EQ(create(name), nullptr) << '"' << name << '"';
  }
}

// Get checks bounds on both sides; index 1 past the single entry and index -1 each throw
// EListError naming the index.
TEST(Functions, ParameterListIndexOutOfBounds) {
  TParameterList params;
  params.Add(CreateExpression("1"));
  EXPECT_EQ(params.Get(0)->AsInteger(), 1);
  for (const int index : {1, -1}) {
    try {
      params.Get(index);
      ADD_FAILURE() << index;
    } catch (const EListError& error) {
      EXPECT_EQ(error.what(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

}  // namespace
