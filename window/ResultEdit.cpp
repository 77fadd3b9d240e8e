#include "window/ResultEdit.h"

#include "window/EditMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

void TResultEdit::Copy() const {
  CopyTo(QClipboard::Clipboard);
}

void TResultEdit::CopyTo(QClipboard::Mode mode) const {
  // The narrow no-break space is what groups the thousands.
  if (hasSelectedText()) QApplication::clipboard()->setText(selectedText().remove(QChar(0x202F)), mode);
}

void TResultEdit::KeepSelectionPlain() const {
  if (QApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
}

void TResultEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) return Copy();
  QLineEdit::keyPressEvent(event);
  KeepSelectionPlain();
}

void TResultEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) KeepSelectionPlain();
}

void TResultEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  TakeOverMenuAction(*menu, *this, &QLineEdit::copy, SLOT(copy()), [this] { Copy(); });
  menu->popup(event->globalPos());
}
