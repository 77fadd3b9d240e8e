#include "window/InputEdit.h"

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
