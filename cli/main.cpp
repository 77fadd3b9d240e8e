// velmora-cli: the converter's engine and catalogue from a terminal.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "VelmoraVersion.h"

#include <QCoreApplication>

#include <array>

namespace {

struct TCommand {
  const char* Name;
  const char* Summary;
  int (*Run)(const QStringList& arguments);
};

constexpr std::array<TCommand, 4> CommandTable{{
    {"eval", "Evaluate an expression and print its kind and value.", EvalCommand},
    {"convert", "Convert a value between two units of a category.", ConvertCommand},
    {"list", "List the categories and their units with their definitions.", ListCommand},
    {"check", "Check that every unit's definition evaluates and every name survives saving.", CheckCommand},
}};

const TCommand* FindCommand(const QString& name) {
  for (const TCommand& command : CommandTable)
    if (name == QLatin1String(command.Name)) return &command;
  return nullptr;
}

QString ToolHelp() {
  QString text = QString("Usage: %1 COMMAND [OPTIONS] [ARGUMENTS]\n\nCommands:").arg(ToolName);
  for (const TCommand& command : CommandTable)
    text += QString("\n  %1  %2").arg(QString::fromLatin1(command.Name).leftJustified(8), command.Summary);
  text += QString(
              "\n\nOptions:\n  -h, --help     Show this help and exit.\n  --version      Show the version "
              "and exit.\n\n"
              "'%1 COMMAND --help' (or '%1 help COMMAND') describes a command.\n"
              "Arguments and output are UTF-8. Without --file, commands use the user's own data file,\n"
              "the one the program opens by default, created from the bundled catalogue when missing.")
              .arg(ToolName);
  return text;
}

int UnknownCommand(const QString& name) {
  PrintError(QString("%1: unknown command \"%2\"").arg(ToolName, name));
  PrintError(QString("Try '%1 --help'.").arg(ToolName));
  return esUsage;
}

int Dispatch(QStringList arguments) {
  if (arguments.isEmpty()) {
    PrintError(ToolHelp());
    return esUsage;
  }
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

int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  return Dispatch(QCoreApplication::arguments().mid(1));
}
