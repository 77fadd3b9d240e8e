// The edit commands on the focused field, the keys the window takes for itself, and the help.
#include "window/Main.h"

#include "help/HelpWindow.h"
#include "window/FittingScrollArea.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

// Esc that no control took for itself (an open list closes on it) quits, as the window's cancel button does.
void TFMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    actExit->trigger();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// While a menu has the focus, the field that had it before is the one the edit commands work on: the
// focus comes back to it when the menu closes.
QLineEdit* TFMain::FocusedEdit() const {
  QWidget* focus = QApplication::focusWidget();
  if (auto* edit = qobject_cast<QLineEdit*>(focus)) return edit;
  const bool inMenus = focus == nullptr || qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus);
  return inMenus ? FLastEdit.data() : nullptr;
}

void TFMain::FocusChanged(QWidget*, QWidget* now) {
  if (auto* edit = qobject_cast<QLineEdit*>(now); edit && isAncestorOf(edit)) FLastEdit = edit;
  UpdateEditActions();
  // Wherever the focus goes, by Tab, a shortcut or the program (the input at start), the control shows:
  // on a small screen the controls scroll, and what is typed must not go where it cannot be seen. Once
  // laid out: at start the window is not yet.
  if (now != nullptr && FControlsArea->widget()->isAncestorOf(now))
    QMetaObject::invokeMethod(
        this,
        [this, control = QPointer<QWidget>(now)] {
          if (control && control->hasFocus()) FControlsArea->ensureWidgetVisible(control, 0, 0);
        },
        Qt::QueuedConnection);
}

void TFMain::UpdateEditActions() {
  const QLineEdit* target = FocusedEdit();
  const bool selected = target && target->hasSelectedText();
  const bool writable = target && !target->isReadOnly();
  EditCut->setEnabled(selected && writable);
  EditCopy->setEnabled(selected);
  EditPaste->setEnabled(writable && !QApplication::clipboard()->text().isEmpty());
  EditSelectAll->setEnabled(target && !target->text().isEmpty());
}

QUrl TFMain::FocusedHelpTopic() const {
  const QUrl topic = HelpTopicOf(QApplication::focusWidget());
  return topic.isEmpty() ? HelpTopic(property(HelpContextProperty).toInt()) : topic;
}

void TFMain::ShowHelp(const QUrl& topic) {
  if (!FHelp) FHelp = new THelpWindow(this);
  FHelp->ShowPage(topic);
}
