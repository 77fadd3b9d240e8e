#include <gtest/gtest.h>

#include "conversion/Converter.h"
#include "engine/ExpEval.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Texts, NormalizeNumberTest,
    testing::Values(TNormalizeCase{"2,5", u'.', "2.5"}, TNormalizeCase{"1 000", u'.', "1000.0"},
                    TNormalizeCase{"12", u'.', "12.0"}, TNormalizeCase{"-12", u'.', "-12"},
                    TNormalizeCase{"1E5", u'.', "1E5"}, TNormalizeCase{"", u'.', ".0"},
                    TNormalizeCase{"   ", u'.', ".0"}, TNormalizeCase{"\t1", u'.', "\t1"},
                    TNormalizeCase{"POWER(2,3)", u'.', "POWER(2.3)"}, TNormalizeCase{"2.5", u',', "2,5"}));

TEST(EvaluateTextTest, GivesTheValueOrNothingWhenItCannotBeBuilt) {
  EXPECT_EQ(EvaluateText("1+2"), "3");
  EXPECT_EQ(EvaluateText("abc"), "");
  EXPECT_EQ(EvaluateText("POWER(2.3)"), "");
}

TEST(EvaluateTextTest, RaisesWhatFailsWhileComputing) {
  EXPECT_THROW(EvaluateText("1/0"), EMathError);
  EXPECT_THROW(EvaluateText("'a'-'b'"), EExpression);
}

// Texts reach the engine in its code page: one character is one character.
TEST(EvaluateTextTest, CrossesTheCodePageBorderBothWays) {
  EXPECT_EQ(EvaluateText("LENGTH('žluťoučký')"), "9");
  EXPECT_EQ(EvaluateText("'kůň' + 'ě'"), "kůňě");
}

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
      {"tiny", "'1E-1000'"}}},
};

struct TRunCase {
  const char* Input;
  int Category;
  int In;
  int Out;
  const char* Precision;
  const char* Output;
  const char* Error = nullptr;
};

class RunConversionTest : public testing::TestWithParam<TRunCase> {};

TEST_P(RunConversionTest, ConvertsLikeTheWindow) {
  const TRunCase& c = GetParam();
  const TConversion run =
      RunConversion(Catalogue, c.Category, c.In, c.Out, QString::fromUtf8(c.Input), c.Precision, u',');
  const QList<TDataRec>& units = Catalogue[c.Category].Units;
  EXPECT_EQ(run.InLabel, c.In < 0 ? " " : units[c.In].Name);
  EXPECT_EQ(run.OutLabel, c.Out < 0 ? " " : units[c.Out].Name);
  EXPECT_EQ(run.Output.toStdString(), c.Output);
  EXPECT_EQ(run.Error.value_or("").toStdString(), c.Error ? c.Error : "");
}

constexpr int Length = 0, Temperature = 1, Odd = 2;

INSTANTIATE_TEST_SUITE_P(WorkedExamples, RunConversionTest,
                         testing::Values(TRunCase{"2,5", Length, 1, 2, "-", "98425,1968503937"},
                                         TRunCase{"2,5", Length, 1, 2, "2", "98425,20"},
                                         TRunCase{"100", Temperature, 1, 2, "-", "212"},
                                         TRunCase{"25", Temperature, 1, 0, "-", "298,15"},
                                         TRunCase{"300", Temperature, 0, 1, "-", "26,85"},
                                         TRunCase{"300000", Temperature, 3, 1, "-", "26,85"},
                                         TRunCase{"abc", Length, 0, 1, "-", "0"},
                                         TRunCase{"", Length, 0, 1, "-", ""}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RunConversionTest,
    testing::Values(
        TRunCase{"5", Length, -1, 1, "-", ""}, TRunCase{"5", Length, 1, -1, "-", ""},
        TRunCase{"2.5", Length, 1, 2, "-", "98425,1968503937"},
        TRunCase{"2 , 5", Length, 1, 2, "-", "98425,1968503937"}, TRunCase{"1 000", Length, 0, 1, "-", "1"},
        TRunCase{"POWER(2,3)", Length, 0, 0, "-", "0"},
        TRunCase{"1/0", Length, 0, 1, "-", "", "Floating point division by zero"},
        TRunCase{"5", Odd, 0, 1, "-", "", "Floating point division by zero"},
        TRunCase{"0", Odd, 0, 1, "-", "", "Invalid floating point operation"},
        TRunCase{"5", Odd, 0, 2, "-", "", "Floating point division by zero"},
        TRunCase{"3", Odd, 3, 0, "-", "0"}, TRunCase{"3", Odd, 4, 0, "-", "0"},
        TRunCase{"'1E4000'", Odd, 0, 6, "-", "", "Floating point overflow"},
        TRunCase{"'abc'", Length, 0, 1, "-", ""}, TRunCase{"5", Odd, 5, 0, "-", ""},
        TRunCase{"1E-5", Length, 0, 0, "-", "1E-005"}, TRunCase{"1E20", Length, 0, 0, " ", "1E020"},
        TRunCase{"123456,5", Length, 0, 0, "", "123456,5"}, TRunCase{"2,5", Length, 0, 0, "0", "3"},
        TRunCase{"-2,5", Length, 0, 0, "0", "-3"}, TRunCase{"1,005", Length, 0, 0, "2", "1,01"},
        TRunCase{"0,335", Length, 3, 0, "2", "1,01"}, TRunCase{"-5", Temperature, 1, 0, "-", "268,15"},
        TRunCase{"1", Length, 0, 0, "13", "", "Format '%.13f' invalid or incompatible with argument"}));

}  // namespace
