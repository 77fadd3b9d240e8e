// velmora-cli: the converter's engine and catalogue from a terminal.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "VelmoraVersion.h"

#include <QCoreApplication>

#include <QRegularExpression>

#include <array>

namespace {

struct TCommand {
  const char* Name;
  const char* Summary;
  int (*Run)(const QStringList& arguments);
};

constexpr std::array<TCommand, 8> CommandTable{{
    {"eval", "Evaluate an expression and print its kind and value.", EvalCommand},
    {"convert", "Convert a value between two units of a category.", ConvertCommand},
    {"list", "List the categories, or one, with their units and definitions.", ListCommand},
    {"search", "Find the categories and units whose name contains a text.", SearchCommand},
    {"info", "Show the data file and the settings file in use, and the version.", InfoCommand},
    {"check", "Check that every unit's definition evaluates and every name survives saving.", CheckCommand},
    {"completion", "Print a shell completion script for bash or zsh.", CompletionCommand},
    {"__complete", nullptr, CompleteCommand},
}};

const TCommand* FindCommand(const QString& name) {
  for (const TCommand& command : CommandTable)
    if (name == QLatin1String(command.Name)) return &command;
  return nullptr;
}

QString ToolHelp() {
  QString text = QString(
                     "Usage: %1 COMMAND [OPTIONS] [ARGUMENTS]\n"
                     "       %1 VALUE FROM TO\n"
                     "       %1\n\nCommands:")
                     .arg(ToolName);
  for (const TCommand& command : CommandTable)
    if (command.Summary != nullptr)
      text += QString("\n  %1  %2").arg(QString::fromLatin1(command.Name).leftJustified(10), command.Summary);
  text +=
      QString(
          "\n\nOptions:\n  -h, --help     Show this help and exit.\n  --version      Show the version "
          "and exit.\n\n"
          "'%1 COMMAND --help' (or '%1 help COMMAND') describes a command.\n"
          "\n"
          "'%1 2,5 km in' (or '%1 \"2,5 km\" in') converts a value from the unit after it to the last\n"
          "unit: units by their name, their symbol or the start of their name, without regard to letter\n"
          "case and diacritics; the units decide the category, or a category before them where they are in\n"
          "several ('%1 -40 teplota °C °F'). The result's decimal separator is the\n"
          "locale's (\",\" for Czech). A negative value needs no \"--\".\n"
          "Without arguments at a terminal, a prompt asks for conversions (line editing and history;\n"
          "Ctrl+D leaves). With the input from a pipe or a file, each line \"VALUE [CATEGORY] FROM TO\"\n"
          "gives one line of output: the result, or an empty line when the line fails, whose reason\n"
          "goes to standard error with the line's number.\n"
          "\n"
          "Arguments and output are UTF-8. Without --file, commands use the user's own data file,\n"
          "the one the program opens by default, created from the bundled catalogue when missing.\n"
          "Control characters in names are shown escaped.\n"
          "\n"
          "Exit status: 0 when done; 1 when an input is empty or gives no number, a conversion fails or\n"
          "the data file cannot be read (from a pipe: the worst line decides); 2 for bad arguments or an\n"
          "unknown or ambiguous category or unit; 3 (eval) when a value cannot be read.")
          .arg(ToolName);
  return text;
}

// Not a command but a conversion: the first word starts like a value (a number, a negative one, an
// expression in parentheses), holds the quantity with its unit ("2,5 km"), or is followed by two units.
bool IsNaturalForm(const QStringList& arguments) {
  static const QRegularExpression value(R"(^[-+]?[0-9.,(])");
  const QString& first = arguments.constFirst();
  if (FindCommand(first) != nullptr || first == "help") return false;
  if (value.match(first).hasMatch() || first.trimmed().contains(u' ')) return true;
  return !first.startsWith(u'-') && arguments.size() >= 3;
}

int UnknownCommand(const QString& name) {
  PrintError(QString("%1: unknown command \"%2\"").arg(ToolName, name));
  PrintError(QString("Try '%1 --help'.").arg(ToolName));
  return esUsage;
}

int Dispatch(QStringList arguments) {
  if (arguments.isEmpty()) return ConversionLoop();
  if (arguments.constFirst() == "--") return NaturalForm(arguments.sliced(1));
  if (IsNaturalForm(arguments)) return NaturalForm(arguments);
  const QString word = arguments.takeFirst();
  if (word == "-h" || word == "--help" || (word == "help" && arguments.isEmpty())) {
    PrintLine(ToolHelp());
    return esSuccess;
  }
  if (word == "--version") {
    PrintLine(QString("%1 %2").arg(ToolName, VELMORA_VERSION));
    return esSuccess;
  }
  if (word == "help") {
    const TCommand* command = FindCommand(arguments.constFirst());
    return command ? command->Run({"--help"}) : UnknownCommand(arguments.constFirst());
  }
  const TCommand* command = FindCommand(word);
  return command ? command->Run(arguments) : UnknownCommand(word);
}

}  // namespace

QStringList CommandNames() {
  QStringList names;
  for (const TCommand& command : CommandTable)
    if (command.Summary != nullptr) names << QString::fromLatin1(command.Name);
  return names;
}

int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  return Dispatch(QCoreApplication::arguments().mid(1));
}
