// The drop-down list of expression pieces; typing opens the list instead of choosing blindly.
#pragma once

#include <QComboBox>

class TExpressionPicker : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};
