/*
 * Tests the conversion layer against a small catalogue. NormalizeNumber cleans typed numbers, and
 * EvaluateNumber runs one expression through the engine, giving a number or a TEvaluationFault.
 * Substituted puts a value in place of the X placeholder. RunConversion takes the input through
 * one unit into the category's base and out through another, then formats the result. A unit's
 * definition is either a factor or two formulas split by '|'. The last test holds TConversionFrom,
 * asked once per output unit, to the labels, output and error that separate RunConversion calls
 * give.
 */
#include <gtest/gtest.h>

#include <optional>

#include "conversion/Converter.h"
#include "conversion/UnitDefinition.h"
#include "engine/ExpEval.h"
#include "numbers/Evaluation.h"
#include "numbers/ExpressionText.h"
#include "numbers/NumberFormat.h"

namespace {

// Separator is the decimal mark to produce, and Normalized is the exact text expected back.
struct TNormalizeCase {
  const char* Text;
  char16_t Separator;
  const char* Normalized;
};

class NormalizeNumberTest : public testing::TestWithParam<TNormalizeCase> {};

TEST_P(NormalizeNumberTest, CleansTheText) {
  const TNormalizeCase& c = GetParam();
  EXPECT_EQ(NormalizeNumber(QString::fromUtf8(c.Text), c.Separator).toStdString(), c.Normalized);
}

// A comma becomes the separator even inside POWER(2,3), and spaces inside a number vanish. ".0" is
// appended to plain digits and to empty or blank text, but not to "-12", "1E5" or text starting
// with a tab.
INSTANTIATE_TEST_SUITE_P(
    Texts, NormalizeNumberTest,
    testing::Values(TNormalizeCase{"2,5", u'.', "2.5"}, TNormalizeCase{"1 000", u'.', "1000.0"},
                    TNormalizeCase{"12", u'.', "12.0"}, TNormalizeCase{"-12", u'.', "-12"},
                    TNormalizeCase{"1E5", u'.', "1E5"}, TNormalizeCase{"", u'.', ".0"},
                    TNormalizeCase{"   ", u'.', ".0"}, TNormalizeCase{"\t1", u'.', "\t1"},
                    TNormalizeCase{"POWER(2,3)", u'.', "POWER(2.3)"}, TNormalizeCase{"2.5", u',', "2,5"}));

// Fault stays empty when Expression must give a number.
struct TEvaluationCase {
  const char* Expression;
  const char* Text;  // the number to 15 digits, or the fault's detail
  std::optional<TEvaluationFault::TKind> Fault = std::nullopt;
};

class EvaluateNumberTest : public testing::TestWithParam<TEvaluationCase> {};

// Every value of a run gives a number or says why not; nothing counts as 0 in its place. Texts reach the
// engine in its code page, one character as one character, and come back; a character the code page
// lacks fails the expression instead of vanishing from it.
TEST_P(EvaluateNumberTest, GivesANumberOrTheReasonWhyNot) {
  const TEvaluationCase& c = GetParam();
  try {
    const TNumber number = EvaluateNumber(QString::fromUtf8(c.Expression));
    // Formats with a point, so the 2,5 case passes only if the engine read it as 2.5.
    const std::string shown = FormatGeneral(number.Value, u'.', 1).toStdString();
    EXPECT_FALSE(c.Fault) << "gave " << shown;
    EXPECT_EQ(shown, c.Text);
  } catch (const EEvaluation& error) {
    ASSERT_TRUE(c.Fault) << error.what();
    EXPECT_EQ(error.Fault.Kind, *c.Fault);
    EXPECT_EQ(error.Fault.Detail.toStdString(), c.Text);
  }
}

using TKind = TEvaluationFault::TKind;

// Integer products too large for the engine's Integer still come out exact: 100000*100000 gives
// 10000000000 and its SQRT gives 100000, but DIV on that product fails. POWER(2,3) does not build,
// because a comma reads as a decimal mark here (2,5 gives 2.5). String and Boolean results are
// NotANumber with the text as detail. A character outside the engine's code page, such as ² or an
// emoji, is Unencodable with that character as detail.
INSTANTIATE_TEST_SUITE_P(
    Expressions, EvaluateNumberTest,
    testing::Values(
        TEvaluationCase{"1+2", "3"}, TEvaluationCase{"2,5", "2.5"},
        TEvaluationCase{"LENGTH('žluťoučký')", "9"},
        // An Integer result that does not fit is its true value, also beside what is not rational.
        TEvaluationCase{"100000*100000", "10000000000"}, TEvaluationCase{"SQRT(100000*100000)", "100000"},
        TEvaluationCase{"-(65536*65536)+PI*0", "-4294967296"}, TEvaluationCase{"SQRT($FFFF*$FFFF)", "65535"},
        TEvaluationCase{"SQRT((100000*100000)DIV(1))", "Integer overflow", TKind::Fails},
        // An empty text is no number, nor is one of blanks.
        TEvaluationCase{"''", "", TKind::NotANumber}, TEvaluationCase{"'\t'", "\t", TKind::NotANumber},
        TEvaluationCase{"", "Unexpected end of factor", TKind::DoesNotBuild},
        TEvaluationCase{"abc", "Unknown Identifier ABC", TKind::DoesNotBuild},
        TEvaluationCase{"2*", "Unexpected end of factor", TKind::DoesNotBuild},
        TEvaluationCase{"POWER(2,3)", "Invalid parameters to POWER", TKind::DoesNotBuild},
        TEvaluationCase{"1/0", "Floating point division by zero", TKind::Fails},
        TEvaluationCase{"'a'-'b'", "Operator opMinus incompatible with String", TKind::Fails},
        TEvaluationCase{"TRUE", "TRUE", TKind::NotANumber},
        TEvaluationCase{"'kůň' + 'ě'", "kůňě", TKind::NotANumber},
        TEvaluationCase{"2²", "²", TKind::Unencodable}, TEvaluationCase{"10*'1😀'", "😀", TKind::Unencodable}));

// Substituted is the formula with each placeholder replaced by the value "-5".
struct TSubstitutionCase {
  const char* Formula;
  const char* Substituted;
};

class SubstitutedTest : public testing::TestWithParam<TSubstitutionCase> {};

// The placeholder is every X or x that stands as a name of its own; the value goes in as plain text.
TEST_P(SubstitutedTest, ReplacesEveryPlaceholderAndNothingElse) {
  const TSubstitutionCase& c = GetParam();
  EXPECT_EQ(Substituted(QString::fromUtf8(c.Formula), QStringLiteral("-5")).toStdString(), c.Substituted);
}

// The value goes in without parentheses, so X*X becomes -5*-5. Names containing X, quoted text and
// the hex $FF stay as they are, while the x right after 2e-3 counts as a placeholder.
INSTANTIATE_TEST_SUITE_P(
    Formulas, SubstitutedTest,
    testing::Values(TSubstitutionCase{"X+273.15", "-5+273.15"}, TSubstitutionCase{"x*9/5", "-5*9/5"},
                    TSubstitutionCase{"X*X", "-5*-5"}, TSubstitutionCase{"EXP(X)", "EXP(-5)"},
                    TSubstitutionCase{"MAX_X+XX+X1+X", "MAX_X+XX+X1+-5"},
                    TSubstitutionCase{"'X'+'it''s x'+X", "'X'+'it''s x'+-5"},
                    TSubstitutionCase{"1E5*X+2e-3x", "1E5*-5+2e-3-5"}, TSubstitutionCase{"$FF+X", "$FF+-5"}));

// A unit is either a factor or two formulas in X split by '|', the first taking a value into the
// category's base and the second out of it; for example, 25 Celsius goes in as 298.15 kelvin. The
// Odd group holds definitions that must fail in set ways: a zero factor, an expression that does
// not build, a Boolean, a string value and an empty text.
const TGroups Catalogue = {
    {"Length", {{"metre", "1"}, {"kilometre", "1000"}, {"inch", "0.0254"}, {"triple", "3"}}},
    {"Temperature",
     {{"kelvin", "1"},
      {"Celsius", "X+273.15|X-273.15"},
      {"Fahrenheit", "(X-32)*5/9+273.15|(X-273.15)*9/5+32"},
      {"millikelvin", "0.001"}}},
    {"Odd",
     {{"base", "1"},
      {"zero", "0"},
      {"broken", ")("},
      {"square", "X*X|X"},
      {"exponential", "EXP(X)|X"},
      {"truth", "TRUE"},
      {"tiny", "'1E-1000'"},
      {"empty", ""}}},
};

// In and Out index units within Category, with -1 for no unit. Error is the message expected when
// the run fails, or nullptr for none.
struct TRunCase {
  const char* Input;
  int Category;
  int In;
  int Out;
  std::optional<int> Decimals;  // none for the general format
  const char* Output;
  const char* Error = nullptr;
};

class RunConversionTest : public testing::TestWithParam<TRunCase> {};

TEST_P(RunConversionTest, ConvertsLikeTheWindow) {
  const TRunCase& c = GetParam();
  // The format asks for a comma as the decimal mark, so every Output here is written with commas.
  const TConversion run =
      RunConversion(Catalogue, c.Category, c.In, c.Out, QString::fromUtf8(c.Input), {c.Decimals, u','});
  const QList<TDataRec>& units = Catalogue[c.Category].Units;
  // A missing unit shows as a single space, not an empty label.
  EXPECT_EQ(run.InLabel, c.In < 0 ? " " : units[c.In].Name);
  EXPECT_EQ(run.OutLabel, c.Out < 0 ? " " : units[c.Out].Name);
  EXPECT_EQ(run.Output.toStdString(), c.Output);
  EXPECT_EQ(run.Error.value_or("").toStdString(), c.Error ? c.Error : "");
}

// Indexes of the groups in Catalogue, in its order.
constexpr int Length = 0, Temperature = 1, Odd = 2;

// 2,5 kilometre to inch is 2.5 × 1000 / 0.0254 = 98425.1968503937. 100 Celsius is 373.15 kelvin,
// and (373.15 − 273.15) × 9/5 + 32 gives 212 Fahrenheit. 300000 millikelvin is 300 kelvin, which
// is 26,85 Celsius. Input that does not evaluate gives an empty Output and an error with the input
// prefix, while empty input gives empty Output and no error.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RunConversionTest,
                         testing::Values(TRunCase{"2,5", Length, 1, 2, std::nullopt, "98425,1968503937"},
                                         TRunCase{"2,5", Length, 1, 2, 2, "98425,20"},
                                         TRunCase{"100", Temperature, 1, 2, std::nullopt, "212"},
                                         TRunCase{"25", Temperature, 1, 0, std::nullopt, "298,15"},
                                         TRunCase{"300", Temperature, 0, 1, std::nullopt, "26,85"},
                                         TRunCase{"300000", Temperature, 3, 1, std::nullopt, "26,85"},
                                         TRunCase{"abc", Length, 0, 1, std::nullopt, "",
                                                  "Vstup nelze vyhodnotit: Unknown Identifier ABC"},
                                         TRunCase{"", Length, 0, 1, std::nullopt, ""}));

