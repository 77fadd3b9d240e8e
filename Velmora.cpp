// Velmora: a unit converter. The application with its general error report, and the main window.
#include "settings/Language.h"
#include "settings/SavedState.h"
#include "ui/ErrorReportingApplication.h"
#include "ui/FirstPaint.h"
#include "window/Main.h"

int main(int argc, char** argv) {
  TErrorReportingApplication application(argc, argv);
  TErrorReportingApplication::setOrganizationName(QStringLiteral("Korvel"));
  TErrorReportingApplication::setApplicationName(QStringLiteral("Velmora"));
  // Wayland shells find the window's icon and name through the installed desktop entry of this name.
  TErrorReportingApplication::setDesktopFileName(QStringLiteral("cz.korvel.Velmora"));
  // Before any window exists: the texts are translated once, as each control is made.
  InstallTranslations(application, SavedLanguage());
  TFMain window;
  ExitAtFirstPaintWhenAsked(window);
  window.show();
  return TErrorReportingApplication::exec();
}
