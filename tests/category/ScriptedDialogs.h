// Answers the windows' questions and runs their modal dialogs as a test scripts it, and records the warnings.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

#include "UserDialogs.h"

class TScriptedDialogs : public IUserDialogs {
 public:
  TScriptedDialogs() { SetUserDialogs(this); }
  ~TScriptedDialogs() override { SetUserDialogs(nullptr); }
  TScriptedDialogs(const TScriptedDialogs&) = delete;
  TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

  QMessageBox::StandardButton Ask(QWidget*, const QString& text, QMessageBox::StandardButtons,
                                  QMessageBox::StandardButton) override {
    Questions.append(text);
    return Answer;
  }
  void Warn(QWidget*, const QString& text) override {
    Warnings.append(text);
    if (WhileWarning) WhileWarning();
  }
  QString OpenFileName(QWidget*, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&) override { return {}; }
  // The script plays the user inside the dialog, which is not shown; the dialog's result is what it left.
  int RunModal(QDialog& dialog) override {
    ++DialogsRun;
    if (User) User(dialog);
    return dialog.result();
  }

  QMessageBox::StandardButton Answer = QMessageBox::No;
  std::function<void(QDialog&)> User;
  // What happens while a warning is up; a real message box takes the focus, for one.
  std::function<void()> WhileWarning;
  QStringList Questions;
  QStringList Warnings;
  int DialogsRun = 0;
};
