// What every node shares: the conversions between kinds, the literals, type records and float texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "TestNodes.h"
#include "engine/Literals.h"

namespace {

// A node that supplies no read of its own: every read is the default for its kind.
class TBare final : public TExpression {
 public:
  explicit TBare(TExprType kind) : Kind(kind) {}
  TExprType ExprType() const override { return Kind; }

 protected:
  const char* ClassName() const override { return "TBare"; }

 private:
  const TExprType Kind;
};

enum TRead { rdString, rdFloat, rdInteger, rdBoolean, rdObject, rdTypeName };

// A read's result as text, or the error it raises.
std::string Read(const IValue& value, TRead read) {
  std::string result;
  const std::string error = ErrorOf([&] {
    switch (read) {
      case rdString:
        result = value.AsString();
        break;
      case rdFloat:
        result = FloatText(value.AsFloat(), '.');
        break;
      case rdInteger:
        result = std::to_string(value.AsInteger());
        break;
      case rdBoolean:
        result = value.AsBoolean() ? "true" : "false";
        break;
      case rdObject:
        value.AsObject();
        break;
      case rdTypeName:
        result = value.TypeName();
        break;
    }
  });
  return error == "no error" ? result : error;
}

struct TReadCase {
  IValueRef Value;
  TRead How;
  std::string Expected;
};

TEST(Values, LiteralsAndTheDefaultConversions) {
  const auto seven = std::make_shared<TIntegerLiteral>(7);
  const auto yes = std::make_shared<TBooleanLiteral>(true);
  const auto no = std::make_shared<TBooleanLiteral>(false);
  const auto half = std::make_shared<TFloatLiteral>(2.5);
  const auto text = std::make_shared<TStringLiteral>("abc");
  const TReadCase cases[] = {
      {seven, rdString, "7"},
      {seven, rdFloat, "7"},
      {seven, rdInteger, "7"},
      {std::make_shared<TIntegerLiteral>(INT32_MIN), rdString, "-2147483648"},
      {seven, rdBoolean, "EExpression: Cannot read Integer as boolean"},
      {seven, rdObject, "EExpression: Cannot read Integer as object"},
      {seven, rdTypeName, "Integer"},
      {yes, rdString, "TRUE"},
      {yes, rdFloat, "1"},
      {yes, rdInteger, "1"},
      {no, rdString, "FALSE"},
      {no, rdFloat, "0"},
      {no, rdInteger, "0"},
      {yes, rdTypeName, "Boolean"},
      {half, rdString, "2.5"},
      {half, rdInteger, "EExpression: Cannot read Float as Integer"},
      {half, rdBoolean, "EExpression: Cannot read Float as boolean"},
      {half, rdTypeName, "Double"},
      {text, rdString, "abc"},
      {text, rdFloat, "EExpression: Cannot read String as Float"},
      {text, rdInteger, "EExpression: Cannot read String as Integer"},
      {text, rdTypeName, "String"},
      {std::make_shared<TBare>(ttString), rdString, "EExpression: Cannot read String as String"},
      {std::make_shared<TBare>(ttFloat), rdFloat, "EExpression: Cannot read Float as Float"},
      {std::make_shared<TBare>(ttObject), rdFloat, "EExpression: Cannot read Object as Float"},
      {std::make_shared<TBare>(ttObject), rdString, "EExpression: Cannot read Object as object"},
      {std::make_shared<TBare>(ttObject), rdTypeName, "EExpression: Cannot provide TypeInfo for TBare"},
      {std::make_shared<TBare>(ttEnumerated), rdTypeName, "EExpression: Cannot provide TypeInfo for TBare"},
      {std::make_shared<TBare>(ttEnumerated), rdString, "EExpression: Cannot provide TypeInfo for TBare"},
      {std::make_shared<TBare>(ttEnumerated), rdInteger, "EExpression: Cannot read Enumerated as Integer"},
  };
  for (const TReadCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Read(*c.Value, c.How), c.Expected);
  }
}

