// The general error report: every error that no handler catches ends here, and the program goes on.
#pragma once

#include <QString>

#include <functional>

// Shows the message (a full stop added when it lacks one) in a box titled "Velmora" with the error icon.
void ReportError(const QString& message);

// Runs a handler; an error that leaves it goes to the report. The one place where such errors are caught.
void RunReportingErrors(const std::function<void()>& handler);

// Tests see the report here instead of a message box; an empty reporter restores the box.
using TErrorReporter = std::function<void(const QString& text)>;
void SetErrorReporter(TErrorReporter reporter);
