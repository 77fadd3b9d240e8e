#include "cli/Commands.h"

#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "catalogue/CodePage.h"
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
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Sestaví EXPRESSION výrazovým strojem převodníku a vypíše jeden řádek: druh hodnoty (String, "
          "Float,\n"
          "Integer, Boolean), tabulátor a hodnotu čtenou jako KIND. Čtení jako string dá vlastní text "
          "stroje\n"
          "(desetinná čísla na 15 číslic, „.“ jako desetinný oddělovač); float dá nejkratší text, který se\n"
          "přečte zpět na stejný double; integer celé číslo; boolean TRUE nebo FALSE.\n"
          "\n"
          "Návratový kód: 0, když se hodnota vypsala; 2 pro chybné argumenty nebo výraz, který se "
          "nesestaví;\n"
          "3, když hodnotu nelze přečíst (dělení nulou, čtení, které druh nedovoluje).\n"
          "Chyby výrazu se vypisují samotné na standardní chybový výstup.")),
      {QCommandLineOption(
          "as",
          CliText(QT_TRANSLATE_NOOP("VelmoraCli",
                                    "Čte hodnotu jako string (výchozí), float, integer nebo boolean.")),
          "KIND", "string")},
      {"EXPRESSION"},
  };
}

int RunEval(const TCommandLine& line) {
  const std::optional<TExprType> read = ReadByWord(line.Value("as"));
  if (!read)
    return line.UsageError(
        CliText(QT_TRANSLATE_NOOP("VelmoraCli", "neznámý druh „%1“ pro --as")).arg(line.Value("as")));
  // The engine reads windows-1250, so that LENGTH('ř') is 1; the terminal's UTF-8 is converted once, here.
  const std::optional<QByteArray> text = ToCodePageExactly(line.Positional(0));
  if (!text)
    return line.UsageError(CliText(
        QT_TRANSLATE_NOOP("VelmoraCli", "výraz obsahuje znak, který windows-1250 nedokáže vyjádřit")));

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
    // Some nodes answer a read their kind does not have ("7/2" as an Integer gave 0): such a read fails
    // as the engine fails it for a literal ("3.5").
    if (*read != ttString && !root->CanReadAs(*read))
      throw EExpression(std::string("Cannot read ") + ExprTypeNames[kind] + " as " +
                        (*read == ttBoolean ? "boolean" : ExprTypeNames[*read]));
    const QString value = ReadValue(*root, *read);
    PrintLine(QString("%1\t%2").arg(QLatin1String(ExprTypeNames[kind]), value));
  } catch (const std::exception& error) {
    PrintError(FromCodePage(error.what()));
    return esEvaluation;
  }
  return esSuccess;
}

}  // namespace

int EvalCommand(const QStringList& arguments) {
  return RunCommand(EvalSyntax(), arguments, RunEval);
}
