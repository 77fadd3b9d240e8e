#include "window/InputEdit.h"

#include "window/EditMenu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

TInputEdit::TInputEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(MaxInputLength);
}

bool TInputEdit::Fits(const QString& text) {
  const qsizetype room = maxLength() - (this->text().size() - selectedText().size());
  if (text.size() <= room) return true;
  emit Refused(tr("Text ze schránky má %L1 znaků a vstupní pole pojme nejvýše %L2; nebyl vložen.")
                   .arg(text.size())
                   .arg(maxLength()));
  return false;
}

void TInputEdit::Paste(QClipboard::Mode mode) {
  const QString text = QApplication::clipboard()->text(mode);
  if (Fits(text)) insert(text);
}

void TInputEdit::focusOutEvent(QFocusEvent* event) {
  // QLineEdit drops its selection when it loses the focus; put it back, the caret on the same end.
  const int start = selectionStart();
  const int length = selectionLength();
  const bool caretAtStart = cursorPosition() == start;
  QLineEdit::focusOutEvent(event);
  if (start < 0 || length == 0) return;
  if (caretAtStart)
    setSelection(start + length, -length);
  else
    setSelection(start, length);
}

void TInputEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) return Paste();
  QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection on X11.
void TInputEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    Paste(QClipboard::Selection);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TInputEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's own paste would cut a long text short.
  TakeOverMenuAction(*menu, *this, &QLineEdit::paste, SLOT(paste()), [this] { Paste(); });
  menu->popup(event->globalPos());
}

void TInputEdit::dropEvent(QDropEvent* event) {
  if (event->mimeData()->hasText() && !Fits(event->mimeData()->text())) {
    event->ignore();
    return;
  }
  QLineEdit::dropEvent(event);
}
