// Arithmetic of numbers written in the text is worked out while parsing: the folded root answers every
// read as the operator nodes of the same text answer it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "TestNodes.h"

namespace {

std::string Outcome(const std::function<std::string()>& read) {
  try {
    return read();
  } catch (const std::exception& error) {
    return ErrorClass(error) + ": " + error.what();
  }
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Every read of a root in one line, and whether an Integer operation wrapped on the way.
std::string Reads(const IValueRef& root) {
  const std::uint64_t wraps = IntegerWraps();
  std::string line = Outcome([&] { return std::string(ExprTypeNames[root->ExprType()]); });
  line += " | " + Outcome([&] { return root->AsString(); });
  SetDecimalSeparator(',');
  line += " | " + Outcome([&] { return root->AsString(); });
  SetDecimalSeparator('.');
  line += " | " + Outcome([&] { return Number(root->AsFloat()); });
  line += " | " + Outcome([&] { return std::to_string(root->AsInteger()); });
  line += " | " + Outcome([&] { return std::string(root->AsBoolean() ? "TRUE" : "FALSE"); });
  line += " | " + Outcome([&] { return root->TypeName(); });
  line += IntegerWraps() != wraps ? " | wrapped" : "";
  return line;
}

struct TFolding {
  std::string Folded;    // numbers alone
  std::string Unfolded;  // the same with A for one number, which the resolver gives
  std::string A;
};

TEST(Folding, FoldedArithmeticReadsAsTheOperatorsWould) {
  const TFolding cases[] = {
      {"1.5 + 2", "A + 2", "1.5"},
      {"7 - 2", "A - 2", "7"},
      {"3 - 5", "3 - A", "5"},
      {"3 * 4", "3 * A", "4"},
      {"7 / 2", "A / 2", "7"},
      {"6 / 3", "6 / A", "3"},
      {"2 * 0.5", "2 * A", "0.5"},
      {"0.1 + 0.2", "A + 0.2", "0.1"},
      {"1 + 2 * 3.5", "A + 2 * 3.5", "1"},
      {"(373.15-273.15)*9/5+32", "(A-273.15)*9/5+32", "373.15"},
      {"2.5*1000/0.0254", "A*1000/0.0254", "2.5"},
      {"1 + 2 = 3", "A + 2 = 3", "1"},
      {"1 / 0", "A / 0", "1"},
      {"0 / 0", "A / 0", "0"},
      {"1.5 / 0", "A / 0", "1.5"},
      {"1E308 * 10", "A * 10", "1E308"},
      {"1E308 + 1E308", "A + 1E308", "1E308"},
      {"2147483647 + 1", "A + 1", "2147483647"},
      {"0 - 2147483647 - 2", "A - 2147483647 - 2", "0"},
      {"46341 * 46341", "A * 46341", "46341"},
      {"7 DIV 2 + 1", "A DIV 2 + 1", "7"},
      {"2 ^ 3 + 1", "A ^ 3 + 1", "2"},
  };
  for (const TFolding& c : cases) {
    SCOPED_TRACE(c.Folded);
    const TIdentifierFunction resolver = [&](const std::string& name, TParameterListPtr&) -> IValueRef {
      return name == "A" ? CreateExpression(c.A) : nullptr;
    };
    const IValueRef folded = CreateExpression(c.Folded);
    const IValueRef unfolded = CreateExpression(c.Unfolded, resolver);
    EXPECT_EQ(Reads(folded), Reads(unfolded));
  }
}

}  // namespace
