// What the windows ask of the user: questions, file names and modal dialogs.
// The program answers through real message boxes and file dialogs; tests answer through their own.
#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

class IUserDialogs {
 public:
  virtual ~IUserDialogs() = default;

  // A question box captioned "Dotaz" with the question icon.
  virtual QMessageBox::StandardButton Ask(QWidget* owner, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) = 0;
  // A warning the user only acknowledges.
  virtual void Warn(QWidget* owner, const QString& text) = 0;
  // News the user only acknowledges: what a command has done.
  virtual void Inform(QWidget* owner, const QString& text) = 0;
  // Empty when the user cancels.
  virtual QString OpenFileName(QWidget* owner, const QString& preset) = 0;
  virtual QString SaveFileName(QWidget* owner, const QString& preset) = 0;
  // Shows a dialog modally and gives its result.
  virtual int RunModal(QDialog& dialog) = 0;
};

// The real boxes and dialogs; the seam is process-wide so that every window asks the same way.
IUserDialogs& UserDialogs();
// Tests install their own answers; null restores the real dialogs.
void SetUserDialogs(IUserDialogs* dialogs);
