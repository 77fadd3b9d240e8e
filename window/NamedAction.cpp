#include "window/NamedAction.h"

#include "help/HelpWindow.h"

#include <QAction>

QAction* NamedAction(QObject* owner, const char* name, const QString& caption, const QKeySequence& shortcut,
                     const QString& hint, int helpContext) {
  auto* action = new QAction(caption, owner);
  action->setObjectName(QLatin1String(name));
  action->setShortcut(shortcut);
  if (!hint.isEmpty()) {
    action->setToolTip(hint.section(u'|', 0, 0));
    action->setStatusTip(hint.section(u'|', -1));
  }
  if (helpContext != 0) action->setProperty(HelpContextProperty, helpContext);
  return action;
}
