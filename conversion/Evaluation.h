// Every value of a conversion, the input and the units' definitions alike, is read the same way: the text
// normalised, built and computed by the engine, and the value's text read as a number. A text that gives
// no number says why; nothing counts as 0 in its place.
#pragma once

#include <QString>

#include <exception>

// Why an expression gives no number, in terms each front end words in its own language.
struct TEvaluationFault {
  enum class TKind {
    Unencodable,   // Detail: the character the code page cannot hold
    DoesNotBuild,  // Detail: the engine's message
    Fails,         // Detail: the engine's message, raised while the value was computed
    NotANumber,    // Detail: the value's text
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
  long double Value = 0;
  QString Text;  // normalised, with "." as the separator: the text a formula's placeholder takes
};

// The number the expression gives; EEvaluation when it gives none.
TNumber EvaluateNumber(const QString& expression);

// The fault in the user's words: the engine's message, or a Czech sentence for what the engine does not
// report itself.
QString Described(const TEvaluationFault& fault);
