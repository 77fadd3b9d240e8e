// The terminal's side of the tool: UTF-8 lines on standard output and standard error.
#pragma once

#include <QString>
#include <QStringView>

// Each line reaches the terminal or the reader at once.
void PrintLine(const QString& text);
// A line of a long listing that nobody reads line by line: written as the output's buffer fills.
void PrintListingLine(const QString& text);
void PrintError(const QString& text);
// Standard output that can no longer be written (a full disk, a closed pipe) ends the tool at once with
// esFailure: the reason on standard error, except for a closed pipe, whose reader wants nothing more.
void EndIfOutputFailed();
// The status, once what is left of standard output is written.
int WithOutputWritten(int status);

// A name from the data file as it may be shown: control and format characters (an escape sequence, a
// line end, a right-to-left override) written as C escapes, so that a data file cannot drive the terminal.
QString Shown(QStringView name);

bool InputIsTerminal();
