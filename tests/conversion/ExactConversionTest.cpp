// Every digit shown is right: conversions between units whose definitions are rational are computed
// exactly and rounded once, half away from zero, for showing.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <QString>
#include <algorithm>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "catalogue/Catalogue.h"
#include "catalogue/DataFile.h"
#include "catalogue/UnitSearch.h"
#include "conversion/Converter.h"
#include "conversion/FactorLine.h"

namespace {

// The bundled catalogue is read from the Qt resource once, on first call, and every test in the
// file shares the result.
const TGroups& Bundled() {
  static const TGroups groups = ReadDataFile(QStringLiteral(":/data/Velmora.dat"));
  return groups;
}

// A unit's indices in Bundled(); both stay -1 when the symbol is found nowhere.
struct TUnitAt {
  int Category = -1;
  int Unit = -1;
};

// The unit with the symbol among the parts of its closing parentheses: "(km/h)" or "(anglická, mi)".
TUnitAt BySymbol(const QString& symbol) {
  const TGroups& groups = Bundled();
  for (int category = 0; category < groups.size(); ++category)
    for (int unit = 0; unit < groups[category].Units.size(); ++unit) {
      const QString& name = groups[category].Units[unit].Name;
      // The first match in category order, then unit order, wins, so a symbol used by two units
      // resolves to the earlier one.
      if (UnitSymbols(name).contains(symbol)) return {category, unit};
    }
  return {};
}

// One reported conversion: the typed input, the symbols of both units, and the exact output text,
// written with a decimal comma.
struct TTableCase {
  const char* Input;
  const char* From;
  const char* To;
  const char* Shown;
};

class ExactTableTest : public testing::TestWithParam<TTableCase> {};

// The conversions that showed a wrong last digit while numbers passed between the engine and the
// arithmetic as 15-digit texts.
TEST_P(ExactTableTest, ShowsTheExactValue) {
  const TTableCase& c = GetParam();
  const TUnitAt from = BySymbol(QString::fromUtf8(c.From));
  const TUnitAt to = BySymbol(QString::fromUtf8(c.To));
  // This catches an unknown source symbol; an unknown target keeps Category at -1 and so fails the
  // category check on the next line.
  ASSERT_GE(from.Unit, 0) << c.From;
  ASSERT_EQ(from.Category, to.Category) << c.To;
  const TConversion run = RunConversion(Bundled(), from.Category, from.Unit, to.Unit,
                                        QString::fromUtf8(c.Input), {std::nullopt, u','});
  EXPECT_EQ(run.Output.toStdString(), c.Shown);
  EXPECT_FALSE(run.Error);
}

INSTANTIATE_TEST_SUITE_P(Reported, ExactTableTest,
                         testing::Values(TTableCase{"12", "GHz", "ot/min", "720000000000"},
                                         TTableCase{"100", "g/s", "t/d", "8,64"},
                                         TTableCase{"60", "kBq", "dpm", "3600000"},
                                         TTableCase{"60", "mph", "km/h", "96,56064"},
                                         TTableCase{"36,6", "TiB", "PiB", "0,0357421875"},
                                         TTableCase{"100", "°F", "°C", "37,7777777777778"},
                                         TTableCase{"-40", "°C", "°F", "-40"},
                                         TTableCase{"100000*100000", "m", "km", "10000000"}));

// The line under the result says the same digits.
TEST(ExactFactorLineTest, SaysTheExactFactor) {
  const TUnitAt mph = BySymbol(QStringLiteral("mph"));
  const TUnitAt kmh = BySymbol(QStringLiteral("km/h"));
  // Both units are looked up in the mph category's list, which assumes km/h lies in the same
  // category.
  const QList<TDataRec>& units = Bundled()[mph.Category].Units;
  EXPECT_EQ(FactorLine(units[mph.Unit], units[kmh.Unit], u',').toStdString(),
            "1 " + units[mph.Unit].Name.toStdString() + " = 1,609344 " + units[kmh.Unit].Name.toStdString() +
                " · přesně");
}

// An independent reading of a rational definition: numbers, + - * /, powers with whole exponents of
// positive numbers, parentheses and the placeholder X. Nothing for anything else, or a division by zero.
class TRationalReader {
 public:
  // x is the value that stands in for the placeholder; without it, an X in the text is read as a
  // number, finds no digits and fails.
  TRationalReader(std::string_view text, std::optional<mpq_class> x) : Text(text), X(std::move(x)) {}

