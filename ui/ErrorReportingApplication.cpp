#include "ui/ErrorReportingApplication.h"

#include "ui/ErrorReport.h"

TErrorReportingApplication::TErrorReportingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunReportingErrors([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
