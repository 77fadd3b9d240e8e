#include "window/DecimalsBox.h"

#include "window/Precision.h"

void FillDecimalsBox(QComboBox& box) {
  box.addItem(QStringLiteral("-"));
  for (int item = 1; item < PrecisionItems; ++item) box.addItem(QString::number(*DecimalsOfItem(item)));
}
