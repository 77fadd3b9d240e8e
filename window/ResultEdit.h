// The output field: read-only, its number maybe grouped by thin spaces for reading. What is copied from it
// is the number without them, as a spreadsheet or another program reads it.
#pragma once

#include <QLineEdit>

class TResultEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Copies the selection without the grouping spaces.
  void Copy() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};
