// What all nodes share: the name tables, the default conversions between kinds, the engine's type
// records and the text of a double.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/ExpEval.h"
#include "engine/PowersOfTen.h"

const std::array<const char*, 6> ExprTypeNames = {"Object",  "String",     "Float",
                                                  "Integer", "Enumerated", "Boolean"};

const std::array<const char*, 19> OperatorNames = {
    "opNot",   "opExp", "opMult", "opDivide", "opDiv", "opMod", "opAnd", "opShl", "opShr", "opPlus",
    "opMinus", "opOr",  "opXor",  "opEq",     "opNEq", "opLT",  "opGT",  "opLTE", "opGTE"};

const std::array<const char*, 2> BooleanNames = {"FALSE", "TRUE"};

namespace {

[[noreturn]] void CannotRead(TExprType kind, const char* as) {
  throw EExpression(std::string("Cannot read ") + ExprTypeNames[kind] + " as " + as);
}

std::atomic<char> currentSeparator{'.'};

// The digits of a positive value, rounded to 15 significant digits, when that rounding reads back as the
// value itself, which is the common case and cheap to prove: the product with the power of ten that
// brings 15 digits before the point is then within 0.25 of the 15-digit integer, and dividing that
// integer by the same (exact) power gives the value again. A decimal of at most 15 digits that reads back
// lies nearer to the value than half a step of 15-digit rounding, so it is that rounding.
bool ReadBackDigits(double value, char (&digits)[17], int& count, int& exponent) {
  if (value < 1e-4 || value >= 1e15) return false;
  int magnitude = 0;  // about the power of ten of the first digit; an error of one only costs speed
  if (value >= 1) {
    while (magnitude < 14 && value >= ExactPowersOfTen[static_cast<std::size_t>(magnitude) + 1]) ++magnitude;
  } else {
    magnitude = -1;
    while (magnitude > -4 && value * ExactPowersOfTen[static_cast<std::size_t>(-magnitude)] < 1) --magnitude;
  }
  std::size_t scale = static_cast<std::size_t>(14 - magnitude);
  double scaled = value * ExactPowersOfTen[scale];
  if (scaled >= 1e15) scaled = value * ExactPowersOfTen[--scale];
  // Positive and within 0.25 of an integer, so adding 0.5 rounds it, without a call into the C library.
  auto candidate = static_cast<std::uint64_t>(scaled + 0.5);  // NOLINT(bugprone-incorrect-roundings)
  if (static_cast<double>(candidate) / ExactPowersOfTen[scale] != value) return false;
  int trailingZeros = 0;
  for (; candidate % 10 == 0; candidate /= 10) ++trailingZeros;
  const auto written = std::to_chars(digits, digits + sizeof digits, candidate);
  count = static_cast<int>(written.ptr - digits);
  exponent = count + trailingZeros - static_cast<int>(scale) - 1;
  return true;
}

// The digits of a positive finite value rounded exactly to 15 significant digits, without trailing zeros,
// and the decimal exponent of the first digit.
void SignificantDigits(double value, char (&digits)[17], int& count, int& exponent) {
  if (ReadBackDigits(value, digits, count, exponent)) return;
  char text[32];  // d.dddddddddddddde[+-]x
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  const char* mantissaEnd = std::find(text, written.ptr, 'e');
  count = 0;
  for (const char* p = text; p != mantissaEnd; ++p)
    if (*p != '.') digits[count++] = *p;
  const char* exponentText = mantissaEnd + 1;
  if (*exponentText == '+') ++exponentText;
  std::from_chars(exponentText, written.ptr, exponent);
  while (digits[count - 1] == '0') --count;
}

}  // namespace

const TTypeInfo& StringTypeInfo() {
  static const TTypeInfo info{TTypeKind::tkLString, "String", {}};
  return info;
}

const TTypeInfo& DoubleTypeInfo() {
  static const TTypeInfo info{TTypeKind::tkFloat, "Double", {}};
  return info;
}

const TTypeInfo& IntegerTypeInfo() {
  static const TTypeInfo info{TTypeKind::tkInteger, "Integer", {}};
  return info;
}

const TTypeInfo& BooleanTypeInfo() {
  static const TTypeInfo info{TTypeKind::tkEnumeration, "Boolean", {"False", "True"}};
  return info;
}

