#include "numbers/Evaluation.h"

#include <QCoreApplication>

#include <cmath>

#include "catalogue/CodePage.h"
#include "engine/Chars.h"
#include "engine/CheckedArithmetic.h"
#include "engine/ExpEval.h"
#include "numbers/ExactExpression.h"
#include "numbers/ExactNumber.h"
#include "numbers/ExpressionText.h"
#include "numbers/NumberFormat.h"

namespace {

using TKind = TEvaluationFault::TKind;

// The first character of the text that the code page cannot hold.
QString FirstUnencodable(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QString character = text.sliced(i, length);
    if (!ToCodePageExactly(character)) return character;
    i += length - 1;
  }
  return {};
}

constexpr QChar Point = u'.';

TNumber Evaluate(const QString& expression) {
  // Normalising would make an empty text the number ".0"; empty, it is an expression that lacks its factor.
  const QString normalised = expression.trimmed().isEmpty() ? QString() : NormalizeNumber(expression, Point);
  const QByteArray bytes = Encoded(normalised);
  // The engine reads numbers of a few dozen digits at most; a longer one it is given as near as a double
  // holds it, and the exact reading takes it whole. A number written beyond the range of a double is
  // refused as such.
  const QString engineText = WithEngineLiterals(normalised, true);
  const IValueRef value = Built(engineText == normalised ? bytes : Encoded(engineText), normalised);
  if (std::optional<mpq_class> exact = ExactValue(bytes.toStdString()))
    return {Approximated(*exact), std::move(exact)};
  try {
    return {EngineValue(*value, normalised), std::nullopt};
  } catch (const TWrapped&) {
    return {ReadAsFloats(engineText), std::nullopt};
  }
}

}  // namespace

QByteArray Encoded(const QString& normalised) {
  const std::optional<QByteArray> bytes = ToCodePageExactly(normalised);
  if (!bytes) throw EEvaluation({TKind::Unencodable, normalised, FirstUnencodable(normalised)});
  return *bytes;
}

// Most texts that do not build are ones the user is still typing, a keystroke at a time: the engine
// reports those without an exception of its own.
IValueRef Built(const QByteArray& bytes, const QString& normalised, const TIdentifierFunction& resolver) {
  std::string fault;
  IValueRef root = TryCreateExpression(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), resolver, &fault);
  if (!root) throw EEvaluation({TKind::DoesNotBuild, normalised, FromCodePage(fault)});
  return root;
}

long double EngineValue(const IValue& value, const QString& normalised) {
  QString text;
  std::optional<long double> number;
  const std::uint64_t wraps = IntegerWraps();
  try {
    switch (value.ExprType()) {
      case ttFloat:
        if (const double read = value.AsFloat(); std::isfinite(read)) number = read;
        break;
      case ttInteger:
        number = value.AsInteger();
        break;
      default:
        break;
    }
    if (!number) text = FromCodePage(value.AsString());
  } catch (const std::exception& error) {
    // An error that follows a wrapped integer, such as a square root of a negative number, is not the
    // expression's own.
    if (IntegerWraps() != wraps) throw TWrapped();
    throw EEvaluation({TKind::Fails, normalised, FromCodePage(error.what())});
  }
  if (IntegerWraps() != wraps) throw TWrapped();
  if (number) return *number;
  // A text of blanks alone is no number, though normalising would make it one.
  const std::optional<long double> read =
      text.trimmed().isEmpty() ? std::nullopt : ReadNumber(NormalizeNumber(text, u'.'));
  if (!read) throw EEvaluation({TKind::NotANumber, normalised, text});
  return *read;
}

long double ReadAsFloats(const QString& normalised, const TIdentifierFunction& resolver) {
  const QString floats = WithFloatLiterals(normalised);
  try {
    const IValueRef value = Built(Encoded(floats), floats, resolver);
    return EngineValue(*value, floats);
  } catch (const EEvaluation&) {
  } catch (const TWrapped&) {
  }
  throw EEvaluation({TKind::Fails, normalised, FromCodePage(EIntOverflow().what())});
}

QString NormalizeNumber(const QString& text, QChar separator) {
  QString result;
  result.reserve(text.size() + 2);
  bool allDigits = true;
  for (const QChar c : text) {
    if (c == u' ') continue;
    if (c == u'.' || c == u',')
      result += separator;
    else
      result += c;
    if (!IsDigit(AsciiOnly(c.unicode()))) allDigits = false;
  }
  if (allDigits) result += u".0";
  return result;
}

TNumber EvaluateNumber(const QString& expression) {
  return Evaluate(expression);
}

TNumber Product(const TNumber& left, const TNumber& right) {
  if (left.Exact && right.Exact) {
    mpq_class product = *left.Exact * *right.Exact;
    return {Approximated(product), std::move(product)};
  }
  return {CheckedProduct(left.Value, right.Value), std::nullopt};
}

TNumber Quotient(const TNumber& left, const TNumber& right) {
  if (left.Exact && right.Exact && *right.Exact != 0) {
    mpq_class quotient = *left.Exact / *right.Exact;
    return {Approximated(quotient), std::move(quotient)};
  }
  return {CheckedQuotient(left.Value, right.Value), std::nullopt};
}
