// The box of the result's decimals: "-" for the general format, then 0 to 12 decimals.
#pragma once

#include <QComboBox>

// The items stand in the order of the precision's items, so that the format is read from the item's place,
// never from its text.
void FillDecimalsBox(QComboBox& box);
