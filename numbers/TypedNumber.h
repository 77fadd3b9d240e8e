// The number a user types, read by one rule in the window and in velmora-cli: the group separators that
// the program itself writes read as grouping, and a comma that may group as well as separate decimals is
// refused rather than guessed.
#pragma once

#include <QChar>
#include <QString>

#include "numbers/Evaluation.h"

// The typed text with every space, the no-break ones that group thousands included, as an ordinary blank,
// which reading drops. Where the decimal separator is a point, a number such as "1,000", whose comma
// would group its thousands as often as it separates its decimals, is EEvaluation (Ambiguous).
QString WithoutGrouping(const QString& typed, QChar decimalSeparator);

// The number the user typed, read as every unit's definition is once the grouping is gone.
TNumber EvaluateInput(const QString& typed, QChar decimalSeparator);
