// Unary, binary and relational operators: kinds, values, faults and the order of their reads.
#include <gtest/gtest.h>

#include "TestNodes.h"
#include "engine/Literals.h"
#include "engine/Operators.h"

namespace {

enum TRead { rdString, rdFloat, rdInteger, rdBoolean };

struct TOperation {
  const char* Text;
  TRead How;
  std::string Expected;  // the read's result as text, or "Class: message" of its error
};

std::string Evaluate(const TOperation& operation) {
  std::string result;
  const std::string error = ErrorOf([&] {
    const IValueRef root = CreateExpression(operation.Text);
    switch (operation.How) {
      case rdString:
        result = root->AsString();
        break;
      case rdFloat:
        result = FloatText(root->AsFloat(), '.');
        break;
      case rdInteger:
        result = std::to_string(root->AsInteger());
        break;
      case rdBoolean:
        result = root->AsBoolean() ? "true" : "false";
        break;
    }
  });
  return error == "no error" ? result : error;
}

TEST(Operators, Arithmetic) {
  const TOperation cases[] = {
      {"7 / 2", rdString, "3.5"},
      {"7 div 2", rdString, "3"},
      {"-7 div 2", rdString, "-3"},
      {"-7 mod 2", rdString, "-1"},
      {"7 mod -2", rdString, "1"},
      {"2147483647 + 1", rdString, "-2147483648"},
      {"-2147483647 - 2", rdString, "2147483647"},
      {"65536 * 65536", rdString, "0"},
      {"-$80000000", rdString, "-2147483648"},
      {"1 shl 32", rdString, "1"},
      {"1 shl 33", rdString, "2"},
      {"1 shl 31", rdString, "-2147483648"},
      {"-1 shr 28", rdString, "15"},
      {"not 0", rdString, "-1"},
      {"not 5", rdString, "-6"},
      {"5 and 3", rdString, "1"},
      {"5 or 3", rdString, "7"},
      {"5 xor 3", rdString, "6"},
      {"2 ^ 3", rdFloat, "8"},
      {"2 ^ 3", rdInteger, "0"},
      {"2 ^ 0.5", rdString, "1.4142135623731"},
      {"2 ^ -1", rdString, "0.5"},
      {"10 ^ 300 * 10 ^ 8", rdString, "1E308"},
      {"1.5 + 1", rdString, "2.5"},
      {"1E-300 * 1E-300", rdString, "0"},
      {"1 + true", rdString, "2"},
      {"true and 6", rdString, "0"},
      {"true + 0.5", rdString, "1.5"},
      {"'ab' + 'c'", rdString, "abc"},
      {"1 + 'x'", rdString, "1x"},
      {"'x' + 2.5 + true", rdString, "x2.5TRUE"},
      {"'ab' + 'c'", rdFloat, "0"},
      {"'ab' + 'c'", rdInteger, "0"},
      {"-'a' + 'b'", rdString, "EExpression: Operator opMinus incompatible with String"},
      {"+'a'", rdString, "EExpression: Cannot read String as String"},
      {"'a' - 'b'", rdString, "EExpression: Operator opMinus incompatible with String"},
      {"true + true", rdString, "EExpression: Operator opPlus incompatible with Boolean"},
      {"not 1.5", rdString, "EExpression: Operator opNot incompatible with Float"},
      {"1.5 div 2", rdString, "EExpression: Operator opDiv incompatible with Float"},
      {"1 + 2", rdBoolean, "EExpression: Internal parser error. Code 13"},
      {"-1", rdBoolean, "EExpression: Cannot read Integer as boolean"},
      {"5 and 3", rdBoolean, "EExpression: Cannot read Integer as boolean"},
  };
  for (const TOperation& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Evaluate(c), c.Expected);
  }
}

