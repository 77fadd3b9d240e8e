// The window on its screen: the least size the screen holds, and the window wholly on it.
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "ui/ScreenPlacement.h"
#include "window/FittingScrollArea.h"
#include "window/Main.h"

// The controls ask for the room they need, and scroll within what the screen leaves them beside the frame
// and the menu.
void TFMain::FitToScreen() {
  const QSize room = screen()->availableGeometry().size().shrunkBy(FrameMarginsOf(*this));
  FControlsArea->SetRoom(room - QSize(0, menuBar()->sizeHint().height()));
}

// A size saved on a larger screen, or a place near the edge of this one, would leave part of the window,
// and the controls there, out of reach.
void TFMain::KeepOnScreen() {
  const QMargins frame = FrameMarginsOf(*this);
  const QRect placed = PlacedWithin(QRect(pos(), size().grownBy(frame)), screen()->availableGeometry());
  resize(placed.size().shrunkBy(frame));
  move(placed.topLeft());
}

// Framed, the window knows its real frame. Moved to another screen, it asks no more than that one holds; it
// stays where the user moves it.
void TFMain::FitToScreenWhenShown() {
  FitToScreen();
  KeepOnScreen();
  connect(windowHandle(), &QWindow::screenChanged, this, &TFMain::FitToScreen);
}

// Grown to its least size, the window was made larger by its layout for what the controls need (more rows
// of tabs), never by the user: near the foot of the screen it then moves up to stay whole
// on it. A size the user gives the window leaves it where the user put it.
void TFMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize now = event->size();
  const QSize before = event->oldSize();
  const bool grownToLeast = (now.height() > before.height() && now.height() == minimumHeight()) ||
                            (now.width() > before.width() && now.width() == minimumWidth());
  if (isVisible() && grownToLeast) KeepOnScreen();
}
