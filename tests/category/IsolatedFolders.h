// Points the process's per-user folders (settings, data, cache, home) at a fresh temporary folder,
// so that a test never reads or writes the user's own settings and data.
#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

class TIsolatedFolders {
 public:
  TIsolatedFolders() {
    QStandardPaths::setTestModeEnabled(true);
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "APPDATA"})
      qputenv(variable, Root.filePath(QString::fromLatin1(variable)).toLocal8Bit());
  }

  QString Path() const { return Root.path(); }

 private:
  QTemporaryDir Root;
};
