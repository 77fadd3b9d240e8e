// The box of the result's decimals: "-" for the general format, then 0 to 12 decimals.
#pragma once

#include <QComboBox>
#include <optional>

// Each item holds its number of decimals, so that the format is read from the item, never from its text.
void FillDecimalsBox(QComboBox& box);
// The decimals the box chooses: none for "-" and for no item at all (the general format).
std::optional<int> ChosenDecimals(const QComboBox& box);
