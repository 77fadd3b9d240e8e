// Every value of a conversion, the input and the units' definitions alike, is read the same way: the text
// normalised and built by the engine, and its value read exactly where every part of it is rational, else
// as the engine computes it. A text that gives no number says why; nothing counts as 0 in its place.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <gmpxx.h>

#include "numbers/EvaluationFault.h"

#include <optional>

#include "engine/ExpEval.h"

struct TNumber {
  long double Value = 0;           // extended precision, also when the value is exact
  std::optional<mpq_class> Exact;  // the value itself, when it and every number it came from are rational
};

// "." and "," become the separator, blanks go, and a text of digits alone gets ".0".
QString NormalizeNumber(const QString& text, QChar separator);

// The number the expression gives; EEvaluation when it gives none.
TNumber EvaluateNumber(const QString& expression);

// The arithmetic of a conversion: exact when both numbers are, else in extended precision with the
// engine's faults (a division by zero, an overflow).
TNumber Product(const TNumber& left, const TNumber& right);
TNumber Quotient(const TNumber& left, const TNumber& right);

// The steps by which a text becomes the engine's number, for a text read once and a formula built once
// and read for many values (UnitDefinition.h).

// The engine's text of a normalised expression; EEvaluation (Unencodable) when the code page cannot hold it.
QByteArray Encoded(const QString& normalised);

// The engine's tree of the text; EEvaluation (DoesNotBuild) when it does not build.
IValueRef Built(const QByteArray& bytes, const QString& normalised, const TIdentifierFunction& resolver = {});

// An Integer operation of the read wrapped: its true value is not the one read.
struct TWrapped {};

// The value as the engine computes it: floats and integers as they are, any other kind through its text,
// which must read as a number. EEvaluation (Fails, NotANumber) when it gives none, TWrapped when an
// Integer operation wrapped on the way.
long double EngineValue(const IValue& value, const QString& normalised);

// The true value of an expression whose Integer arithmetic wrapped: the same expression with its integers
// written as floats, when the engine can compute that; else EEvaluation (Fails, an integer overflow).
long double ReadAsFloats(const QString& normalised, const TIdentifierFunction& resolver = {});
