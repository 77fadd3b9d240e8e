// Why a text gives no number, in the tool's words.
#pragma once

#include "numbers/Evaluation.h"

#include <QString>

// A text as a message quotes it: its first 80 characters when longer, control characters escaped.
QString Excerpt(const QString& text);

// "\"1+\" does not build: Unexpected end of factor" and the like.
QString FaultText(const TEvaluationFault& fault);
