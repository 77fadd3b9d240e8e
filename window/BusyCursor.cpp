#include "window/BusyCursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

TBusyCursor::TBusyCursor(QWidget* window) {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  if (window->isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

TBusyCursor::~TBusyCursor() {
  QGuiApplication::restoreOverrideCursor();
}
