#include "ui/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {

TErrorReporter& CurrentReporter() {
  static TErrorReporter reporter;
  return reporter;
}

void ShowErrorBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Velmora"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace

void ReportError(const QString& message) {
  const QString text = message.endsWith(u'.') ? message : message + u'.';
  if (CurrentReporter())
    CurrentReporter()(text);
  else
    ShowErrorBox(text);
}

void RunReportingErrors(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(error.what()));
  }
}

void SetErrorReporter(TErrorReporter reporter) {
  CurrentReporter() = std::move(reporter);
}
