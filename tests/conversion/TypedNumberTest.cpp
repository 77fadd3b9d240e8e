// The number the user types, as the window and velmora-cli both read it: what the program itself writes
// reads back, a comma that could mean a thousand or a decimal is refused, and a long decimal is exact.
#include <gtest/gtest.h>

#include "conversion/Converter.h"
#include "numbers/Evaluation.h"
#include "numbers/TypedNumber.h"

namespace {

// Story names the case in the trace. Separator is the decimal separator the text is read with, and
// an empty Error means no error is expected.
struct TTypedCase {
  const char* Story;
  const char* Typed;
  char16_t Separator;
  const char* Output;
  const char* Error = "";
};

class TypedNumberTest : public testing::TestWithParam<TTypedCase> {};

// A single category with two units; the rows use only its first one.
const TGroups Units = {{"Délka", {{"metr", "1"}, {"nanometr", "1E-9"}}}};

TEST_P(TypedNumberTest, ReadsAsThePersonMeantOrSaysWhy) {
  const TTypedCase& c = GetParam();
  SCOPED_TRACE(c.Story);
  // Every row passes the same indices 0, so the Output shows only how the typed text was read; for
  // example "1 000" comes out as "1000".
  const TConversion run =
      RunConversion(Units, 0, 0, 0, QString::fromUtf8(c.Typed), {std::nullopt, c.Separator});
  EXPECT_EQ(run.Output.toStdString(), c.Output);
  // Error is empty when the run succeeds, and value_or("") makes that compare equal to a row with
  // no expected error.
  EXPECT_EQ(run.Error.value_or("").toStdString(), c.Error);
}

// Spaces of any of the kinds shown group digits and are removed. With a point as the separator, a
// comma followed by exactly three digits after one to three leading digits is refused as
// ambiguous. "0,001", "1,5", "1234,567" and "1,0005" still read as decimals. Long decimals stay
// exact: 1e-27 times 1E27 gives 1. A number beyond about 1.8E308 is refused, while one below the
// range times 0 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumberTest,
    testing::Values(
        TTypedCase{"the grouped result pasted back", "1\u202F986\u202F844,5", u',', "1986844,5"},
        TTypedCase{"grouped with a point", "1\u202F986\u202F844.5", u'.', "1986844.5"},
        TTypedCase{"a no-break space groups", "1\u00A0000", u',', "1000"},
        TTypedCase{"a space groups", "1 000", u',', "1000"},
        TTypedCase{"a thin space groups", "1\u2009000", u'.', "1000"},
        TTypedCase{"spaces in an expression", "2\u00A0*\u202F3", u',', "6"},
        TTypedCase{
            "a comma of thousands in English", "1,000", u'.', "",
            "Vstup nelze vyhodnotit: „1,000“ je nejednoznačné: čárka může oddělovat tisíce i desetinná "
            "místa; tisíce pište bez čárky (1000), desetinné číslo s tečkou (1.000)"},
        TTypedCase{
            "the same inside an expression", "2*12,500", u'.', "",
            "Vstup nelze vyhodnotit: „12,500“ je nejednoznačné: čárka může oddělovat tisíce i desetinná "
            "místa; tisíce pište bez čárky (12500), desetinné číslo s tečkou (12.500)"},
        TTypedCase{"a decimal comma of one digit is no thousand", "1,5", u'.', "1.5"},
        TTypedCase{"nor after a zero", "0,001", u'.', "0.001"},
        TTypedCase{"nor after four digits", "1234,567", u'.', "1234.567"},
        TTypedCase{"nor with four after it", "1,0005", u'.', "1.0005"},
        TTypedCase{"in Czech the comma is the decimal", "1,000", u',', "1"},
        TTypedCase{"a long decimal, exactly", "0,000000000000000000000000001*1E27", u',', "1"},
        TTypedCase{"a long decimal shown", "0,000000000000000000000000001", u',', "1E-027"},
        TTypedCase{"its last digit counts", "(0,1000000000000000000000000000001-0,1)*1E31", u',', "1"},
        TTypedCase{"a short exponent", "1e-27*1E27", u',', "1"},
        TTypedCase{
            "beyond a double", "1e400", u',', "",
            "Vstup nelze vyhodnotit: číslo 1e400 je mimo rozsah, který program počítá (nejvýše asi 1,8E308)"},
        TTypedCase{"beyond a double, written long", "2*1000000000000000000000000000000E300", u',', "",
                   "Vstup nelze vyhodnotit: číslo 1000000000000000000000000000000E300 je mimo rozsah, který "
                   "program počítá (nejvýše asi 1,8E308)"},
        TTypedCase{"below a double is zero", "1e-400*0", u',', "0"},
        TTypedCase{"an invisible character by its code", "2\u200B", u',', "",
                   "Vstup nelze vyhodnotit: znak „U+200B“ nelze ve výrazu použít"}));

// A unit's definition is read by the same rule for long decimals, and says which number is out of range.
TEST(TypedNumber, DefinitionsTakeLongDecimalsToo) {
  // Unit 1 is 2E-31 m, so 5E30 of it is 5E30 × 2E-31 = 1 m. Units 2 and 3 are there to produce
  // errors.
  const TGroups units = {{"Délka",
                          {{"metr", "1"},
                           {"drobek", "0.0000000000000000000000000000002"},
                           {"obr", "1E400"},
                           {"mezera", "1\u202F000"}}}};
  EXPECT_EQ(RunConversion(units, 0, 1, 0, "5E30", {std::nullopt, u','}).Output.toStdString(), "1");
  // An out-of-range definition is reported against its unit by name, together with the number that
  // caused it.
  EXPECT_EQ(
      RunConversion(units, 0, 2, 0, "1", {std::nullopt, u','}).Error.value_or("").toStdString(),
      "Jednotka „obr“ má chybnou definici: číslo 1E400 je mimo rozsah, který program počítá (nejvýše asi "
      "1,8E308)");
  // The narrow no-break space that groups digits in typed input is refused inside a unit's
  // definition and reported by its code.
  EXPECT_EQ(RunConversion(units, 0, 3, 0, "1", {std::nullopt, u','}).Error.value_or("").toStdString(),
            "Jednotka „mezera“ má chybnou definici: znak „U+202F“ nelze ve výrazu použít");
}

}  // namespace
