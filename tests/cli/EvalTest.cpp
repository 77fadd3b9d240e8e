// velmora-cli eval: the kind and the value of an expression, read the way the user asks.
#include "CliRunner.h"

namespace {

// With no --as, or with --as string, a Float prints shortened: 1/3 shows fifteen significant
// digits and 0.1+0.2 shows 0.3. Dividing two integers with "/" still gives a Float, so 7/2 is 3.5.
// Each line is the kind, a tab, then the value.
TEST_F(CliTest, EvalPrintsKindAndValue) {
  RunTable({
      {{"eval", "1+2"}, 0, "Integer\t3\n", ""},
      {{"eval", "7/2"}, 0, "Float\t3.5\n", ""},
      {{"eval", "1/3"}, 0, "Float\t0.333333333333333\n", ""},
      {{"eval", "'it''s'"}, 0, "String\tit's\n", ""},
      {{"eval", "1 < 2"}, 0, "Boolean\tTRUE\n", ""},
      {{"eval", "--as", "string", "0.1+0.2"}, 0, "Float\t0.3\n", ""},
  });
}

// --as float prints enough digits to give back the same double, so 0.1+0.2 shows
// 0.30000000000000004, while an Integer such as 7 keeps its kind. --as integer keeps 32 bits:
// 3000000000 - 4294967296 = -1294967296. The kind ignores case, may be written --as=KIND, and may
// follow the expression.
TEST_F(CliTest, EvalReadsAsAsked) {
  RunTable({
      {{"eval", "--as", "float", "1/3"}, 0, "Float\t0.3333333333333333\n", ""},
      {{"eval", "--as", "float", "0.1+0.2"}, 0, "Float\t0.30000000000000004\n", ""},
      {{"eval", "--as", "float", "7"}, 0, "Integer\t7\n", ""},
      {{"eval", "--as=integer", "TRUNC(3000000000.0)"}, 0, "Integer\t-1294967296\n", ""},
      {{"eval", "--as", "boolean", "1 = 2"}, 0, "Boolean\tFALSE\n", ""},
      {{"eval", "--as", "BOOLEAN", "NOT FALSE"}, 0, "Boolean\tTRUE\n", ""},
      {{"eval", "PI", "--as", "float"}, 0, "Float\t3.141592653589793\n", ""},
  });
}

// LENGTH counts the two-byte 'ř' as one character. UPPER here raises only the ASCII letters and
// leaves ž, ť, č, ý and ů as they are.
TEST_F(CliTest, EvalTextsCrossTheTerminalAsUtf8) {
  RunTable({
      {{"eval", "LENGTH('ř')"}, 0, "Integer\t1\n", ""},
      {{"eval", "UPPER('žluťoučký kůň')"}, 0, "String\tžLUťOUčKý Kůň\n", ""},
      {{"eval", "1ř"}, 2, "", "ř not appropriate\n"},
  });
}

// "-5" is taken as the expression, not as an option. After "--", even "--2.5" reaches the
// evaluator, where the double minus gives 2.5.
TEST_F(CliTest, EvalAfterDoubleDashTakesExpressionsThatStartWithAMinus) {
  RunTable({
      {{"eval", "--", "-5"}, 0, "Integer\t-5\n", ""},
      {{"eval", "-5"}, 0, "Integer\t-5\n", ""},
      {{"eval", "--as", "float", "-(2.5)"}, 0, "Float\t-2.5\n", ""},
      {{"eval", "--as", "float", "--", "--2.5"}, 0, "Float\t2.5\n", ""},
  });
}

// These fail while the expression is built: exit status 2, and standard error holds only the
// engine's message, with no prefix or usage. 2147483648 is one more than the largest 32-bit
// integer.
TEST_F(CliTest, EvalBuildErrorsExitWithTwoAndTheMessageAlone) {
  RunTable({
      {{"eval", "1 2"}, 2, "", "2 not appropriate\n"},
      {{"eval", "foo"}, 2, "", "Unknown Identifier FOO\n"},
      {{"eval", ""}, 2, "", "Unexpected end of factor\n"},
      {{"eval", "2147483648"}, 2, "", "'2147483648' is not a valid integer value\n"},
      {{"eval", "--", "-'a'"}, 2, "", "Operator opMinus incompatible with String\n"},
      {{"eval", ".5"}, 2, "", "Syntax error\n"},
  });
}

// These fail while the value is read: exit status 3. --as integer refuses every Float, even 2^3,
// whose value is whole. A unary minus on a string fails when built, but a binary minus on two
// strings fails only here.
TEST_F(CliTest, EvalReadErrorsExitWithThree) {
  RunTable({
      {{"eval", "1 div 0"}, 3, "", "Division by zero\n"},
      {{"eval", "--as", "float", "EXP(710)"}, 3, "", "Floating point overflow\n"},
      {{"eval", "'a' - 'b'"}, 3, "", "Operator opMinus incompatible with String\n"},
      {{"eval", "--as", "integer", "1.5"}, 3, "", "Cannot read Float as Integer\n"},
      // An operator's Float is no Integer either: no 0 with exit status 0.
      {{"eval", "--as", "integer", "7/2"}, 3, "", "Cannot read Float as Integer\n"},
      {{"eval", "--as", "integer", "2^3"}, 3, "", "Cannot read Float as Integer\n"},
      {{"eval", "--as", "boolean", "7/2"}, 3, "", "Cannot read Float as boolean\n"},
      {{"eval", "--as", "float", "'x'"}, 3, "", "Cannot read String as Float\n"},
      {{"eval", "--as", "boolean", "1"}, 3, "", "Cannot read Integer as boolean\n"},
  });
}

// Argument faults exit with status 2. Their message carries the command's prefix and is followed
// by the two-line usage.
TEST_F(CliTest, EvalRejectsBadArguments) {
  const QString usage =
      "Usage: velmora-cli eval [--as KIND] [--] EXPRESSION\nTry 'velmora-cli eval --help' for more.\n";
  RunTable({
      {{"eval", "-x"}, 2, "", "velmora-cli eval: Unknown option 'x'.\n" + usage},
      {{"eval", "--as", "number", "1"},
       2,
       "",
       "velmora-cli eval: unknown kind \"number\" for --as\n" + usage},
      {{"eval"}, 2, "", "velmora-cli eval: expected one argument, EXPRESSION\n" + usage},
      {{"eval", "1", "2"}, 2, "", "velmora-cli eval: expected one argument, EXPRESSION\n" + usage},
      {{"eval", "'中'"},
       2,
       "",
       "velmora-cli eval: the expression holds a character that windows-1250 cannot represent\n" + usage},
  });
}

}  // namespace