  // The read succeeds only if it uses up the whole text. For "1 2" the sum stops before the 2, so
  // Pos falls short and the result is nothing.
  std::optional<mpq_class> Read() {
    std::optional<mpq_class> value = Sum();
    if (Pos != Text.size()) return std::nullopt;
    return value;
  }

 private:
  // Skips spaces, advancing Pos, and returns the next character, or '\0' at the end. Only ' '
  // counts as a space, so a tab ends the read.
  char Peek() {
    while (Pos < Text.size() && Text[Pos] == ' ') ++Pos;
    return Pos < Text.size() ? Text[Pos] : '\0';
  }

  // Lowest precedence, with + and - grouping to the left: 8-2-1 is (8-2)-1 = 5.
  std::optional<mpq_class> Sum() {
    std::optional<mpq_class> left = Product();
    while (left && (Peek() == '+' || Peek() == '-')) {
      const char op = Text[Pos++];
      const std::optional<mpq_class> right = Product();
      if (!right) return std::nullopt;
      *left = op == '+' ? mpq_class(*left + *right) : mpq_class(*left - *right);
    }
    return left;
  }

  // Middle precedence, with * and / grouping to the left. Any divisor that reads as zero ends the
  // whole read with nothing.
  std::optional<mpq_class> Product() {
    std::optional<mpq_class> left = Power();
    while (left && (Peek() == '*' || Peek() == '/')) {
      const char op = Text[Pos++];
      const std::optional<mpq_class> right = Power();
      if (!right || (op == '/' && *right == 0)) return std::nullopt;
      *left = op == '*' ? mpq_class(*left * *right) : mpq_class(*left / *right);
    }
    return left;
  }

  // Highest binary precedence, grouping to the left: 2^3^2 is (2^3)^2 = 64. The power is built by
  // repeated multiplication and inverted for a negative exponent, so 2^-2 gives 1/4.
  std::optional<mpq_class> Power() {
    std::optional<mpq_class> left = Signed();
    while (left && Peek() == '^') {
      ++Pos;
      const std::optional<mpq_class> right = Signed();
      // Needs a positive base and a whole exponent of at most 64 in size. Signs are read below
      // this level, so -2^2 means (-2)^2 and fails on the base.
      if (!right || *left <= 0 || right->get_den() != 1 || abs(right->get_num()) > 64) return std::nullopt;
      const mpz_class times = abs(right->get_num());
      mpq_class power = 1;
      for (long i = 0; i < times.get_si(); ++i) power *= *left;
      *left = right->get_num() < 0 ? mpq_class(1 / power) : power;
    }
    return left;
  }

  // Unary signs are read recursively, so --3 is 3; otherwise this reads a parenthesised sum, the
  // placeholder or a number.
  std::optional<mpq_class> Signed() {
    const char c = Peek();
    if (c == '-' || c == '+') {
      ++Pos;
      std::optional<mpq_class> operand = Signed();
      if (operand && c == '-') *operand = -*operand;
      return operand;
    }
    if (c == '(') {
      ++Pos;
      std::optional<mpq_class> inner = Sum();
      if (!inner || Peek() != ')') return std::nullopt;
      ++Pos;
      return inner;
    }
    if ((c == 'X' || c == 'x') && X) {
      ++Pos;
      // A letter or digit right after the X, as in "x2", makes the read fail.
      if (Pos < Text.size() && std::isalnum(static_cast<unsigned char>(Text[Pos]))) return std::nullopt;
      return X;
    }
    return Number();
  }