// A missing unit on either side gives empty Output and no error. Converting into the zero unit
// fails differently for 5 and for 0 (5/0 versus 0/0), so the output factor divides the base value.
// A fault in a definition names its unit, whichever side it is on. Rounding takes the exact value
// half away from zero, so 1,005 to two places gives 1,01, as does 0,335 triple. The general format
// writes exponents with three digits, as in 1E-005. Thirteen decimals are refused with the
// formatter's message.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RunConversionTest,
    testing::Values(
        TRunCase{"5", Length, -1, 1, std::nullopt, ""}, TRunCase{"5", Length, 1, -1, std::nullopt, ""},
        TRunCase{"2.5", Length, 1, 2, std::nullopt, "98425,1968503937"},
        TRunCase{"2 , 5", Length, 1, 2, std::nullopt, "98425,1968503937"},
        TRunCase{"1 000", Length, 0, 1, std::nullopt, "1"},
        TRunCase{"POWER(2,3)", Length, 0, 0, std::nullopt, "",
                 "Vstup nelze vyhodnotit: Invalid parameters to POWER"},
        TRunCase{"2*", Length, 0, 0, std::nullopt, "", "Vstup nelze vyhodnotit: Unexpected end of factor"},
        TRunCase{"2²", Length, 0, 0, std::nullopt, "",
                 "Vstup nelze vyhodnotit: znak „²“ nelze ve výrazu použít"},
        TRunCase{"1/0", Length, 0, 1, std::nullopt, "",
                 "Vstup nelze vyhodnotit: Floating point division by zero"},
        TRunCase{"5", Odd, 0, 1, std::nullopt, "", "Floating point division by zero"},
        TRunCase{"0", Odd, 0, 1, std::nullopt, "", "Invalid floating point operation"},
        TRunCase{"5", Odd, 0, 2, std::nullopt, "",
                 "Jednotka „broken“ má chybnou definici: Unexpected end of factor"},
        TRunCase{"5", Odd, 2, 0, std::nullopt, "",
                 "Jednotka „broken“ má chybnou definici: Unexpected end of factor"},
        TRunCase{"3", Odd, 3, 0, std::nullopt, "9"},
        TRunCase{"3", Odd, 4, 0, std::nullopt, "20,0855369231877"},
        TRunCase{"'1E4000'", Odd, 0, 6, std::nullopt, "", "Floating point overflow"},
        TRunCase{"'abc'", Length, 0, 1, std::nullopt, "", "Vstup nelze vyhodnotit: hodnota „abc“ není číslo"},
        TRunCase{"5", Odd, 5, 0, std::nullopt, "",
                 "Jednotka „truth“ má chybnou definici: hodnota „TRUE“ není číslo"},
        TRunCase{"1E-5", Length, 0, 0, std::nullopt, "1E-005"},
        TRunCase{"1E20", Length, 0, 0, std::nullopt, "1E020"},
        TRunCase{"123456,5", Length, 0, 0, std::nullopt, "123456,5"}, TRunCase{"2,5", Length, 0, 0, 0, "3"},
        TRunCase{"-2,5", Length, 0, 0, 0, "-3"}, TRunCase{"1,005", Length, 0, 0, 2, "1,01"},
        TRunCase{"0,335", Length, 3, 0, 2, "1,01"}, TRunCase{"-5", Temperature, 1, 0, std::nullopt, "268,15"},
        // Exact values, rounded once; a placeholder takes every digit of its value.
        TRunCase{"1/3", Length, 0, 0, 12, "0,333333333333"}, TRunCase{"0,125", Length, 0, 0, 2, "0,13"},
        TRunCase{"-0,125", Length, 0, 0, 2, "-0,13"},
        TRunCase{"1E20/3", Length, 0, 0, 2, "3,33333333333333333E19"},
        TRunCase{"1E10", Temperature, 0, 1, std::nullopt, "9999999726,85"},
        TRunCase{"1/3", Temperature, 2, 1, std::nullopt, "-17,5925925925926"},
        // An empty text is no number, and an empty definition no factor.
        TRunCase{"''", Length, 0, 1, std::nullopt, "", "Vstup nelze vyhodnotit: hodnota „“ není číslo"},
        TRunCase{"5", Odd, 7, 0, std::nullopt, "",
                 "Jednotka „empty“ má chybnou definici: Unexpected end of factor"},
        TRunCase{"1", Length, 0, 0, 13, "", "Format '%.13f' invalid or incompatible with argument"}));

