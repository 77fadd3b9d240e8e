// The window's actions are all made one way: the object name that the tests and the help find them by,
// the caption, the shortcut, the hint and the help topic.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QObject;

// A hint is "short|long": the short part is the tooltip, the long one the status tip; a hint without "|"
// is both. No hint leaves Qt's own, the caption, as the tooltip.
QAction* NamedAction(QObject* owner, const char* name, const QString& caption, const QKeySequence& shortcut,
                     const QString& hint = {}, int helpContext = 0);
