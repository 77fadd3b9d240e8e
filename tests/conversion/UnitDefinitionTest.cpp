// A unit's definition read once: its formulas built by the engine with X given through the resolver of
// names read as the formula written with the value in X's place would read, and the definition made
// again exactly when the unit's text changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "catalogue/Catalogue.h"
#include "conversion/UnitDefinition.h"
#include "numbers/ExactExpression.h"
#include "numbers/NumberFormat.h"

namespace {

// A value as a conversion hands it to a formula: exact when it is rational ("p/q"), else extended only.
TNumber Value(long double value, const char* exact = nullptr) {
  if (exact == nullptr) return {value, std::nullopt};
  return {value, mpq_class(exact)};
}

struct TFormulaCase {
  const char* Story;
  const char* Formula;  // from the base unit, X the value in it
  TNumber Base;
  bool WholeAsInteger;
  const char* Result;                // the general format, or the fault's detail
  const char* Exact = nullptr;       // the exact result, "p/q", when there is one
  const char* Expression = nullptr;  // the text a fault names
};

class FormulaTest : public testing::TestWithParam<TFormulaCase> {};

TEST_P(FormulaTest, ReadsXAsTheValueWrittenInItsPlace) {
  const TFormulaCase& c = GetParam();
  SCOPED_TRACE(c.Story);
  const TUnitDefinition definition(QStringLiteral("X|") + QString::fromUtf8(c.Formula));
  try {
    const TNumber result = definition.FromBase(c.Base, c.WholeAsInteger);
    EXPECT_EQ(FormatGeneral(result.Value, u'.').toStdString(), c.Result);
    EXPECT_EQ(result.Exact ? result.Exact->get_str() : "", c.Exact ? c.Exact : "");
    EXPECT_EQ(c.Expression, nullptr) << "no fault where one was expected";
  } catch (const EEvaluation& error) {
    EXPECT_EQ(error.Fault.Detail.toStdString(), c.Result);
    EXPECT_EQ(error.Fault.Expression.toStdString(), c.Expression ? c.Expression : "(no fault expected)");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaTest,
    testing::Values(
        TFormulaCase{"a negative value is subtracted whole", "10-X", Value(-3), false, "13"},
        TFormulaCase{"every X is the same value", "X*X", Value(1.0L / 3, "1/3"), false, "0.111111111111111",
                     "1/9"},
        TFormulaCase{"a lower-case x, blanks anywhere", " x + 1 ", Value(1.5L, "3/2"), false, "2.5", "5/2"},
        TFormulaCase{"X as a parameter", "SQRT(X)", Value(2), false, "1.4142135623731"},
        TFormulaCase{"Integer arithmetic that wraps is done in floating point", "X*1000000", Value(5000000),
                     true, "5000000000000"},
        TFormulaCase{"a long literal beside X", "X*0.000000000000000000000000001", Value(2, "2"), false,
                     "2E-027", "1/500000000000000000000000000"},
        // The engine takes no power of a negative number, as the text "-3E0^2" asked it for one.
        TFormulaCase{"a negative value raised", "X^2", Value(-3, "-3"), false,
                     "Invalid floating point operation", nullptr, "-3E0^2"},
        TFormulaCase{"a name that is not X", "Y+X", Value(5), false, "Unknown Identifier Y", nullptr,
                     "Y+5E0"},
        TFormulaCase{"a value beyond a double is refused as its literal was", "X/2", Value(1E400L), false,
                     "Floating point overflow", nullptr, "1.0000000000000000E400/2"},
        TFormulaCase{"a fault of the value", "1/(X-2)", Value(2), false, "Floating point division by zero",
                     nullptr, "1/(2E0-2)"},
        // Blanks go before the engine reads a text, and the value's digits would join the name.
        TFormulaCase{"X that a name touches once blanks are gone", "NOT X", Value(5), true,
                     "Unknown Identifier NOT5", nullptr, "NOT5"}));

// Values as conversions give them to formulas: exact and not, whole and not, negative, at the ends of an
// Integer and of a double, below the smallest double.
const TNumber Values[] = {Value(100, "100"),
                          Value(100),
                          Value(100.5L, "201/2"),
                          Value(-3, "-3"),
                          Value(-3),
                          Value(1.0L / 3, "1/3"),
                          Value(1.0L / 3),
                          Value(5000000),
                          Value(0, "0"),
                          Value(0),
                          Value(2147483647),
                          Value(-2147483648.0L),
                          Value(3E9L, "3000000000"),
                          Value(0.1L, "1/10"),
                          Value(1E20L),
                          Value(1E400L),
                          Value(-1E400L),
                          Value(1E-400L),
                          Value(4.9406564584124654E-324L)};

std::string Outcome(const std::function<TNumber()>& read) {
  try {
    const TNumber number = read();
    char value[64];
    std::snprintf(value, sizeof value, "%La", number.Value);
    return std::string(value) + " " + (number.Exact ? number.Exact->get_str() : "inexact");
  } catch (const EEvaluation& error) {
    return "fault " + std::to_string(static_cast<int>(error.Fault.Kind)) + " " +
           error.Fault.Detail.toStdString() + " in " + error.Fault.Expression.toStdString();
  }
}

class FormulaBuiltOnceTest : public testing::TestWithParam<const char*> {};

// Built once with X as a node, a formula gives every value bit for bit, and every fault word for word,
// what it gives with the value's literal written into its text and parsed.
TEST_P(FormulaBuiltOnceTest, ReadsAsTheFormulaWithTheValueWrittenIn) {
  const TFormula formula(QString::fromUtf8(GetParam()));
  for (const TNumber& value : Values)
    for (const bool wholeAsInteger : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<double>(value.Value) << (value.Exact ? " exact" : "")
                                      << (wholeAsInteger ? " whole as Integer" : ""));
      EXPECT_EQ(Outcome([&] { return formula.Evaluate(value, wholeAsInteger); }),
                Outcome([&] { return formula.ReadAsWritten(value, wholeAsInteger); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaBuiltOnceTest,
                         testing::Values("(X-32)*5/9+273.15", "(X-273.15)*9/5+32", "X+273.15", "X", " X ",
                                         "X^2", "10-X", "-X", "--X", "X*X", " x + 1 ", "2*X*3", "X*2*3",
                                         "100000*100000*X", "X*1000000", "X*$10", "X/0", "1/(X-2)", "SQRT(X)",
                                         "EXP(X)", "LN(X)", "ROUND(X)", "X>1", "IF(X>1,X,0)", "'a'+X",
                                         "X*0.000000000000000000000000001", "1E300*X", "X/1E-300", "0,5*X",
                                         "X²", "Y+X", "", "5", "NOT X", "X DIV 7", "$X", "X.5", "X(2)",
                                         "2 X"));

struct TExactXCase {
  const char* Formula;
  const char* X;
  bool Integer;
  const char* Exact;  // nullptr when the engine's value stands
};

class ExactXTest : public testing::TestWithParam<TExactXCase> {};

TEST_P(ExactXTest, ReadsXAsItsValue) {
  const TExactXCase& c = GetParam();
  const mpq_class x(c.X);
  const std::optional<mpq_class> value = ExactValue(c.Formula, TExactX{x, c.Integer});
  EXPECT_EQ(value ? value->get_str() : "(engine)", c.Exact ? c.Exact : "(engine)");
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, ExactXTest,
    testing::Values(TExactXCase{"X*X", "1/3", false, "1/9"}, TExactXCase{"(x-32)*5/9", "212", false, "100"},
                    TExactXCase{"X DIV 2", "7", true, "3"}, TExactXCase{"X DIV 2", "7", false, nullptr},
                    TExactXCase{"-X^2", "3", false, nullptr}, TExactXCase{"XY+1", "3", false, nullptr},
                    TExactXCase{"SQRT(X)", "4", false, nullptr}));

// Without a value for X, X is a name like any other: no exact value.
TEST(ExactXTest, IsNoNumberWithoutAValue) {
  EXPECT_FALSE(ExactValue("X+1"));
}

// The definition is made once for its text, shared by the copies of the catalogue, and made again when
// the text changes, whatever changed it.
TEST(DefinitionOfTest, IsMadeOncePerText) {
  TGroups catalogue = {{QStringLiteral("Teplota"),
                        {{QStringLiteral("kelvin"), QStringLiteral("1")},
                         {QStringLiteral("Celsius"), QStringLiteral("X+273.15|X-273.15")}}}};
  const TDataRec& celsius = catalogue[0].Units[1];
  const std::shared_ptr<const TUnitDefinition> first = DefinitionOf(celsius);
  EXPECT_EQ(DefinitionOf(celsius), first);
  const TGroups copy = catalogue;
  EXPECT_EQ(DefinitionOf(copy[0].Units[1]), first);
  EXPECT_EQ(first->FromBase(Value(300, "300"), true).Exact->get_str(), "537/20");

  catalogue[0].Units[1].Value = QStringLiteral("5");
  const std::shared_ptr<const TUnitDefinition> edited = DefinitionOf(catalogue[0].Units[1]);
  EXPECT_NE(edited, first);
  EXPECT_FALSE(edited->IsFormula());
  EXPECT_EQ(edited->Factor().Exact->get_str(), "5");
  // The copy kept its own text, and with it its own definition, which its holder keeps alive.
  EXPECT_EQ(DefinitionOf(copy[0].Units[1]), first);
  EXPECT_EQ(first->ToBase(Value(1, "1")).Exact->get_str(), "5483/20");
}

// What was made of a unit's text is no part of the unit: catalogues compare by their texts.
TEST(DefinitionOfTest, DoesNotCountInComparisons) {
  const TDataRec built{QStringLiteral("metr"), QStringLiteral("1")};
  DefinitionOf(built);
  EXPECT_EQ(built, (TDataRec{QStringLiteral("metr"), QStringLiteral("1")}));
  EXPECT_NE(built, (TDataRec{QStringLiteral("metr"), QStringLiteral("2")}));
}

}  // namespace
