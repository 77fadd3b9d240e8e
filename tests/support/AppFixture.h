// What every window test needs: its own settings and data folders, scripted answers to the window's
// questions and file dialogs, and the general error report recorded instead of shown.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include <memory>

#include "catalogue/CodePage.h"
#include "document/CatalogueDocument.h"
#include "settings/SavedState.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/ScriptedUser.h"
#include "ui/ErrorReport.h"

// A control of a window by its name; a missing one ends the test program with its name.
template <typename T>
T& Find(const QObject& window, const QString& name) {
  T* child = window.findChild<T*>(name);
  if (!child) qFatal("no control %s", qPrintable(name));
  return *child;
}

class TAppFixture {
 public:
  TAppFixture() {
    SetErrorReporter([this](const QString& text) { Errors.append(text); });
  }
  ~TAppFixture() { SetErrorReporter({}); }
  TAppFixture(const TAppFixture&) = delete;
  TAppFixture& operator=(const TAppFixture&) = delete;

  QString Path(const QString& name) const { return Folders.FilePath(name); }
  QString DefaultDataFile() const { return Path(QStringLiteral("XDG_DATA_HOME/Velmora/Velmora.dat")); }

  // The saved state's key as the program keeps it.
  std::unique_ptr<QSettings> State() const {
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                QStringLiteral("Korvel"), QStringLiteral("Velmora"));
    settings->beginGroup(SavedStateKey());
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
