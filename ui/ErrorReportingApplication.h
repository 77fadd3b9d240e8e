// The application object: the one place where errors that escape a handler are caught and reported.
#pragma once

#include <QApplication>

class TErrorReportingApplication : public QApplication {
  Q_OBJECT

 public:
  TErrorReportingApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
