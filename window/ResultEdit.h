// The output field: read-only, its number maybe grouped by thin spaces for reading. What is copied from it
// is the number without them, as a spreadsheet or another program reads it, and as the input reads back.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class TResultEdit : public QLineEdit {
  Q_OBJECT

 public:
  using QLineEdit::QLineEdit;

  // Copies the selection without the grouping spaces.
  void Copy() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CopyTo(QClipboard::Mode mode) const;
  // Selecting text on X11 puts it into the primary selection, which a middle click pastes: the plain number.
  void KeepSelectionPlain() const;
};
