#include "cli/CommandLine.h"

#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include <algorithm>
#include <utility>

namespace {

const QCommandLineOption& HelpOption() {
  static const QCommandLineOption option({"h", "help"}, "Show this help and exit.");
  return option;
}

QString OptionLabel(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) names << (name.size() == 1 ? "-" : "--") + name;
  QString label = names.join(", ");
  if (!option.valueName().isEmpty()) label += ' ' + option.valueName();
  return label;
}

}  // namespace

TCommandLine::TCommandLine(TCommandSyntax syntax, const QStringList& arguments) : Syntax(std::move(syntax)) {
  Parser.addOptions(Syntax.Options);
  Parser.addOption(HelpOption());
  if (!Parser.parse(QStringList{kToolName} + arguments)) {
    FinishedWith = UsageError(Parser.errorText());
  } else if (Parser.isSet(HelpOption())) {
    PrintLine(HelpText());
    FinishedWith = esSuccess;
  } else if (const QStringList given = Parser.positionalArguments();
             given.size() != Syntax.Positionals.size()) {
    if (Syntax.Positionals.isEmpty())
      FinishedWith = UsageError(QString("unexpected argument \"%1\"").arg(given.constFirst()));
    else if (Syntax.Positionals.size() == 1)
      FinishedWith = UsageError(QString("expected one argument, %1").arg(Syntax.Positionals.constFirst()));
    else
      FinishedWith = UsageError(QString("expected %1 arguments: %2")
                                    .arg(Syntax.Positionals.size())
                                    .arg(Syntax.Positionals.join(' ')));
  }
}

int TCommandLine::Fault(const QString& message, int status) const {
  PrintError(QString("%1 %2: %3").arg(kToolName, Syntax.Name, message));
  return status;
}

int TCommandLine::UsageError(const QString& message) const {
  Fault(message, esUsage);
  PrintError(QString("Usage: %1 %2 %3").arg(kToolName, Syntax.Name, Syntax.Synopsis));
  PrintError(QString("Try '%1 %2 --help' for more.").arg(kToolName, Syntax.Name));
  return esUsage;
}

QString TCommandLine::HelpText() const {
  QList<std::pair<QString, QString>> rows;
  for (const QCommandLineOption& option : Syntax.Options)
    rows.emplaceBack(OptionLabel(option), option.description());
  rows.emplaceBack(OptionLabel(HelpOption()), HelpOption().description());
  rows.emplaceBack("--", "End the options: what follows is an argument even when it starts with \"-\".");
  qsizetype width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());

  QString text = QString("Usage: %1 %2 %3\n\n%4\n\nOptions:")
                     .arg(kToolName, Syntax.Name, Syntax.Synopsis, Syntax.Description);
  for (const auto& [label, description] : rows)
    text += QString("\n  %1  %2").arg(label.leftJustified(width), description);
  return text;
}
