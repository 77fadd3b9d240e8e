// Builds whatever text the fuzzer gives and reads the result every way there is. Errors are expected;
// a crash, a leak or undefined behaviour is a finding.
#include "engine/ExpEval.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

template <typename Read>
void Attempt(Read read) {
  try {
    read();
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  text = text.substr(0, text.find('\0'));  // the engine reads up to the first zero, as a C string would end

  IValueRef root;
  std::string raised;
  try {
    root = CreateExpression(text);
  } catch (const std::exception& error) {
    raised = error.what();
  }
  // Both entry points refuse the same texts, with the same message.
  std::string fault;
  const IValueRef tried = TryCreateExpression(text, {}, &fault);
  if (!tried != !root || (!root && fault != raised)) std::abort();
  if (!root) return 0;
  Attempt([&] { root->ExprType(); });
  Attempt([&] { root->ValidParameters(); });
  Attempt([&] { root->AsString(); });
  Attempt([&] { root->AsFloat(); });
  Attempt([&] { root->AsInteger(); });
  Attempt([&] { root->AsBoolean(); });
  Attempt([&] { root->AsObject(); });
  Attempt([&] { root->TypeName(); });
  for (const TExprType kind : {ttObject, ttString, ttFloat, ttInteger, ttEnumerated, ttBoolean})
    Attempt([&] { root->CanReadAs(kind); });
  return 0;
}
