// Why an expression gives no number, and how each front end says so.
#pragma once

#include <QString>

#include <exception>
#include <string>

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

// A character as a message names it: as it is, or as its code ("U+202F") when it cannot be seen: a space
// other than the ordinary one, a control or a format character.
QString NamedCharacter(const QString& character);

// The fault in the user's words: the engine's message, or a translated sentence for what the engine does not
// report itself.
QString Described(const TEvaluationFault& fault);

// Why "1,000" is refused, and how to write a thousand and a decimal instead.
QString AmbiguityDescribed(const QString& number);
