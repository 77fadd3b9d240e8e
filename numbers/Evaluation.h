// Every value of a conversion, the input and the units' definitions alike, is read the same way: the text
// normalised and built by the engine, and its value read exactly where every part of it is rational, else
// as the engine computes it. A text that gives no number says why; nothing counts as 0 in its place.
#pragma once

#include <QChar>
#include <QString>

#include <gmpxx.h>

#include "numbers/EvaluationFault.h"

#include <optional>

struct TNumber {
  long double Value = 0;           // extended precision, also when the value is exact
  std::optional<mpq_class> Exact;  // the value itself, when it and every number it came from are rational
};

// "." and "," become the separator, blanks go, and a text of digits alone gets ".0".
QString NormalizeNumber(const QString& text, QChar separator);

// The number the expression gives; EEvaluation when it gives none.
TNumber EvaluateNumber(const QString& expression);
// The same for an expression that the engine reads with a number written as it can, and that
// `exactExpression` writes exactly; with no exact expression the number is the engine's.
TNumber EvaluateNumber(const QString& expression, const std::optional<QString>& exactExpression);

// The arithmetic of a conversion: exact when both numbers are, else in extended precision with the
// engine's faults (a division by zero, an overflow).
TNumber Product(const TNumber& left, const TNumber& right);
TNumber Quotient(const TNumber& left, const TNumber& right);
