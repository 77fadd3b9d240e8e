// Velmora: a unit converter. The application with its general error report, and the main window.
#include "ui/ErrorReportingApplication.h"
#include "window/Main.h"

int main(int argc, char** argv) {
  TErrorReportingApplication application(argc, argv);
  TErrorReportingApplication::setOrganizationName(QStringLiteral("Korvel"));
  TErrorReportingApplication::setApplicationName(QStringLiteral("Velmora"));
  // Wayland shells find the window's icon and name through the installed desktop entry of this name.
  TErrorReportingApplication::setDesktopFileName(QStringLiteral("cz.korvel.Velmora"));
  TFMain window;
  window.show();
  return TErrorReportingApplication::exec();
}
