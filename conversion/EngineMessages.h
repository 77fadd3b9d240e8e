// The engine's messages in the user's language, for every front end that shows them.
#pragma once

#include <QString>

// The error with the engine's message that ends it, after the sentence that says where it came from,
// in the user's language (the "EngineMessage" texts); an error that ends in no known message as it is.
QString EngineMessageText(const QString& error);
