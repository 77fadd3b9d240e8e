// The tool's commands; each takes the arguments after its word and gives the exit status.
#pragma once

#include <QStringList>

int EvalCommand(const QStringList& arguments);
int ConvertCommand(const QStringList& arguments);
int ListCommand(const QStringList& arguments);
int SearchCommand(const QStringList& arguments);
int InfoCommand(const QStringList& arguments);
int CheckCommand(const QStringList& arguments);
int RatesCommand(const QStringList& arguments);
int CompletionCommand(const QStringList& arguments);
// The names a completion script offers, one a line; not listed in the help.
int CompleteCommand(const QStringList& arguments);

// "2,5 km in": every argument, when the first word is no command.
int NaturalForm(const QStringList& arguments);
// No arguments: a prompt at a terminal, otherwise one conversion per line of the input.
int ConversionLoop();

// The commands the help lists, for completion.
QStringList CommandNames();
