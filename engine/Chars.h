// The character classes of the engine's texts. They are fixed ASCII sets: the bytes 128 to 255 of the
// code page belong to none of them, and letter case changes only a to z and A to Z, so accented letters
// stay as they are.
#pragma once

#include <string>
#include <string_view>

// A UTF-16 code unit as the classes below see it: every unit beyond ASCII belongs to none of them.
inline char AsciiOnly(char16_t c) {
  return c < 128 ? static_cast<char>(c) : '\0';
}

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit in either letter case, -1 for any other character.
inline int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

inline bool IsHexDigit(char c) {
  return HexDigitValue(c) >= 0;
}

inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

inline bool IsIdentifierChar(char c) {
  return IsLetter(c) || IsDigit(c);
}

// Codes 1 to 32: the space and every control character.
inline bool IsBlank(char c) {
  return c >= 1 && c <= 32;
}

inline char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiUpper(std::string text) {
  for (char& c : text) c = AsciiUpper(c);
  return text;
}

inline std::string AsciiLower(std::string text) {
  for (char& c : text) c = AsciiLower(c);
  return text;
}

// Whether two texts are equal, compared in line: for names of a few letters, as the operator words and the
// built-in functions have, a call of memcmp costs more than the comparison.
constexpr bool SameShortText(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i)
    if (first[i] != second[i]) return false;
  return true;
}
