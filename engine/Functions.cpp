#include "engine/Functions.h"

#include <span>
#include <string_view>
#include <utility>

#include "engine/Chars.h"
#include "engine/NodeAllocator.h"
#include "engine/NodeBlock.h"

constexpr std::array<const char*, 1> ConditionalNames = {"IF"};
constexpr std::array<const char*, 6> TypeCastNames = {"OBJECT",  "STRING",     "FLOAT",
                                                      "INTEGER", "ENUMERATED", "BOOLEAN"};
constexpr std::array<const char*, 14> MathNames = {"TRUNC", "ROUND", "ABS", "ARCTAN", "COS", "EXP",  "FRAC",
                                                   "INT",   "LN",    "PI",  "SIN",    "SQR", "SQRT", "POWER"};
constexpr std::array<const char*, 5> StringNames = {"UPPER", "LOWER", "COPY", "POS", "LENGTH"};

void TParameterList::Add(IValueRef value) {
  const auto index = static_cast<std::size_t>(Size);
  if (index < Near.size())
    Near[index] = std::move(value);
  else
    Far.push_back(std::move(value));
  ++Size;
}

const IValueRef& TParameterList::Get(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  const auto position = static_cast<std::size_t>(index);
  return position < Near.size() ? Near[position] : Far[position - Near.size()];
}

int TParameterList::Count() const {
  return Size;
}

void* TParameterList::operator new(std::size_t bytes) {
  return TakeNodeBlock(bytes);
}

void TParameterList::operator delete(void* list, std::size_t bytes) noexcept {
  GiveNodeBlock(list, bytes);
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

enum class TFunctionKind : std::uint8_t { None, Conditional, TypeCast, Math, String };

struct TFunctionEntry {
  std::string_view Name;
  TFunctionKind Kind = TFunctionKind::None;
  std::uint8_t Position = 0;
};

// The names of all tables by open addressing, built at compile time: a call hashes its name once and
// compares it with about one entry instead of with every name in turn.
class TFunctionIndex {
 public:
  constexpr TFunctionIndex() {
    // A name in two tables stays with the first, as when the tables were searched one after another.
    Insert(ConditionalNames, TFunctionKind::Conditional);
    Insert(TypeCastNames, TFunctionKind::TypeCast);
    Insert(MathNames, TFunctionKind::Math);
    Insert(StringNames, TFunctionKind::String);
  }

  // The entry named exactly name, or one of kind None.
  constexpr const TFunctionEntry& Find(std::string_view name) const { return Slots[SlotOf(name)]; }

 private:
  // At most half full, so a search always ends at a free slot, mostly the first one it looks at.
  static constexpr std::size_t Size = 64;
  static_assert(ConditionalNames.size() + TypeCastNames.size() + MathNames.size() + StringNames.size() <=
                Size / 2);

  // The factors give each of today's names a slot of its own.
  static constexpr std::size_t Home(std::string_view name) {
    if (name.empty()) return 0;
    const auto first = static_cast<unsigned char>(name.front());
    const auto last = static_cast<unsigned char>(name.back());
    return (name.size() * 7 + first * 37u + last) % Size;
  }

  // The slot that holds name, or else the free slot where it belongs.
  constexpr std::size_t SlotOf(std::string_view name) const {
    std::size_t slot = Home(name);
    while (Slots[slot].Kind != TFunctionKind::None && !SameShortText(Slots[slot].Name, name))
      slot = (slot + 1) % Size;
    return slot;
  }

  constexpr void Insert(std::span<const char* const> names, TFunctionKind kind) {
    for (std::size_t position = 0; position < names.size(); ++position) {
      TFunctionEntry& entry = Slots[SlotOf(names[position])];
      if (entry.Kind == TFunctionKind::None)
        entry = {names[position], kind, static_cast<std::uint8_t>(position)};
    }
  }

  std::array<TFunctionEntry, Size> Slots{};
};

constexpr TFunctionIndex BuiltInFunctions;

}  // namespace

// The checks that may refuse a call run before a node exists, so a refused list stays the caller's;
// the maker moves the list only once the memory is there.
template <class TMaker>
IValueRef MakeFunction(std::string_view upperName, TParameterListPtr& params, const TMaker& make) {
  const TFunctionEntry& entry = BuiltInFunctions.Find(upperName);
  switch (entry.Kind) {
    case TFunctionKind::Conditional: {
      const TExprType resultType = TConditional::ResultTypeOf(params.get());
      return make.template operator()<TConditional>(std::move(params), resultType);
    }
    case TFunctionKind::TypeCast: {
      const auto targetType = static_cast<TExprType>(entry.Position);
      const TExprType sourceType = TTypeCast::CheckedSourceType(params.get(), targetType);
      return make.template operator()<TTypeCast>(std::move(params), sourceType, targetType);
    }
    case TFunctionKind::Math:
      return make.template operator()<TMathExpression>(std::move(params),
                                                       static_cast<TMathFunction>(entry.Position));
    case TFunctionKind::String:
      return make.template operator()<TStringExpression>(std::move(params),
                                                         static_cast<TStringFunction>(entry.Position));
    case TFunctionKind::None:
      break;
  }
  return nullptr;
}

IValueRef CreateFunction(const std::string& upperName, TParameterListPtr& params) {
  return MakeFunction(upperName, params, []<class T>(auto&&... args) -> IValueRef {
    return MakeNode<T>(std::forward<decltype(args)>(args)...);
  });
}

IValueRef CreateFunction(std::string_view upperName, TParameterListPtr& params, TNodeBlock& block) {
  return MakeFunction(upperName, params, [&block]<class T>(auto&&... args) {
    return block.Make<T>(std::forward<decltype(args)>(args)...);
  });
}