TEST(Operators, ArithmeticFaults) {
  const TOperation cases[] = {
      {"1 / 0", rdFloat, "EZeroDivide: Floating point division by zero"},
      {"-1 / 0.0", rdFloat, "EZeroDivide: Floating point division by zero"},
      {"0 / 0", rdFloat, "EInvalidOp: Invalid floating point operation"},
      {"0 ^ 2", rdFloat, "EZeroDivide: Floating point division by zero"},
      {"(-2) ^ 2", rdFloat, "EInvalidOp: Invalid floating point operation"},
      {"1 div 0", rdInteger, "EDivByZero: Division by zero"},
      {"1 mod 0", rdInteger, "EDivByZero: Division by zero"},
      {"$80000000 div -1", rdInteger, "EIntOverflow: Integer overflow"},
      {"$80000000 mod -1", rdInteger, "EIntOverflow: Integer overflow"},
      {"1E308 * 10", rdFloat, "EOverflow: Floating point overflow"},
      {"1E308 + 1E308", rdFloat, "EOverflow: Floating point overflow"},
      {"-1E308 - 1E308", rdFloat, "EOverflow: Floating point overflow"},
      {"1E308 / 1E-10", rdFloat, "EOverflow: Floating point overflow"},
      {"2 ^ 1024", rdFloat, "EOverflow: Floating point overflow"},
      {"1 / 0", rdString, "EZeroDivide: Floating point division by zero"},
      {"2 ^ -1100", rdFloat, "0"},
  };
  for (const TOperation& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Evaluate(c), c.Expected);
  }
}

TEST(Operators, LogicAndComparisons) {
  const TOperation cases[] = {
      {"false and (1 div 0 = 1)", rdString, "FALSE"},
      {"true or (1 div 0 = 1)", rdString, "TRUE"},
      {"true and (1 div 0 = 1)", rdString, "EDivByZero: Division by zero"},
      {"true xor true", rdString, "FALSE"},
      {"true xor false", rdString, "TRUE"},
      {"'abc' < 'abd'", rdString, "TRUE"},
      {"'B' < 'a'", rdString, "TRUE"},
      {"'ab' < 'abc'", rdString, "TRUE"},
      {"'10' < '9'", rdString, "TRUE"},
      {"'\xE9' > 'z'", rdString, "TRUE"},
      {"'a' = 'A'", rdString, "FALSE"},
      {"'a' = 1", rdString, "FALSE"},
      {"'1' = 1", rdString, "TRUE"},
      {"10 < 9", rdString, "FALSE"},
      {"1 = 1.0", rdString, "TRUE"},
      {"true = 1", rdString, "TRUE"},
      {"2 >= 2", rdString, "TRUE"},
      {"2 <= 1", rdString, "FALSE"},
      {"2 <> 2.5", rdString, "TRUE"},
      {"true = true", rdString, "TRUE"},
      {"true = true", rdInteger, "1"},
      {"true = true", rdFloat, "1"},
      {"true <> false", rdString, "TRUE"},
      {"true < false", rdString, "EExpression: cannot apply opLT to boolean operands"},
      {"true >= (1 div 0 = 1)", rdString, "EExpression: cannot apply opGTE to boolean operands"},
  };
  for (const TOperation& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(Evaluate(c), c.Expected);
  }
}

TEST(Operators, ConstructorsRefuseOperatorsOfAnotherRole) {
  const IValueRef one = std::make_shared<TIntegerLiteral>(1);
  EXPECT_EQ(ErrorOf([&] { TUnaryOp(opMult, one); }), "EExpression: opMult is not simple unary operator");
  EXPECT_EQ(ErrorOf([&] { TBinaryOp(opNot, one, one); }),
            "EExpression: opNot is not a simple binary operator");
  EXPECT_EQ(ErrorOf([&] { TBinaryOp(opLT, one, one); }), "EExpression: opLT is not a simple binary operator");
  EXPECT_EQ(ErrorOf([&] { TRelationalOp(opPlus, one, one); }),
            "EExpression: opPlus is not relational operator");
  EXPECT_EQ(one.use_count(), 1);
}

TEST(Operators, OperandKindsAreAskedRightFirst) {
  TProbes probes;
  probes.Define("A", IntegerValue(1));
  probes.Define("B", IntegerValue(2));
  CreateExpression("A + B", probes.Resolver());
  CreateExpression("A < B", probes.Resolver());
  // Each factor's kind is asked as it is parsed, then the node asks the right operand first.
  EXPECT_EQ(probes.Log.Joined(), "A? B? B? A? A? B? B? A?");
}

