#include "conversion/Converter.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "conversion/CodePage.h"
#include "conversion/NumberFormat.h"
#include "engine/ExpEval.h"

namespace {

constexpr QChar Point = u'.';

// The text of an expression's value as a number text: the form in which every value of a run is read.
QString NumberText(const QString& expression) {
  return NormalizeNumber(EvaluateText(NormalizeNumber(expression, Point)), Point);
}

std::optional<long double> NumberOf(const QString& expression) {
  return ReadNumber(NumberText(expression));
}

long double Checked(long double result) {
  if (std::isinf(result)) throw EOverflow();
  return result;
}

long double Multiply(long double a, long double b) {
  return Checked(a * b);
}

long double Divide(long double dividend, long double divisor) {
  if (divisor == 0) {
    if (dividend == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  return Checked(dividend / divisor);
}

const TDataRec* UnitAt(const TGroups& groups, int category, int index) {
  if (category < 0 || category >= groups.size()) return nullptr;
  const QList<TDataRec>& units = groups[category].Units;
  return index >= 0 && index < units.size() ? &units[index] : nullptr;
}

QString Formatted(long double result, const QString& precision, QChar separator) {
  if (precision.isEmpty() || precision == u"-" || precision == u" ") return FormatGeneral(result, separator);
  bool valid =
      std::all_of(precision.cbegin(), precision.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  const int decimals = valid ? precision.toInt(&valid) : -1;
  if (!valid || decimals > 12)
    throw EConvertError(
        ToCodePage(QStringLiteral("Format '%.%1f' invalid or incompatible with argument").arg(precision)));
  return FormatFixed(result, decimals, separator);
}

// The result of one run, or nothing when a value does not read as a number.
std::optional<long double> Converted(const TDataRec& in, const TDataRec& out, const QString& input) {
  const QString valueText = NumberText(input);
  const std::optional<long double> value = ReadNumber(valueText);
  if (!value) return std::nullopt;

  long double result = 0;
  long double inFactor = 1;
  QString baseText;  // the input value in the base unit, for the output formula
  const qsizetype inBar = in.Value.indexOf(u'|');
  if (inBar >= 0) {
    baseText = NumberText(Substituted(in.Value.first(inBar), valueText));
    const auto base = ReadNumber(baseText);
    if (!base) return std::nullopt;
    result = *base;
  } else {
    const auto factor = NumberOf(in.Value);
    if (!factor) return std::nullopt;
    inFactor = *factor;
    baseText = FormatGeneral(Multiply(*value, inFactor), Point, 1);
  }

  const qsizetype outBar = out.Value.indexOf(u'|');
  if (outBar >= 0) {
    const auto converted = NumberOf(Substituted(out.Value.sliced(outBar + 1), baseText));
    if (!converted) return std::nullopt;
    return *converted;
  }
  const auto outFactor = NumberOf(out.Value);
  if (!outFactor) return std::nullopt;
  if (inBar >= 0) return Divide(result, *outFactor);
  return Divide(Multiply(*value, inFactor), *outFactor);
}

}  // namespace

QString Substituted(QString formula, const QString& value) {
  for (qsizetype i = 0; i < formula.size(); ++i)
    if (formula[i] == u'X' || formula[i] == u'x') return formula.replace(i, 1, value);
  return formula;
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
    if (c < u'0' || c > u'9') allDigits = false;
  }
  if (allDigits) result += u".0";
  return result;
}

QString EvaluateText(const QString& text) {
  IValueRef value;
  try {
    value = CreateExpression(ToCodePage(text));
  } catch (const std::exception&) {
    return {};
  }
  return FromCodePage(value->AsString());
}

TConversion RunConversion(const TGroups& groups, int category, int inIndex, int outIndex,
                          const QString& input, const QString& precision, QChar decimalSeparator) {
  TConversion run;
  const TDataRec* in = UnitAt(groups, category, inIndex);
  const TDataRec* out = UnitAt(groups, category, outIndex);
  run.InLabel = in ? in->Name : QStringLiteral(" ");
  run.OutLabel = out ? out->Name : QStringLiteral(" ");
  if (input.isEmpty() || !in || !out) return run;
  try {
    if (const auto result = Converted(*in, *out, input))
      run.Output = Formatted(*result, precision, decimalSeparator);
  } catch (const std::exception& error) {
    // Engine messages are texts of the code page like all its texts.
    run.Error = FromCodePage(error.what());
  }
  return run;
}