TEST(Values, CanReadAsFollowsTheOrderOfKinds) {
  // Rows: the value's kind; columns: Object, String, Float, Integer, Enumerated, Boolean.
  const char* const readable[] = {"100000", "010000", "011000", "011100", "011110", "011111"};
  for (std::size_t kind = ttObject; kind <= ttBoolean; ++kind)
    for (std::size_t as = ttObject; as <= ttBoolean; ++as) {
      SCOPED_TRACE(std::string(ExprTypeNames[kind]) + " as " + ExprTypeNames[as]);
      EXPECT_EQ(TBare(static_cast<TExprType>(kind)).CanReadAs(static_cast<TExprType>(as)),
                readable[kind][as] == '1');
    }
}

TEST(Values, IncompatibleTypesNamesFirstThenSecond) {
  EXPECT_EQ(ErrorOf([] { IncompatibleTypes(ttObject, ttInteger); }),
            "EExpression: Type Object is incompatible with type Integer");
}

TEST(Values, EnumerationIdentifiers) {
  EXPECT_EQ(EnumIdentifier(BooleanTypeInfo(), 1), "True");
  EXPECT_EQ(ErrorOf([] { EnumIdentifier(BooleanTypeInfo(), 2); }),
            "EExpression: Value 2 out of range of Boolean");
  EXPECT_EQ(ErrorOf([] { ObjectClassName({}); }), "EExpression: Object reference is nil");
}

struct TFloatCase {
  double Value;
  std::string Text;
};

TEST(Values, FloatTexts) {
  const TFloatCase cases[] = {
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {0.00012345, "0.00012345"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {2.5e20, "2.5E20"},
      {-2.5, "-2.5"},
      {0.0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {1234567.125, "1234567.125"},
      {0.1 + 0.2, "0.3"},
      {9999999999999999.0, "1E16"},
      {0.9999999999999999, "1"},
      {123456789012345678.0, "1.23456789012346E17"},
      {1.7976931348623157e308, "1.79769313486232E308"},
      {4.9406564584124654e-324, "4.94065645841247E-324"},
      {-1e-300, "-1E-300"},
  };
  for (const TFloatCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(FloatText(c.Value, '.'), c.Text);
  }
  EXPECT_EQ(FloatText(-1234.5, ','), "-1234,5");
  EXPECT_EQ(FloatText(2.5e-7, ','), "2,5E-7");
}

// The digits of a value rounded once, exactly, to 15 significant digits, as printf's %.14e gives them.
std::string ReferenceDigits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
  std::string digits;
  for (const char* c = text; *c != 'e'; ++c)
    if (*c != '.') digits += *c;
  return digits.substr(0, digits.find_last_not_of('0') + 1);
}

TEST(Values, FloatTextDigitsAreTheExactRounding) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<std::int64_t> mantissa(1, 999999999999999);
  std::uniform_int_distribution<int> places(0, 20);
  for (int i = 0; i < 10000; ++i) {
    std::uint64_t bits = random();
    double anyValue;
    std::memcpy(&anyValue, &bits, sizeof anyValue);
    const double decimal = static_cast<double>(mantissa(random)) / std::pow(10.0, places(random));
    // Decimals of 15 digits and their neighbours; a 16th digit of 5 makes a near tie.
    const double tie = static_cast<double>(mantissa(random) * 10 + 5) / std::pow(10.0, places(random));
    for (double value : {anyValue, decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300), tie,
                         std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), decimal / 7}) {
      if (!std::isfinite(value) || value == 0) continue;
      std::string text = FloatText(value, '.');
      std::string digits;
      for (char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9') digits += c;
      digits.erase(0, digits.find_first_not_of('0'));
      digits.erase(digits.find_last_not_of('0') + 1);
      ASSERT_EQ(digits, ReferenceDigits(value)) << text;
    }
  }
}

}  // namespace
