// The user as a test scripts it: answers the windows' questions and file dialogs, plays the user inside
// their modal dialogs, and records what was asked and warned. It stands in for the real dialogs while it
// lives.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

#include "ui/UserDialogs.h"

struct TQuestion {
  QString Text;
  QMessageBox::StandardButtons Buttons;
  QMessageBox::StandardButton Default;
};

class TScriptedUser : public IUserDialogs {
 public:
  TScriptedUser() { SetUserDialogs(this); }
  ~TScriptedUser() override { SetUserDialogs(nullptr); }
  TScriptedUser(const TScriptedUser&) = delete;
  TScriptedUser& operator=(const TScriptedUser&) = delete;

  QMessageBox::StandardButton Ask(QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton) override {
    Questions.append({text, buttons, defaultButton});
    return Answers.isEmpty() ? Otherwise : Answers.takeFirst();
  }
  void Warn(QWidget*, const QString& text) override {
    Warnings.append(text);
    if (WhileWarning) WhileWarning();
  }
  void Inform(QWidget*, const QString& text) override { News.append(text); }
  QString OpenFileName(QWidget*, const QString& preset) override {
    Presets.append(preset);
    return FileName;
  }
  QString SaveFileName(QWidget*, const QString& preset) override {
    Presets.append(preset);
    return FileName;
  }
  // The dialog is not shown; its result is what the script left in it.
  int RunModal(QDialog& dialog) override {
    ++DialogsRun;
    if (InDialog) InDialog(dialog);
    return dialog.result();
  }

  QStringList QuestionTexts() const {
    QStringList texts;
    for (const TQuestion& question : Questions) texts << question.Text;
    return texts;
  }

  QList<QMessageBox::StandardButton> Answers;                   // taken in order
  QMessageBox::StandardButton Otherwise = QMessageBox::Cancel;  // the answer when none is left
  QString FileName;                                             // the file dialogs' answer; empty cancels
  std::function<void(QDialog&)> InDialog;                       // the user inside a modal dialog
  std::function<void()> WhileWarning;                           // a real message box takes the focus, for one
  QList<TQuestion> Questions;
  QStringList Presets;  // what each file dialog was preset with
  QStringList Warnings;
  QStringList News;
  int DialogsRun = 0;
};
