// The floor for velmora-cli's start: a program that links QtCore alone, makes its application object, as
// every Qt program does, and ends.
#include <QCoreApplication>

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  return 0;
}
