// Shows a window and makes it the active one, as keyboard tests need; false when it never became active.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

inline bool ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}
