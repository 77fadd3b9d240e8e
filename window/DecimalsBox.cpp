#include "window/DecimalsBox.h"

void FillDecimalsBox(QComboBox& box) {
  box.addItem(QStringLiteral("-"));
  for (int decimals = 0; decimals <= 12; ++decimals) box.addItem(QString::number(decimals), decimals);
}

std::optional<int> ChosenDecimals(const QComboBox& box) {
  const QVariant decimals = box.currentData();
  if (!decimals.isValid()) return std::nullopt;
  return decimals.toInt();
}