  // Digits on both sides of an optional point are joined into one integer, and each fraction digit
  // lowers the scale by one; a signed E exponent is then added. For 2.5E2 the digits are "25" and
  // the scale is -1+2 = 1, giving 25·10 = 250.
  std::optional<mpq_class> Number() {
    std::string digits;
    int scale = 0;
    for (; Pos < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Pos])); ++Pos)
      digits += Text[Pos];
    if (Pos < Text.size() && Text[Pos] == '.')
      for (++Pos; Pos < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Pos])); ++Pos, --scale)
        digits += Text[Pos];
    // A lone point, or a letter where a number should start, gives no digits and fails the read.
    if (digits.empty()) return std::nullopt;
    if (Pos < Text.size() && (Text[Pos] == 'E' || Text[Pos] == 'e')) {
      ++Pos;
      const bool negative = Pos < Text.size() && Text[Pos] == '-';
      if (negative) ++Pos;
      std::string exponent;
      for (; Pos < Text.size() && std::isdigit(static_cast<unsigned char>(Text[Pos])); ++Pos)
        exponent += Text[Pos];
      scale += (negative ? -1 : 1) * std::stoi(exponent);
    }
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(scale)));
    mpq_class value =
        scale >= 0 ? mpq_class(mpz_class(digits, 10) * ten) : mpq_class(mpz_class(digits, 10), ten);
    // Reduces the fraction, so 0.5, built as 5/10, becomes 1/2, the canonical form that GMP's
    // rational arithmetic expects.
    value.canonicalize();
    return value;
  }

  std::string_view Text;
  std::optional<mpq_class> X;
  std::size_t Pos = 0;
};

// The std::string has to outlive the reader, which keeps only a view into it.
std::optional<mpq_class> Rational(const QString& text, std::optional<mpq_class> x = std::nullopt) {
  const std::string bytes = text.toStdString();
  return TRationalReader(bytes, std::move(x)).Read();
}

// Exact 10^exponent for either sign, so -3 gives 1/1000.
mpq_class PowerOfTen(long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
  return exponent >= 0 ? mpq_class(power) : mpq_class(1, power);
}

// The general format, written out here once more: 15 significant digits rounded half away from zero,
// plain from 0.0001 to below 10^15, otherwise scientific with a three-digit exponent.
std::string Shown(const mpq_class& value) {
  if (value == 0) return "0";
  const mpq_class magnitude = abs(value);
  long exponent = 0;  // 10^(exponent-1) <= magnitude < 10^exponent
  while (magnitude >= PowerOfTen(exponent)) ++exponent;
  while (magnitude < PowerOfTen(exponent - 1)) --exponent;
  // Scales the magnitude to 15 digits before the point and adds one half, so truncation rounds
  // half away from zero; the sign is added back later. For 0.5 the exponent is 0, and
  // 0.5·10^15+0.5 truncates to 500000000000000.
  const mpq_class scaled = magnitude * PowerOfTen(15 - exponent) + mpq_class(1, 2);
  mpz_class whole = scaled.get_num() / scaled.get_den();
  // Rounding can carry into a 16th digit: 9.999999999999999 becomes 10^15. Dropping one zero and
  // raising the exponent keeps 15 digits.
  if (whole == PowerOfTen(15).get_num()) {
    whole /= 10;
    ++exponent;
  }
  // whole is never zero here, so the loop that strips trailing zeros always stops at a nonzero
  // digit.
  std::string digits = whole.get_str();
  while (digits.back() == '0') digits.pop_back();
  std::string text = value < 0 ? "-" : "";
  // Outside 0.0001 ≤ |value| < 10^15 the text is scientific: the first digit, the rest after a
  // comma, and an exponent of exponent-1 padded to three digits. 1E-10 has exponent -9 and shows
  // as 1E-010.
  if (exponent < -3 || exponent > 15) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "," + digits.substr(1);
    const long power = exponent - 1;
    std::string written = std::to_string(std::labs(power));
    while (written.size() < 3) written.insert(0, "0");
    return text + "E" + (power < 0 ? "-" : "") + written;
  }
  // Below 1 the text is "0," followed by -exponent zeros and then the digits. 0.00125 has exponent
  // -2 and shows as 0,00125.
  if (exponent <= 0) return text + "0," + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
  while (static_cast<long>(digits.size()) < exponent) digits += '0';
  // Otherwise the first exponent digits form the whole part, padded with zeros when too few
  // remain: digits "1" with exponent 4 show as 1000.
  text += digits.substr(0, static_cast<std::size_t>(exponent));
  if (static_cast<long>(digits.size()) > exponent)
    text += "," + digits.substr(static_cast<std::size_t>(exponent));
  return text;
}

