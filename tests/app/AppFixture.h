// What every window test needs: its own settings and data folders, scripted answers to the window's
// questions and file dialogs, and the general error report recorded instead of shown.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <memory>

#include "CodePage.h"
#include "ErrorReport.h"
#include "IsolatedFolders.h"
#include "UserDialogs.h"

// A control of a window by its name; a missing one ends the test program with its name.
template <typename T>
T& Find(const QObject& window, const QString& name) {
  T* child = window.findChild<T*>(name);
  if (!child) qFatal("no control %s", qPrintable(name));
  return *child;
}

struct TQuestion {
  QString Text;
  QMessageBox::StandardButtons Buttons;
  QMessageBox::StandardButton Default;
};

class TScriptedUser : public IUserDialogs {
 public:
  QMessageBox::StandardButton Ask(QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton) override {
    Questions.append({text, buttons, defaultButton});
    return Answers.isEmpty() ? QMessageBox::Cancel : Answers.takeFirst();
  }
  void Warn(QWidget*, const QString& text) override { Warnings.append(text); }
  QString OpenFileName(QWidget*, const QString& preset) override {
    Presets.append(preset);
    return FileName;
  }
  QString SaveFileName(QWidget*, const QString& preset) override {
    Presets.append(preset);
    return FileName;
  }
  int RunModal(QDialog&) override { return QDialog::Rejected; }

  QList<QMessageBox::StandardButton> Answers;  // taken in order; Cancel when none is left
  QString FileName;                            // the file dialogs' answer; empty cancels
  QList<TQuestion> Questions;
  QStringList Presets;  // what each file dialog was preset with
  QStringList Warnings;
};

class TAppFixture {
 public:
  TAppFixture() {
    SetUserDialogs(&User);
    SetErrorReporter([this](const QString& text) { Errors.append(text); });
  }
  ~TAppFixture() {
    SetErrorReporter({});
    SetUserDialogs(nullptr);
  }
  TAppFixture(const TAppFixture&) = delete;
  TAppFixture& operator=(const TAppFixture&) = delete;

  QString Path(const QString& name) const { return Folders.FilePath(name); }
  QString DefaultDataFile() const { return Path(QStringLiteral("XDG_DATA_HOME/Velmora/Velmora.dat")); }

  // The saved state's key as the program keeps it.
  std::unique_ptr<QSettings> State() const {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Korvel"), QStringLiteral("Velmora"));
    settings->beginGroup(QStringLiteral("Software/Korvel/Velmora/1.0/State"));
    return settings;
  }

  // A data file in windows-1250, as the program writes it.
  QString WriteDataFile(const QString& name, const QString& content) const {
    QFile file(Path(name));
    file.open(QIODevice::WriteOnly);
    file.write(*ToCodePageExactly(content));
    return file.fileName();
  }

  TScriptedUser User;
  QStringList Errors;

 private:
  TIsolatedFolders Folders;
};
