// The lexer and parser behind CreateExpression: what a text becomes, and how it is refused.
#include <gtest/gtest.h>

#include <string>

#include "SmallStack.h"
#include "TestNodes.h"

using namespace std::string_literals;

namespace {

std::string Repeat(const std::string& piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

struct TParsed {
  std::string Text;
  TExprType Kind;
  std::string Value;  // AsString of the root
};

TEST(Parser, TextsAndWhatTheyRead) {
  const TParsed cases[] = {
      {"12", ttInteger, "12"},
      {"12.", ttFloat, "12"},
      {"1E3", ttFloat, "1000"},
      {"1.5e-3", ttFloat, "0.0015"},
      {"1.e2", ttFloat, "100"},
      {"3.75", ttFloat, "3.75"},
      {Repeat("0", 27) + "1", ttInteger, "1"},
      {"2147483647", ttInteger, "2147483647"},
      {"1E-400", ttFloat, "0"},
      {"$ff", ttInteger, "255"},
      {"$FF", ttInteger, "255"},
      {"$FFFFFFFF", ttInteger, "-1"},
      {"$80000000", ttInteger, "-2147483648"},
      {"$000000001", ttInteger, "1"},
      {"$" + Repeat("0", 255), ttInteger, "0"},
      {"''", ttString, ""},
      {"'it''s'", ttString, "it's"},
      {"'a,b) c'", ttString, "a,b) c"},
      {"'\xE9t\xE9'", ttString, "\xE9t\xE9"},
      {"'" + Repeat("x", 256) + "'", ttString, Repeat("x", 256)},
      {"true", ttBoolean, "TRUE"},
      {"True", ttBoolean, "TRUE"},
      {"FALSE", ttBoolean, "FALSE"},
      {" \t2 *\r\n( 3 ) ", ttInteger, "6"},
      {"SIN ( 0 )", ttFloat, "0"},
      {"2^3^2", ttFloat, "64"},
      {"8 - 2 - 1", ttInteger, "5"},
      {"NOT TRUE AND FALSE", ttBoolean, "FALSE"},
      {"1 < 2 = TRUE", ttBoolean, "TRUE"},
      {"3 div 2", ttInteger, "1"},
      {"3 Div 2", ttInteger, "1"},
      {"7 MO 2", ttInteger, "1"},
      {"NO TRUE", ttBoolean, "FALSE"},
      {"6 AN 3", ttInteger, "2"},
      {"1 SH 4", ttInteger, "16"},
      {"5 XO 1", ttInteger, "4"},
      {"--3", ttInteger, "3"},
      {"+-3", ttInteger, "-3"},
      {"PI", ttFloat, "3.14159265358979"},
      {"PI(7)", ttFloat, "3.14159265358979"},
      {"(((1)))", ttInteger, "1"},
      {"1\0garbage"s, ttInteger, "1"},
  };
  for (const TParsed& c : cases) {
    SCOPED_TRACE(c.Text);
    const IValueRef root = CreateExpression(c.Text);
    EXPECT_EQ(root->ExprType(), c.Kind);
    EXPECT_EQ(root->AsString(), c.Value);
  }
}

struct TRefused {
  std::string Text;
  std::string Error;
};

TEST(Parser, TextsRefusedWhileParsing) {
  const TRefused cases[] = {
      {"", "EExpression: Unexpected end of factor"},
      {" \t ", "EExpression: Unexpected end of factor"},
      {"1 2", "EExpression: 2 not appropriate"},
      {"1)", "EExpression: ) not appropriate"},
      {"1,2", "EExpression: , not appropriate"},
      {"3 DIV2", "EExpression: D not appropriate"},
      {"1 or2", "EExpression: o not appropriate"},
      {"1 \xE9", "EExpression: \xE9 not appropriate"},
      {"* 2", "EExpression: opMult not allowed here"},
      {"SH 2", "EExpression: opShl not allowed here"},
      {"1 + OR", "EExpression: opOr not allowed here"},
      {"(1", "EExpression:  ) expected"},
      {"()", "EExpression: Unexpected end of factor"},
      {"1 +", "EExpression: Unexpected end of factor"},
      {"SIN()", "EExpression: Unexpected end of factor"},
      {"POWER(2,)", "EExpression: Unexpected end of factor"},
      {"SIN(1", "EExpression: Incorrectly formed parameters"},
      {"SIN(1 2)", "EExpression: Incorrectly formed parameters"},
      {"foo", "EExpression: Unknown Identifier FOO"},
      {"ANDY", "EExpression: Unknown Identifier ANDY"},
      {"and1(2)", "EExpression: Unknown Identifier AND1"},
      {"TRUE(1)", "EExpression: ( not appropriate"},
      {"TRUE.X", "EExpression: . not appropriate"},
      {".5", "EExpression: Syntax error"},
      {"#", "EExpression: Syntax error"},
      {"\xE9", "EExpression: Syntax error"},
      {"1.2.3", "EExpression: Bad numeric format"},
      {"1E5.5", "EExpression: Bad numeric format"},
      {"1E2E3", "EExpression: Bad numeric format"},
      {"1E", "EExpression: Bad numeric format"},
      {"1E-", "EExpression: Bad numeric format"},
      {"1E+5", "EExpression: Bad numeric format"},
      {Repeat("0", 28) + "1", "EExpression: Bad numeric format"},
      {"2147483648", "EConvertError: '2147483648' is not a valid integer value"},
      {"-2147483648", "EConvertError: '2147483648' is not a valid integer value"},
      {"1E400", "EOverflow: Floating point overflow"},
      {"'abc", "EExpression: Unterminated string"},
      {"'it''", "EExpression: Unterminated string"},
      {"'" + Repeat("x", 257) + "'", "EExpression: String too long"},
      {"$" + Repeat("0", 256), "EExpression: Hex string too long"},
      {"$100000000", "EExpression: Invalid char in hex number"},
      {"$", "EExpression: Invalid char in hex number"},
      {"$1G", "EExpression: G not appropriate"},
      {"-'a'", "EExpression: Operator opMinus incompatible with String"},
      {"'a' - 'b' = 'c'", "EExpression: Operator opMinus incompatible with String"},
      {"SIN('1')", "EExpression: Invalid parameters to SIN"},
  };
  for (const TRefused& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ErrorOf([&] { CreateExpression(c.Text); }), c.Error);
  }
}

TEST(Parser, KindErrorsOfTheRootWaitForItsFirstRead) {
  const IValueRef root = CreateExpression("'a' - 'b'");
  EXPECT_EQ(ErrorOf([&] { root->AsString(); }), "EExpression: Operator opMinus incompatible with String");
}

TEST(Parser, UnaryOperatorsBindToTheFactorAlone) {
  // (-2)^2 has a negative base; -(2^2) would be -4.
  EXPECT_EQ(ErrorOf([] { CreateExpression("-2^2")->AsFloat(); }),
            "EInvalidOp: Invalid floating point operation");
}

TEST(Parser, NumberLiteralsIgnoreTheDecimalSeparatorSetting) {
  SetDecimalSeparator(',');
  const std::string text = CreateExpression("3.75")->AsString();
  const std::string refused = ErrorOf([] { CreateExpression("3,75"); });
  const char after = DecimalSeparator();
  SetDecimalSeparator('.');
  EXPECT_EQ(text, "3,75");
  EXPECT_EQ(refused, "EExpression: , not appropriate");
  EXPECT_EQ(after, ',');
}

TEST(Parser, ResolverGetsUnknownNamesUpperCasedWithTheirParameters) {
  std::vector<std::string> seen;
  const TIdentifierFunction resolver = [&](const std::string& name, TParameterListPtr& params) -> IValueRef {
    seen.push_back(name + (params ? "/" + std::to_string(params->Count()) : ""));
    if (name == "SEVEN") return CreateExpression("7");
    return nullptr;
  };
  EXPECT_EQ(CreateExpression("seven + Seven(1, 2) + sin(0) + true", resolver)->AsString(), "15");
  EXPECT_EQ(ErrorOf([&] { CreateExpression("foo(1)", resolver); }), "EExpression: Unknown Identifier FOO");
  EXPECT_EQ(seen, (std::vector<std::string>{"SEVEN", "SEVEN/2", "FOO/1"}));
}

TEST(Parser, ResolverNodeRefusingItsParametersIsReported) {
  class TRefusing final : public TExpression {
   public:
    bool ValidParameters() const override { return false; }
    TExprType ExprType() const override { return ttInteger; }
    std::int32_t AsInteger() const override { return 0; }

   protected:
    const char* ClassName() const override { return "TRefusing"; }
  };
  const TIdentifierFunction resolver = [](const std::string&, TParameterListPtr&) -> IValueRef {
    return std::make_shared<TRefusing>();
  };
  EXPECT_EQ(ErrorOf([&] { CreateExpression("zz(1)", resolver); }), "EExpression: Invalid parameters to ZZ");
}

TEST(Parser, FailedParsesReleaseEveryNodeAndList) {
  const std::string texts[] = {
      "A + B +",      "A * (B - C",      "SIN(A, B",          "A + B C",
      "POWER(A, B)(", "A + 'x' - B = C", "IF(A = B, A, 'x')", "A + B + C + D + E + " + Repeat("(", 100000)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    TProbes probes;
    for (const char* name : {"A", "B", "C", "D", "E"}) probes.Define(name, IntegerValue(1));
    EXPECT_THROW(CreateExpression(text, probes.Resolver()), std::exception);
    EXPECT_FALSE(probes.Made.empty());
    for (const auto& made : probes.Made) EXPECT_TRUE(made.expired());
    EXPECT_EQ(TProbe::Live, 0);
  }
}

TEST(Parser, DroppingTheRootReleasesTheTree) {
  TProbes probes;
  probes.Define("A", IntegerValue(2));
  IValueRef root = CreateExpression("A * (A + A) - SQR(A) = A", probes.Resolver());
  EXPECT_EQ(TProbe::Live, 5);
  root.reset();
  EXPECT_EQ(TProbe::Live, 0);
}

// Runs a job on a thread with a 1 MiB stack, as small hosts give their workers.
void OnSmallStack(const std::function<void()>& job) {
  ASSERT_TRUE(RunOnStack(1 << 20, job));
}

TEST(Parser, DeepNestingAnswersOrFailsCleanly) {
  OnSmallStack([] {
    const std::size_t deep = 100000;
    const std::string tooDeep[] = {
        Repeat("(", deep) + "1" + Repeat(")", deep),
        Repeat("-", deep) + "1",
        Repeat("NOT ", deep) + "1",
        Repeat("SIN(", deep) + "1" + Repeat(")", deep),
        Repeat("(1+", deep) + "1" + Repeat(")", deep),
    };
    for (const std::string& text : tooDeep)
      EXPECT_EQ(ErrorOf([&] { CreateExpression(text); }), "EExpression: Expression too deeply nested");
    // Depths that fit the budget even in a sanitizer build, whose frames are several times larger.
    EXPECT_EQ(CreateExpression(Repeat("(", 40) + "1" + Repeat(")", 40))->AsString(), "1");
    EXPECT_EQ(CreateExpression(Repeat("-", 200) + "1")->AsString(), "1");
  });
}

struct TChain {
  std::string First;
  std::string Link;
  std::string Value;  // empty: one x per link
};

// About 100 KB of one left-associative operator: read and destroyed without recursing per link.
TEST(Parser, LongChainsReadAndDieOnASmallStack) {
  OnSmallStack([] {
    const TChain chains[] = {
        {"1", "+1", "51200"},      {"1.5", "+1", "51200.5"},      {"1", "^1", "1"},   {"1", "=1", "TRUE"},
        {"TRUE", "=TRUE", "TRUE"}, {"TRUE", " AND TRUE", "TRUE"}, {"''", "+'x'", ""},
    };
    for (const TChain& c : chains) {
      SCOPED_TRACE(c.First + c.Link);
      const std::size_t links = 102400 / c.Link.size() - 1;
      IValueRef root = CreateExpression(c.First + Repeat(c.Link, links));
      EXPECT_EQ(root->AsString(), c.Value.empty() ? Repeat("x", links) : c.Value);
      root.reset();
    }
  });
}

}  // namespace
