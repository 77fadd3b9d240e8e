// The engine's messages in the user's language, for every front end that shows them.
#pragma once

#include <QString>
#include <QStringList>

// The error with the engine's message that ends it, after the sentence that says where it came from,
// in the user's language (the "EngineMessage" texts); an error that ends in no known message as it is.
// `sources` are the texts the error may come from (the input, the units' definitions): an operator is given
// as it is written, and a name the engine names in capitals as it was written there.
QString EngineMessageText(const QString& error, const QStringList& sources = {});
