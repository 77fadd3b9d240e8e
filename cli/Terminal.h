// The terminal's side of the tool: UTF-8 lines on standard output and standard error.
#pragma once

#include <QString>
#include <QStringView>

void PrintLine(const QString& text);
void PrintError(const QString& text);

// A name from the data file as it may be shown: control and format characters (an escape sequence, a
// line end, a right-to-left override) written as C escapes, so that a data file cannot drive the terminal.
QString Shown(QStringView name);

bool InputIsTerminal();
