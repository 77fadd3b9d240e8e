// How operators are written and how tightly they bind: one rule for the parser and for every other reader
// of expression texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Chars.h"
#include "engine/ExpEval.h"

// Written forms of the operators, in the order of TOperator.
inline constexpr std::array<std::string_view, 19> OperatorTexts = {
    "NOT", "^",  "*",   "/", "DIV", "MOD", "AND", "SHL", "SHR", "+",
    "-",   "OR", "XOR", "=", "<>",  "<",   ">",   "<=",  ">="};

// How tightly each operator binds two operands: relation 1, sum 2, product 3, power 4; NOT binds none.
inline constexpr std::uint8_t RelationLevel = 1;
inline constexpr std::array<std::uint8_t, 19> BinaryLevels = {0, 4, 3, 3, 3, 3, 3, 3, 3, 2,
                                                              2, 2, 2, 1, 1, 1, 1, 1, 1};

// An operator written at the start of a text and the characters it takes; none when Length is 0.
struct TOperatorAt {
  TOperator Operator = opNot;
  std::size_t Length = 0;
};

// A symbol, or a word of two or three identifier characters in any letter case that begins an operator
// word (AN is AND, SH is SHL); four identifier characters or more make an identifier (ANDY, ORDER).
inline TOperatorAt OperatorAt(std::string_view text) {
  const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  const char c = at(0);
  switch (c) {
    case '*':
      return {opMult, 1};
    case '/':
      return {opDivide, 1};
    case '+':
      return {opPlus, 1};
    case '-':
      return {opMinus, 1};
    case '^':
      return {opExp, 1};
    case '=':
      return {opEq, 1};
    case '<':
      if (at(1) == '=') return {opLTE, 2};
      if (at(1) == '>') return {opNEq, 2};
      return {opLT, 1};
    case '>':
      if (at(1) == '=') return {opGTE, 2};
      return {opGT, 1};
    default:
      break;
  }
  const char first = AsciiUpper(c);
  if (first != 'A' && first != 'D' && first != 'M' && first != 'N' && first != 'O' && first != 'S' &&
      first != 'X')
    return {};
  char word[4];
  std::size_t length = 0;
  while (length < sizeof word && IsIdentifierChar(at(length))) {
    word[length] = AsciiUpper(text[length]);
    ++length;
  }
  if (length < 2 || length > 3) return {};
  // The words in the order they are tried; a two-letter word matches the first one it begins.
  constexpr std::array<TOperator, 8> words = {opNot, opDiv, opMod, opAnd, opShl, opShr, opOr, opXor};
  for (const TOperator op : words)
    if (SameShortText(OperatorTexts[op].substr(0, length), std::string_view(word, length)))
      return {op, length};
  return {};
}
