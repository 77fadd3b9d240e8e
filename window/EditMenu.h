// The standard context menu of a line edit with one of its commands done our way: the paste that refuses a
// text it could not take whole, the copy that leaves out the grouping spaces.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>

// The menu's action that Qt connected to the edit's slot runs the command instead. The slot is given both
// ways Qt may have connected it: Qt 6.4 connects the menu by the slot's name (SLOT(paste())), later versions
// by the member (&QLineEdit::paste). Only from 6.5 on do the actions have names, and their texts are
// translated: the connection is what finds the action in every version.
template <typename Slot, typename Command>
void TakeOverMenuAction(const QMenu& menu, QLineEdit& edit, Slot qtSlot, const char* qtSlotName,
                        Command command) {
  for (QAction* action : menu.actions())
    if (QObject::disconnect(action, &QAction::triggered, &edit, qtSlot) ||
        QObject::disconnect(action, SIGNAL(triggered()), &edit, qtSlotName))
      QObject::connect(action, &QAction::triggered, &edit, command);
}
