// The text of the window's error line: the engine's messages in the user's language (EngineMessages), and
// characters that would steer or hide the text shown by
// their code, so that a pasted direction mark cannot turn the rest of the line around. Operators are
// written as the user writes them ("=", not the engine's "opEq").
#pragma once

#include <QString>
#include <QStringList>

// `sources` are the texts the error may come from (the input, the units' definitions): a name the engine
// names in capitals is given as it was written there.
QString ErrorLineText(const QString& error, const QStringList& sources = {});
