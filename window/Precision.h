// The choices of a result's decimals, as the decimals box offers them and the saved state keeps them: item 0
// is the general format ("-"), the next ones 0 to 12 decimals, and -1 is no item chosen.
#pragma once

#include <optional>

inline constexpr int PrecisionItems = 14;

// The decimals of an item: none for the general format and for no item at all.
constexpr std::optional<int> DecimalsOfItem(int item) {
  if (item <= 0 || item >= PrecisionItems) return std::nullopt;
  return item - 1;
}

// An item the box has, or no item.
constexpr bool IsPrecisionItem(int item) {
  return item >= -1 && item < PrecisionItems;
}
