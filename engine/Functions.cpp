#include "Functions.h"

#include <optional>
#include <utility>

const std::array<const char*, 1> ConditionalNames = {"IF"};
const std::array<const char*, 6> TypeCastNames = {"OBJECT",  "STRING",     "FLOAT",
                                                  "INTEGER", "ENUMERATED", "BOOLEAN"};
const std::array<const char*, 14> MathNames = {"TRUNC", "ROUND", "ABS", "ARCTAN", "COS", "EXP",  "FRAC",
                                               "INT",   "LN",    "PI",  "SIN",    "SQR", "SQRT", "POWER"};
const std::array<const char*, 5> StringNames = {"UPPER", "LOWER", "COPY", "POS", "LENGTH"};

void TParameterList::Add(IValueRef value) {
  Items.push_back(std::move(value));
}

const IValueRef& TParameterList::Get(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return Items[static_cast<std::size_t>(index)];
}

int TParameterList::Count() const {
  return static_cast<int>(Items.size());
}

TFunction::TFunction(TParameterListPtr params) : Parameters(std::move(params)) {}

const IValueRef& TFunction::Param(int index) const {
  if (!Parameters) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return Parameters->Get(index);
}

int TFunction::ParamCount() const {
  return Parameters ? Parameters->Count() : 0;
}

namespace {

template <std::size_t N>
std::optional<std::uint8_t> Position(const std::array<const char*, N>& table, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == table[i]) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace

// The checks that may refuse a call run before a node exists, so a refused list stays the caller's;
// make_shared moves the list only once the memory is there.
IValueRef CreateFunction(const std::string& upperName, TParameterListPtr& params) {
  if (Position(ConditionalNames, upperName)) {
    const TExprType resultType = TConditional::ResultTypeOf(params.get());
    return std::make_shared<TConditional>(std::move(params), resultType);
  }
  if (const auto target = Position(TypeCastNames, upperName)) {
    const auto targetType = static_cast<TExprType>(*target);
    const TExprType sourceType = TTypeCast::CheckedSourceType(params.get(), targetType);
    return std::make_shared<TTypeCast>(std::move(params), sourceType, targetType);
  }
  if (const auto operation = Position(MathNames, upperName)) {
    return std::make_shared<TMathExpression>(std::move(params), static_cast<TMathFunction>(*operation));
  }
  if (const auto operation = Position(StringNames, upperName)) {
    return std::make_shared<TStringExpression>(std::move(params), static_cast<TStringFunction>(*operation));
  }
  return nullptr;
}
