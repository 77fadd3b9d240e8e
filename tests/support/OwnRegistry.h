// On Windows the program keeps its saved state, and learns its data folder, in the current user's registry.
// A test gives it a key of its own there (VELMORA_REGISTRY_ROOT), as it gives it folders of its own
// elsewhere, and names its data folder in that key's copy of the shell's folders; the key goes with the
// test. Elsewhere the folders' variables are enough.
#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <memory>

class TOwnRegistry {
 public:
  explicit TOwnRegistry([[maybe_unused]] const QString& dataFolder) {
#ifdef _WIN32
    // The shell names a folder that exists.
    QDir().mkpath(dataFolder);
    Store()->setValue(
        QStringLiteral("Software/Microsoft/Windows/CurrentVersion/Explorer/Shell Folders/APPDATA"),
        QDir::toNativeSeparators(dataFolder));
#endif
  }
  ~TOwnRegistry() {
#ifdef _WIN32
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat).remove(Name);
    if (Entered) qunsetenv("VELMORA_REGISTRY_ROOT");
#endif
  }
  TOwnRegistry(const TOwnRegistry&) = delete;
  TOwnRegistry& operator=(const TOwnRegistry&) = delete;

  // "NAME=value" for a program's environment.
  QStringList Environment() const {
#ifdef _WIN32
    return {QStringLiteral("VELMORA_REGISTRY_ROOT=Software\\") + Name};
#else
    return {};
#endif
  }
  // The same for this process.
  void Enter() {
    Entered = true;
    for (const QString& setting : Environment())
      qputenv(qPrintable(setting.section(u'=', 0, 0)), setting.section(u'=', 1).toLocal8Bit());
  }
  // The program's store as the program sees it in this process, with its key paths below
  // ("Software/Korvel/Velmora/1.0/State").
  std::unique_ptr<QSettings> Store() const {
#ifdef _WIN32
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + Name,
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Korvel"), QStringLiteral("Velmora"));
#endif
  }

 private:
  // A name of its own for each test, so that test programs may run side by side in one Wine prefix.
  bool Entered = false;
  QString Name = QStringLiteral("Velmora tests ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
};
