// The terminal's side of the tool: UTF-8 lines on standard output and standard error.
#pragma once

#include <QString>

void PrintLine(const QString& text);
void PrintError(const QString& text);