const std::string& EnumIdentifier(const TTypeInfo& type, std::int64_t ordinal) {
  if (ordinal < 0 || static_cast<std::uint64_t>(ordinal) >= type.EnumNames.size())
    throw EExpression("Value " + std::to_string(ordinal) + " out of range of " + type.Name);
  return type.EnumNames[static_cast<std::size_t>(ordinal)];
}

std::string ObjectClassName(const TObjectRef& object) {
  if (object.Instance == nullptr || object.Host == nullptr) throw EExpression("Object reference is nil");
  return object.Host->ClassName(object.Instance);
}

void IncompatibleTypes(TExprType first, TExprType second) {
  throw EExpression(std::string("Type ") + ExprTypeNames[first] + " is incompatible with type " +
                    ExprTypeNames[second]);
}

bool TExpression::ValidParameters() const {
  return true;
}

bool TExpression::CanReadAs(TExprType kind) const {
  const TExprType own = ExprType();
  if (own != ttObject && kind != ttObject) return own >= kind;
  return own == kind;
}

const TTypeInfo& TExpression::TypeInfo() const {
  switch (ExprType()) {
    case ttString:
      return StringTypeInfo();
    case ttFloat:
      return DoubleTypeInfo();
    case ttInteger:
      return IntegerTypeInfo();
    case ttBoolean:
      return BooleanTypeInfo();
    case ttObject:
    case ttEnumerated:
      break;
  }
  throw EExpression(std::string("Cannot provide TypeInfo for ") + ClassName());
}

std::string TExpression::AsString() const {
  const TExprType kind = ExprType();
  switch (kind) {
    case ttObject:
      return ObjectClassName(AsObject());
    case ttString:
      break;
    case ttFloat:
      return FloatText(AsFloat(), DecimalSeparator());
    case ttInteger:
      return std::to_string(AsInteger());
    case ttEnumerated: {
      const TTypeInfo& type = TypeInfo();
      return EnumIdentifier(type, AsInteger());
    }
    case ttBoolean:
      return BooleanNames[AsBoolean() ? 1 : 0];
  }
  CannotRead(kind, "String");
}

double TExpression::AsFloat() const {
  const TExprType kind = ExprType();
  if (kind == ttInteger || kind == ttEnumerated || kind == ttBoolean) return AsInteger();
  CannotRead(kind, "Float");
}

std::int32_t TExpression::AsInteger() const {
  const TExprType kind = ExprType();
  if (kind == ttBoolean) return AsBoolean() ? 1 : 0;
  CannotRead(kind, "Integer");
}

bool TExpression::AsBoolean() const {
  CannotRead(ExprType(), "boolean");
}

TObjectRef TExpression::AsObject() const {
  CannotRead(ExprType(), "object");
}

std::string TExpression::TypeName() const {
  return TypeInfo().Name;
}

char DecimalSeparator() {
  return currentSeparator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char separator) {
  currentSeparator.store(separator, std::memory_order_relaxed);
}

std::string FloatText(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  int count = 0;
  int exponent = 0;
  char digits[17];
  SignificantDigits(std::fabs(value), digits, count, exponent);
  const int e = exponent + 1;  // the value is 0.d1d2... times ten to the e

  // At most 21 characters: a sign, "0.", three zeros and 15 digits, or the scientific form.
  char text[32];
  char* end = text;
  const auto append = [&end](const char* from, int length) { end = std::copy_n(from, length, end); };
  const auto zeros = [&end](int length) { end = std::fill_n(end, length, '0'); };
  if (value < 0) *end++ = '-';
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      *end++ = '0';
      *end++ = decimalSeparator;
      zeros(-e);
      append(digits, count);
    } else if (count <= e) {
      append(digits, count);
      zeros(e - count);
    } else {
      append(digits, e);
      *end++ = decimalSeparator;
      append(digits + e, count - e);
    }
  } else {
    *end++ = digits[0];
    if (count > 1) {
      *end++ = decimalSeparator;
      append(digits + 1, count - 1);
    }
    *end++ = 'E';
    end = std::to_chars(end, text + sizeof text, e - 1).ptr;
  }
  return std::string(text, end);
}
