// The floor the program's start is measured against: a Qt Widgets main window with one label, shown, and
// nothing else.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "ui/FirstPaint.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Bare window")));
  ExitAtFirstPaintWhenAsked(window);
  window.show();
  return QApplication::exec();
}
