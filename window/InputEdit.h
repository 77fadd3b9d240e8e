// A single-line edit field whose selection stays visible when the focus moves elsewhere.
#pragma once

#include <QLineEdit>

class TInputEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};
