#include "window/ResultEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

void TResultEdit::Copy() const {
  // The narrow no-break space is what groups the thousands.
  if (hasSelectedText()) QApplication::clipboard()->setText(selectedText().remove(QChar(0x202F)));
}

void TResultEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) return Copy();
  QLineEdit::keyPressEvent(event);
}

void TResultEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions())
    if (action->objectName() == QLatin1String("edit-copy")) {
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, &TResultEdit::Copy);
    }
  menu->popup(event->globalPos());
}
