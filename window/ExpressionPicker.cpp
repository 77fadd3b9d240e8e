#include "window/ExpressionPicker.h"

#include <QKeyEvent>
#include <QWheelEvent>

void TExpressionPicker::keyPressEvent(QKeyEvent* event) {
  // Every choice goes through the open list, so a piece is appended only when the list closes on it.
  const bool choosingKey = !event->text().trimmed().isEmpty() || event->key() == Qt::Key_Up ||
                           event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp ||
                           event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Home ||
                           event->key() == Qt::Key_End;
  if (choosingKey && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    showPopup();
    return;
  }
  QComboBox::keyPressEvent(event);
}

// The wheel would choose, and so append, a piece at every notch.
void TExpressionPicker::wheelEvent(QWheelEvent* event) {
  event->ignore();
}
