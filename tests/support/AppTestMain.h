// A test program for the windows: drawn in memory, Czech number texts, and the application object of the
// program, so that errors escaping a handler reach the general error report as they do at run time.
#pragma once

#include <QLocale>
#include <QTest>

#include "ui/ErrorReportingApplication.h"

#define VELMORA_APP_TEST_MAIN(TestClass)                                       \
  int main(int argc, char** argv) {                                            \
    qputenv("QT_QPA_PLATFORM", VELMORA_TEST_PLATFORM);                         \
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));      \
    TErrorReportingApplication application(argc, argv);                        \
    TErrorReportingApplication::setOrganizationName(QStringLiteral("Korvel")); \
    TErrorReportingApplication::setApplicationName(QStringLiteral("Velmora")); \
    TErrorReportingApplication::setQuitOnLastWindowClosed(false);              \
    TestClass test;                                                            \
    return QTest::qExec(&test, argc, argv);                                    \
  }
