#include "cli/CommandLine.h"

#include "cli/CliText.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

const QCommandLineOption& HelpOption() {
  static const QCommandLineOption option(
      {"h", "help"}, CliText(QT_TRANSLATE_NOOP("VelmoraCli", "Zobrazí tuto nápovědu a skončí.")));
  return option;
}

QString OptionLabel(const QCommandLineOption& option) {
  QStringList names;
  for (const QString& name : option.names()) names << (name.size() == 1 ? "-" : "--") + name;
  QString label = names.join(", ");
  if (!option.valueName().isEmpty()) label += ' ' + option.valueName();
  return label;
}

// No option starts with a digit, a decimal separator or a parenthesis, so such an argument is a negative
// value and needs no "--" before it.
bool IsNegativeValue(const QString& argument) {
  static const QRegularExpression negative(R"(^-[0-9.,(])");
  return negative.match(argument).hasMatch();
}

// The stand-in for the n-th negative value: a word the parser takes for an argument and no user types.
QString StandIn(qsizetype index) {
  return QString(u'\x1f') + QString::number(index);
}

}  // namespace

TCommandLine::TCommandLine(TCommandSyntax syntax, const QStringList& arguments) : FSyntax(std::move(syntax)) {
  FParser.addOptions(FSyntax.Options);
  FParser.addOption(HelpOption());
  QStringList given{ToolName};
  for (const QString& argument : arguments) {
    if (given.contains(QStringLiteral("--")) || !IsNegativeValue(argument)) {
      given << argument;
    } else {
      given << StandIn(FNegatives.size());
      FNegatives << argument;
    }
  }
  const qsizetype least = FSyntax.Positionals.size();
  const qsizetype most = least + FSyntax.Optionals.size();
  if (!FParser.parse(given)) {
    FFinishedWith = UsageError(FParser.errorText());
  } else if (FParser.isSet(HelpOption())) {
    PrintLine(HelpText());
    FFinishedWith = esSuccess;
  } else if (const QStringList positionals = FParser.positionalArguments();
             positionals.size() < least || positionals.size() > most) {
    if (most == 0)
      FFinishedWith = UsageError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "nečekaný argument „%1“"))
                                     .arg(Original(positionals.constFirst())));
    else if (positionals.size() > most && !FSyntax.Optionals.isEmpty())
      FFinishedWith = UsageError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "nečekaný argument „%1“"))
                                     .arg(Original(positionals.at(most))));
    else if (FSyntax.Positionals.size() == 1)
      FFinishedWith = UsageError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "očekáván jeden argument, %1"))
                                     .arg(FSyntax.Positionals.constFirst()));
    else
      FFinishedWith = UsageError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "očekávány argumenty (%1): %2"))
                                     .arg(FSyntax.Positionals.size())
                                     .arg(FSyntax.Positionals.join(' ')));
  }
}

QString TCommandLine::Original(const QString& argument) const {
  for (qsizetype i = 0; i < FNegatives.size(); ++i)
    if (argument == StandIn(i)) return FNegatives[i];
  return argument;
}

QString TCommandLine::Value(const QString& option) const {
  return Original(FParser.value(option));
}

QString TCommandLine::Positional(qsizetype index) const {
  return Original(FParser.positionalArguments().at(index));
}

int TCommandLine::Fault(const QString& message, int status) const {
  PrintError(QString("%1 %2: %3").arg(ToolName, FSyntax.Name, message));
  return status;
}

int TCommandLine::UsageError(const QString& message) const {
  Fault(message, esUsage);
  PrintError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "Použití: %1 %2 %3"))
                 .arg(ToolName, FSyntax.Name, FSyntax.Synopsis));
  PrintError(
      CliText(QT_TRANSLATE_NOOP("VelmoraCli", "Více řekne '%1 %2 --help'.")).arg(ToolName, FSyntax.Name));
  return esUsage;
}

QString TCommandLine::HelpText() const {
  QList<std::pair<QString, QString>> rows;
  for (const QCommandLineOption& option : FSyntax.Options)
    rows.emplaceBack(OptionLabel(option), option.description());
  rows.emplaceBack(OptionLabel(HelpOption()), HelpOption().description());
  rows.emplaceBack("--", CliText(QT_TRANSLATE_NOOP(
                             "VelmoraCli", "Ukončí volby: co následuje, je argument, i když začíná „-“.")));
  qsizetype width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());

  QString text = CliText(QT_TRANSLATE_NOOP("VelmoraCli",
                                           "Použití: %1 %2 %3\n"
                                           "\n"
                                           "%4\n"
                                           "\n"
                                           "Volby:"))
                     .arg(ToolName, FSyntax.Name, FSyntax.Synopsis, FSyntax.Description);
  for (const auto& [label, description] : rows)
    text += QString("\n  %1  %2").arg(label.leftJustified(width), description);
  return text;
}

int RunCommand(TCommandSyntax syntax, const QStringList& arguments, int (*job)(const TCommandLine& line)) {
  const TCommandLine line(std::move(syntax), arguments);
  if (const auto status = line.Finished()) return *status;
  return job(line);
}
