// The text of the window's error line: the engine's messages in the user's language (EngineMessages), and
// characters that would steer or hide the text shown by their code, so that a pasted direction mark cannot
// turn the rest of the line around.
#pragma once

#include <QString>

QString ErrorLineText(const QString& error);