// The view of all units reads the input once and converts it to each unit in the order the rows are asked
// for: every row, after any other, faulty ones among them, is what a run of its own gives.
TEST(ConversionFromOneInputTest, GivesEveryUnitWhatARunOfItsOwnGives) {
  // Covers every category, input and format, with every input unit from -1 up, so every
  // combination a single run accepts is compared.
  for (int category = 0; category < Catalogue.size(); ++category) {
    const TGroupRec& units = Catalogue[category];
    const int count = static_cast<int>(units.Units.size());
    for (const char* input : {"2,5", "0", "-3", "abc", "1/0", ""})
      for (const TResultFormat format :
           {TResultFormat{std::nullopt, u','}, TResultFormat{2, u'.'}, TResultFormat{13, u','}})
        for (int in = -1; in < count; ++in) {
          // Built once per input unit and reused for every output below.
          const TConversionFrom fromInput(units, in, QString::fromUtf8(input), format);
          // Outputs run from last to -1, against catalogue order, so each row is asked for after
          // others, failing ones included; any state carried between To calls would show.
          for (int out = count - 1; out >= -1; --out) {
            SCOPED_TRACE(QStringLiteral("%1 %2 → %3").arg(input).arg(in).arg(out).toStdString());
            const TConversion alone =
                RunConversion(Catalogue, category, in, out, QString::fromUtf8(input), format);
            const TConversion row = fromInput.To(out);
            EXPECT_EQ(row.InLabel, alone.InLabel);
            EXPECT_EQ(row.OutLabel, alone.OutLabel);
            EXPECT_EQ(row.Output, alone.Output);
            EXPECT_EQ(row.Error, alone.Error);
          }
        }
  }
}

}  // namespace
