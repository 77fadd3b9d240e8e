// The tool's commands; each takes the arguments after its word and gives the exit status.
#pragma once

#include <QStringList>

int EvalCommand(const QStringList& arguments);
int ConvertCommand(const QStringList& arguments);
int ListCommand(const QStringList& arguments);
int CheckCommand(const QStringList& arguments);
