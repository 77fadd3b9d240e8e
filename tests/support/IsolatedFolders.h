// Points the process's per-user folders (settings, data, cache, home) at a fresh temporary folder,
// so that a test never reads or writes the user's own settings and data. The folders are moved by
// their variables rather than by QStandardPaths' test mode, so that a test finds the files where the
// program puts them.
#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

#include "tests/support/OwnRegistry.h"

class TIsolatedFolders {
 public:
  TIsolatedFolders() {
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "APPDATA"})
      qputenv(variable, Root.filePath(QString::fromLatin1(variable)).toLocal8Bit());
    // The settings' folder is looked up once per process; each test gets its own all the same.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, Root.filePath(QStringLiteral("settings")));
    Registry.Enter();
  }

  QString Path() const { return Root.path(); }
  QString FilePath(const QString& name) const { return Root.filePath(name); }
  // The program's store of settings, with the saved state's key below it.
  std::unique_ptr<QSettings> Store() const { return Registry.Store(); }

 private:
  QTemporaryDir Root;
  TOwnRegistry Registry{Root.filePath(QStringLiteral("XDG_DATA_HOME"))};
};
