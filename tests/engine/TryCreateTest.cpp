// TryCreateExpression: the same tree as CreateExpression, or the same message as a value instead of an
// exception.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "SmallStack.h"
#include "TestNodes.h"

namespace {

std::string Repeat(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// What reading a root gives: its kind and text, or the error of the read.
std::string ReadOf(const IValueRef& root) {
  return ErrorOf([&] {
    throw std::runtime_error(ExprTypeNames[root->ExprType()] + std::string(" ") + root->AsString());
  });
}

struct TAttempt {
  std::string Text;
  std::string Fault;  // empty: the text builds
};

TEST(TryCreate, RefusesWhatCreateExpressionRefusesWithItsMessage) {
  const std::size_t tooDeep = 100000;
  const TAttempt cases[] = {
      {"(373.15-273.15)*9/5+32", ""},
      {"SIN(PI/6)+SQRT(2)^2", ""},
      {"POWER(2,10)", ""},
      {"A * (B - 1) = 2", ""},
      {"'a' + S", ""},
      {"'a' - 'b'", ""},  // builds; its kind is refused only when read
      {std::string("1\0garbage", 9), ""},
      {"(373.15-273.15)*9/", "Unexpected end of factor"},
      {"", "Unexpected end of factor"},
      {"SIN()", "Unexpected end of factor"},
      {"1 2", "2 not appropriate"},
      {"A.X", ". not appropriate"},
      {"* 2", "opMult not allowed here"},
      {"(1", " ) expected"},
      {"SIN(1 2)", "Incorrectly formed parameters"},
      {"foo(1)", "Unknown Identifier FOO"},
      {"SIN('1')", "Invalid parameters to SIN"},
      {".5", "Syntax error"},
      {"1E2E3", "Bad numeric format"},
      {"'abc", "Unterminated string"},
      {"'" + Repeat("x", 257) + "'", "String too long"},
      {"$" + Repeat("0", 256), "Hex string too long"},
      {"$100000000", "Invalid char in hex number"},
      {"2147483648", "'2147483648' is not a valid integer value"},
      {"1E400", "Floating point overflow"},
      // Raised by the nodes, not by the parser itself.
      {"-'a'", "Operator opMinus incompatible with String"},
      {"'a' - 'b' = 'c'", "Operator opMinus incompatible with String"},
      {"A + 'x' - B = C", "Operator opMinus incompatible with String"},
      {Repeat("(", tooDeep) + "1" + Repeat(")", tooDeep), "Expression too deeply nested"},
      {"A + B + " + Repeat("SIN(", tooDeep), "Expression too deeply nested"},
  };
  ASSERT_TRUE(RunOnStack(1 << 20, [&] {
    for (const TAttempt& c : cases) {
      SCOPED_TRACE(c.Text.substr(0, 40));
      TProbes probes;
      for (const char* name : {"A", "B", "C"}) probes.Define(name, IntegerValue(1));
      probes.Define("S", StringValue("b"));

      std::string fault = "untouched";
      const IValueRef tried = TryCreateExpression(c.Text, probes.Resolver(), &fault);
      IValueRef created;
      const std::string raised = ErrorOf([&] { created = CreateExpression(c.Text, probes.Resolver()); });
      if (c.Fault.empty()) {
        ASSERT_TRUE(tried);
        EXPECT_EQ(fault, "untouched");
        EXPECT_EQ(raised, "no error");
        EXPECT_EQ(ReadOf(tried), ReadOf(created));
      } else {
        EXPECT_FALSE(tried);
        EXPECT_EQ(fault, c.Fault);
        EXPECT_EQ(raised.substr(raised.find(": ") + 2), fault);
        EXPECT_EQ(TProbe::Live, 0);
      }
    }
  }));
}

TEST(TryCreate, FaultMayGoUnasked) {
  EXPECT_FALSE(TryCreateExpression("1 +", {}, nullptr));
  EXPECT_EQ(TryCreateExpression("1 + 2", {}, nullptr)->AsInteger(), 3);
}

TEST(TryCreate, ErrorsOfOthersStillRaise) {
  const TIdentifierFunction resolver = [](const std::string&, TParameterListPtr&) -> IValueRef {
    throw std::logic_error("the host is gone");
  };
  std::string fault;
  EXPECT_THROW(TryCreateExpression("1 + X", resolver, &fault), std::logic_error);
  EXPECT_EQ(fault, "");
}

}  // namespace