// The value in the base unit and back, by the definitions read independently; nothing where a
// definition is not rational or divides by zero.
std::optional<mpq_class> ToBase(const QString& definition, const mpq_class& value) {
  // Without a '|' the definition is a factor to the base unit. With one, the part before it is the
  // formula to the base and the part after it the formula back, both in X.
  const qsizetype bar = definition.indexOf(u'|');
  if (bar < 0) {
    const std::optional<mpq_class> factor = Rational(definition);
    return factor ? std::optional<mpq_class>(value * *factor) : std::nullopt;
  }
  return Rational(definition.first(bar), value);
}

std::optional<mpq_class> FromBase(const QString& definition, const mpq_class& base) {
  const qsizetype bar = definition.indexOf(u'|');
  if (bar < 0) {
    const std::optional<mpq_class> factor = Rational(definition);
    // A factor of zero cannot be divided back out, so it gives nothing.
    return factor && *factor != 0 ? std::optional<mpq_class>(base / *factor) : std::nullopt;
  }
  return Rational(definition.sliced(bar + 1), base);
}

// Whether both sides of the definition are rational: a factor, or formulas rational in X.
bool IsRational(const QString& definition) {
  // Tries both directions with the value 7.
  return ToBase(definition, 7) && FromBase(definition, 7);
}

// A decimal as a user types it, with a decimal comma: up to seven digits before and after it, and a sign.
std::string RandomInput(std::mt19937& random) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(0, 7);
  // About one input in four is negative.
  std::string text = random() % 4 == 0 ? "-" : "";
  const int whole = length(random);
  // The loop runs whole+1 times, so the whole part has one to eight digits, leading zeros allowed.
  for (int i = 0; i <= whole; ++i) text += static_cast<char>('0' + digit(random));
  if (const int fraction = length(random); fraction > 0) {
    text += ',';
    for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + digit(random));
  }
  return text;
}

TEST(ExactPropertyTest, EveryRationalPairShowsTheExactValueRounded) {
  // A fixed seed makes the inputs the same on every run, so a failure can be repeated.
  std::mt19937 random(20261217);
  const TGroups& groups = Bundled();
  int compared = 0;
  for (int category = 0; category < groups.size(); ++category) {
    const QList<TDataRec>& units = groups[category].Units;
    for (int from = 0; from < units.size(); ++from) {
      // Units with a non-rational definition are skipped as source and as target, since the
      // independent reading gives nothing for them.
      if (!IsRational(units[from].Value)) continue;
      for (int to = 0; to < units.size(); ++to) {
        if (!IsRational(units[to].Value)) continue;
        const std::string input = RandomInput(random);
        SCOPED_TRACE(input + " " + units[from].Name.toStdString() + " -> " + units[to].Name.toStdString());
        std::string typed = input;
        // The reader only knows a decimal point, so the commas are swapped before the expected
        // value is worked out.
        std::replace(typed.begin(), typed.end(), ',', '.');
        const std::optional<mpq_class> value = Rational(QString::fromStdString(typed));
        ASSERT_TRUE(value);
        const std::optional<mpq_class> base = ToBase(units[from].Value, *value);
        const std::optional<mpq_class> result = base ? FromBase(units[to].Value, *base) : std::nullopt;
        const TConversion run =
            RunConversion(groups, category, from, to, QString::fromStdString(input), {std::nullopt, u','});
        // Where the exact path gives nothing, for example a formula dividing by zero at this
        // value, the program must report an error instead of a value.
        if (!result) {
          EXPECT_TRUE(run.Error);
          continue;
        }
        EXPECT_EQ(run.Output.toStdString(), Shown(*result));
        ++compared;
      }
    }
  }
  // The count goes into the test report. Requiring more than 10000 compared pairs ensures the
  // rational units were not mostly skipped.
  RecordProperty("compared", compared);
  EXPECT_GT(compared, 10000);
}

}  // namespace
