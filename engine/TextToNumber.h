// Texts read as numbers by the FLOAT and INTEGER typecasts. Independent of the user's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Leading spaces, an optional sign, digits with an optional "." and fraction, an optional exponent;
// nothing after. Empty when the text is no such number or its value lies beyond the range of a double;
// a value too small for a double becomes 0.
std::optional<double> TextToFloat(std::string_view text);

// Leading spaces, an optional sign, then decimal digits (within the signed 32-bit range) or hexadecimal
// digits after "$", "x", "X", "0x" or "0X" (up to 32 bits, wrapping to negative values); nothing after.
std::optional<std::int32_t> TextToInteger(std::string_view text);
