/*
 * Evaluates the string functions named by Operation on the node's parameters. ValidParameters
 * fixes the count and kinds of parameters for each operation, and ExprType says whether the result
 * is read through AsString or AsInteger. Any reading or operation that these switches do not
 * handle falls to the TExpression defaults, which convert from ExprType or throw.
 */
#include <algorithm>

#include "engine/Chars.h"
#include "engine/Functions.h"

TStringExpression::TStringExpression(TParameterListPtr params, TStringFunction operation)
    : TFunction(std::move(params)), Operation(operation) {}

bool TStringExpression::ValidParameters() const {
  switch (Operation) {
    case sfCopy:
      // The text may be of any kind readable as a string, but the start and count must have
      // integer type itself, not merely be readable as one.
      return ParamCount() == 3 && Param(0)->CanReadAs(ttString) && Param(1)->ExprType() == ttInteger &&
             Param(2)->ExprType() == ttInteger;
    case sfPos:
      return ParamCount() == 2 && Param(0)->CanReadAs(ttString) && Param(1)->CanReadAs(ttString);
    default:
      return ParamCount() == 1 && Param(0)->CanReadAs(ttString);
  }
}

TExprType TStringExpression::ExprType() const {
  return Operation == sfPos || Operation == sfLength ? ttInteger : ttString;
}

std::string TStringExpression::AsString() const {
  switch (Operation) {
    case sfUpper:
      return AsciiUpper(Param(0)->AsString());
    case sfLower:
      return AsciiLower(Param(0)->AsString());
    case sfCopy:
      return Copy();
    default:
      return TExpression::AsString();
  }
}

std::int32_t TStringExpression::AsInteger() const {
  switch (Operation) {
    case sfPos: {
      const std::string needle = Param(0)->AsString();
      const std::string haystack = Param(1)->AsString();
      // POS gives a 1-based position and 0 when not found; an empty needle also gives 0. POS('b',
      // 'abc') finds index 1 and returns 2.
      const std::size_t found = needle.empty() ? std::string::npos : haystack.find(needle);
      return found == std::string::npos ? 0 : static_cast<std::int32_t>(found + 1);
    }
    case sfLength:
      return static_cast<std::int32_t>(Param(0)->AsString().size());
    default:
      return TExpression::AsInteger();
  }
}

// COPY(S, I, N): a start before the first character counts as the first, without shortening N.
std::string TStringExpression::Copy() const {
  const std::string text = Param(0)->AsString();
  const std::int32_t start = std::max(Param(1)->AsInteger(), 1);
  const std::int32_t count = Param(2)->AsInteger();
  // With 'abc': COPY(S, 0, 2) starts at 1 and gives 'ab'; a start of 4 gives ''; COPY(S, 3, 5)
  // gives 'c', because substr stops at the end; a negative count gives ''.
  if (count < 0 || static_cast<std::size_t>(start) > text.size()) return {};
  return text.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count));
}
