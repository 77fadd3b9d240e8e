// The arguments of one command: its options, its positional arguments, its help and usage errors.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TCommandSyntax {
  QString Name;         // the command's word, "eval"
  QString Synopsis;     // what follows the word in the usage line
  QString Description;  // the paragraphs below the usage line
  QList<QCommandLineOption> Options;
  QStringList Positionals;     // the names of the required positional arguments, in order
  QStringList Optionals = {};  // the names of the positional arguments that may follow them
};

class TCommandLine {
 public:
  // The arguments are those after the command's word.
  TCommandLine(TCommandSyntax syntax, const QStringList& arguments);

  // The exit status when the command ends before doing its job: help shown or a usage error reported.
  std::optional<int> Finished() const { return FFinishedWith; }
  QString Value(const QString& option) const;
  bool IsSet(const QString& option) const { return FParser.isSet(option); }
  qsizetype PositionalCount() const { return FParser.positionalArguments().size(); }
  QString Positional(qsizetype index) const;

  // Reports a fault of the arguments, names the help, and gives the status to exit with.
  int UsageError(const QString& message) const;
  // Reports a fault on one line that names the command, and gives the status back.
  int Fault(const QString& message, int status) const;

 private:
  QString HelpText() const;

  QString Original(const QString& argument) const;

  TCommandSyntax FSyntax;
  QStringList FNegatives;  // arguments such as "-5", which the parser sees by a stand-in name
  QCommandLineParser FParser;
  std::optional<int> FFinishedWith;
};

// Reads a command's arguments and runs its job on them, unless reading them has finished the command: the
// help shown or a usage error reported. Gives the exit status.
int RunCommand(TCommandSyntax syntax, const QStringList& arguments, int (*job)(const TCommandLine& line));
