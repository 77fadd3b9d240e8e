#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/CodePage.h"
#include "engine/ExpEval.h"

#include <array>
#include <charconv>
#include <exception>
#include <optional>

namespace {

// The reads a user can ask for, by their option word.
constexpr std::array<std::pair<const char*, TExprType>, 4> Reads{{
    {"string", ttString},
    {"float", ttFloat},
    {"integer", ttInteger},
    {"boolean", ttBoolean},
}};

std::optional<TExprType> ReadByWord(const QString& word) {
  for (const auto& [name, kind] : Reads)
    if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return kind;
  return std::nullopt;
}

// The shortest text that reads back as the same double.
QString ShortestText(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString ReadValue(const IValue& root, TExprType read) {
  switch (read) {
    case ttFloat:
      return ShortestText(root.AsFloat());
    case ttInteger:
      return QString::number(root.AsInteger());
    case ttBoolean:
      return QLatin1String(BooleanNames[root.AsBoolean() ? 1 : 0]);
    default:
      return FromCodePage(root.AsString());
  }
}

TCommandSyntax EvalSyntax() {
  return {
      "eval",
      "[--as KIND] [--] EXPRESSION",
      "Builds EXPRESSION with the converter's expression engine and prints one line: the value's kind\n"
      "(String, Float, Integer, Boolean), a tab, and the value read as KIND. A string read gives the\n"
      "engine's own text (floats to 15 digits, \".\" as the decimal separator); a float read gives the\n"
      "shortest text that reads back to the same double; integer a whole number; boolean TRUE or FALSE.\n"
      "\n"
      "Exit status: 0 when the value was printed; 2 for bad arguments or an expression that does not\n"
      "build; 3 when the value cannot be read (a division by zero, a read the kind does not allow).\n"
      "Errors of the expression are printed alone on standard error.",
      {QCommandLineOption("as", "Read the value as string (the default), float, integer or boolean.", "KIND",
                          "string")},
      {"EXPRESSION"},
  };
}

}  // namespace

int EvalCommand(const QStringList& arguments) {
  const TCommandLine line(EvalSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const std::optional<TExprType> read = ReadByWord(line.Value("as"));
  if (!read) return line.UsageError(QString("unknown kind \"%1\" for --as").arg(line.Value("as")));
  // The engine reads windows-1250, so that LENGTH('ř') is 1; the terminal's UTF-8 is converted once, here.
  const std::optional<QByteArray> text = ToCodePageExactly(line.Positional(0));
  if (!text) return line.UsageError("the expression holds a character that windows-1250 cannot represent");

  SetDecimalSeparator('.');
  IValueRef root;
  try {
    root = CreateExpression(std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
  } catch (const std::exception& error) {
    PrintError(FromCodePage(error.what()));
    return esUsage;
  }
  try {
    const TExprType kind = root->ExprType();
    const QString value = ReadValue(*root, *read);
    PrintLine(QString("%1\t%2").arg(QLatin1String(ExprTypeNames[kind]), value));
  } catch (const std::exception& error) {
    PrintError(FromCodePage(error.what()));
    return esEvaluation;
  }
  return esSuccess;
}
