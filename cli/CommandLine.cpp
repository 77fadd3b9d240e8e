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

TCommandLine::TCommandLine(TCommandSyntax syntax, const QStringList& arguments) : FSyntax(std::move(syntax)) {
  FParser.addOptions(FSyntax.Options);
  FParser.addOption(HelpOption());
  if (!FParser.parse(QStringList{ToolName} + arguments)) {
    FFinishedWith = UsageError(FParser.errorText());
  } else if (FParser.isSet(HelpOption())) {
    PrintLine(HelpText());
    FFinishedWith = esSuccess;
  } else if (const QStringList given = FParser.positionalArguments();
             given.size() != FSyntax.Positionals.size()) {
    if (FSyntax.Positionals.isEmpty())
      FFinishedWith = UsageError(QString("unexpected argument \"%1\"").arg(given.constFirst()));
    else if (FSyntax.Positionals.size() == 1)
      FFinishedWith = UsageError(QString("expected one argument, %1").arg(FSyntax.Positionals.constFirst()));
    else
      FFinishedWith = UsageError(QString("expected %1 arguments: %2")
                                     .arg(FSyntax.Positionals.size())
                                     .arg(FSyntax.Positionals.join(' ')));
  }
}

int TCommandLine::Fault(const QString& message, int status) const {
  PrintError(QString("%1 %2: %3").arg(ToolName, FSyntax.Name, message));
  return status;
}

int TCommandLine::UsageError(const QString& message) const {
  Fault(message, esUsage);
  PrintError(QString("Usage: %1 %2 %3").arg(ToolName, FSyntax.Name, FSyntax.Synopsis));
  PrintError(QString("Try '%1 %2 --help' for more.").arg(ToolName, FSyntax.Name));
  return esUsage;
}

QString TCommandLine::HelpText() const {
  QList<std::pair<QString, QString>> rows;
  for (const QCommandLineOption& option : FSyntax.Options)
    rows.emplaceBack(OptionLabel(option), option.description());
  rows.emplaceBack(OptionLabel(HelpOption()), HelpOption().description());
  rows.emplaceBack("--", "End the options: what follows is an argument even when it starts with \"-\".");
  qsizetype width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());

  QString text = QString("Usage: %1 %2 %3\n\n%4\n\nOptions:")
                     .arg(ToolName, FSyntax.Name, FSyntax.Synopsis, FSyntax.Description);
  for (const auto& [label, description] : rows)
    text += QString("\n  %1  %2").arg(label.leftJustified(width), description);
  return text;
}
