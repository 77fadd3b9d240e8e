// Every value of a conversion, the input and the units' definitions alike, is read the same way: the text
// normalised and built by the engine, and its value read exactly where every part of it is rational, else
// as the engine computes it. A text that gives no number says why; nothing counts as 0 in its place.
#pragma once

#include <QChar>
#include <QString>

#include <gmpxx.h>

#include <exception>
#include <optional>

#include "engine/ExpEval.h"

// Why an expression gives no number, in terms each front end words in its own language.
struct TEvaluationFault {
  enum class TKind {
    Unencodable,   // Detail: the character the code page cannot hold
    DoesNotBuild,  // Detail: the engine's message
    Fails,         // Detail: the engine's message, raised while the value was computed
    NotANumber,    // Detail: the value's text
    Ambiguous,     // Detail: a number whose comma may group thousands or separate decimals ("1,000")
    OutOfRange,    // Detail: a number literal beyond the range of a double
  };
  TKind Kind;
  QString Expression;  // the normalised text that was evaluated
  QString Detail;
};

class EEvaluation : public std::exception {
 public:
  explicit EEvaluation(TEvaluationFault fault);
  const char* what() const noexcept override;
  const TEvaluationFault Fault;

 private:
  std::string FMessage;
};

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

// A character as a message names it: as it is, or as its code ("U+202F") when it cannot be seen: a space
// other than the ordinary one, a control or a format character.
QString NamedCharacter(const QString& character);

// The fault in the user's words: the engine's message, or a translated sentence for what the engine does not
// report itself.
QString Described(const TEvaluationFault& fault);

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