TEST(Operators, ObjectOperands) {
  TProbes probes;
  int object = 0;
  probes.Define("OBJ", ObjectValue({&object, nullptr}));
  probes.Define("N", IntegerValue(1));
  const auto resolver = probes.Resolver();
  EXPECT_EQ(ErrorOf([&] { CreateExpression("OBJ = N", resolver); }),
            "EExpression: Type Object is incompatible with type Integer");
  EXPECT_EQ(ErrorOf([&] { CreateExpression("N + OBJ", resolver); }),
            "EExpression: Type Integer is incompatible with type Object");
  const IValueRef same = CreateExpression("OBJ = OBJ", resolver);
  const IValueRef differ = CreateExpression("OBJ <> OBJ", resolver);
  probes.Log.Entries.clear();
  EXPECT_FALSE(same->AsBoolean());
  EXPECT_FALSE(differ->AsBoolean());
  EXPECT_EQ(probes.Log.Reads(), "");
  EXPECT_EQ(ErrorOf([&] { CreateExpression("OBJ + OBJ", resolver)->AsString(); }),
            "EExpression: Operator opPlus incompatible with Object");
}

TEST(Operators, NotOfAnotherKindIsAnInternalError) {
  TProbes probes;
  probes.Define("E", {ttEnumerated, {}, 0, 0, false, {}});
  const TIdentifierFunction resolver = probes.Resolver();
  TParameterListPtr none;
  const TUnaryOp node(opNot, resolver("E", none));
  EXPECT_EQ(ErrorOf([&] { node.AsInteger(); }), "EExpression: Internal parser error. Code 6");
}

struct TOrder {
  const char* Text;
  TRead How;
  std::string Reads;
};

TEST(Operators, ReadOrder) {
  TProbes probes;
  probes.Define("I", IntegerValue(3));
  probes.Define("J", IntegerValue(4));
  probes.Define("F", FloatValue(0.5));
  probes.Define("S", StringValue("s"));
  probes.Define("T", StringValue("t"));
  probes.Define("Y", BooleanValue(true));
  probes.Define("N", BooleanValue(false));
  const TOrder cases[] = {
      {"I + J", rdInteger, "I J"},
      {"I + J + I + J", rdInteger, "I J I J"},
      {"I - J * I", rdInteger, "I J I"},
      {"I / J", rdFloat, "I J"},
      {"F + F * F + F", rdFloat, "F F F F"},
      {"I + F", rdString, "I F"},
      {"S + T", rdString, "T S"},
      {"S + T + S + T", rdString, "T S T S"},
      {"I + S", rdString, "S I"},
      {"S < T", rdBoolean, "S T"},
      {"I = J = Y", rdBoolean, "I J Y"},
      {"N and Y", rdBoolean, "N"},
      {"Y and N and Y", rdBoolean, "Y N"},
      {"Y or N", rdBoolean, "Y"},
      {"N or N or Y", rdBoolean, "N N Y"},
      {"Y xor Y", rdBoolean, "Y Y"},
      {"not -I", rdInteger, "I"},
      {"Y = N", rdBoolean, "Y N"},
      {"Y < N", rdBoolean, ""},
  };
  for (const TOrder& c : cases) {
    SCOPED_TRACE(c.Text);
    const IValueRef root = CreateExpression(c.Text, probes.Resolver());
    probes.Log.Entries.clear();
    ErrorOf([&] {
      switch (c.How) {
        case rdString:
          root->AsString();
          break;
        case rdFloat:
          root->AsFloat();
          break;
        case rdInteger:
          root->AsInteger();
          break;
        case rdBoolean:
          root->AsBoolean();
          break;
      }
    });
    EXPECT_EQ(probes.Log.Reads(), c.Reads);
  }
}

TEST(Operators, EveryReadComputesAfresh) {
  TProbes probes;
  probes.Define("I", IntegerValue(3));
  const IValueRef root = CreateExpression("I * 2", probes.Resolver());
  probes.Log.Entries.clear();
  EXPECT_EQ(root->AsString(), "6");
  EXPECT_EQ(root->AsFloat(), 6.0);
  EXPECT_EQ(probes.Log.Reads(), "I I");
}

// Integers wrap as ever; the count tells a caller that wants true values that a read lost one.
TEST(Operators, WrappedIntegersAreCounted) {
  const struct {
    const char* Text;
    std::int32_t Value;
    bool Wraps;
  } cases[] = {{"100000*100000", 1410065408, true}, {"2147483647+1", INT32_MIN, true},
               {"-$80000000", INT32_MIN, true},     {"-2147483647-1", INT32_MIN, false},
               {"1000*1000", 1000000, false},       {"$7FFFFFFF SHL 1", -2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const std::uint64_t before = IntegerWraps();
    EXPECT_EQ(CreateExpression(c.Text)->AsInteger(), c.Value);
    EXPECT_EQ(IntegerWraps() != before, c.Wraps);
  }
}

}  // namespace
