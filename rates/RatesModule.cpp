/*
 * Builds the list of folders to search for the network plugin and loads the plugin with
 * QPluginLoader, turning each way of failing into a message for the user. RatesModuleFolders puts
 * first the install folder, which is relative to the program. It adds the build tree's module
 * folder only when the program itself runs from inside that tree. LoadRatesModule stops at the
 * first folder where the file exists, whether or not it loads.
 */
#include "rates/RatesModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPluginLoader>

#include "rates/RatesDownload.h"

namespace {

// File names compare without case on Windows and with case elsewhere.
constexpr Qt::CaseSensitivity FileNameCase =
#ifdef Q_OS_WIN
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// True for the folder itself or anything below it; the added slash keeps a sibling such as /a/bc
// from counting as inside /a/b. An empty folder, which canonicalFilePath gives for a path that
// does not exist, contains nothing.
bool IsInside(const QString& path, const QString& folder) {
  return !folder.isEmpty() &&
         (path.compare(folder, FileNameCase) == 0 || path.startsWith(folder + u'/', FileNameCase));
}

}  // namespace

QStringList RatesModuleFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  QStringList folders{QDir::cleanPath(program + u'/' + QStringLiteral(VELMORA_MODULE_FOLDER_FROM_PROGRAM))};
  // The tests and script/run start the programs where the build left them. An installed program never
  // looks into a build tree: whoever can write to that path elsewhere could give it a module of theirs.
  const QString build = QFileInfo(QStringLiteral(VELMORA_BUILD_TREE)).canonicalFilePath();
  // Both sides are canonical, so symbolic links and ".." parts cannot make the program seem inside
  // the tree or outside it.
  if (IsInside(QFileInfo(program).canonicalFilePath(), build))
    folders << QStringLiteral(VELMORA_BUILD_TREE_MODULE_FOLDER);
  return folders;
}

TLoadedModule LoadRatesModule(const QStringList& folders) {
  const QString name = QStringLiteral(VELMORA_NETWORK_MODULE);
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(name);
    if (!QFileInfo::exists(path)) continue;
    QPluginLoader loader(path);
    // Downloads made by the module may outlive any one loader.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    QObject* root = loader.instance();
    // An instance that does not have the expected interface gets its own reason; a null instance
    // means the load itself failed, and the loader's error string says why.
    if (auto* maker = qobject_cast<IRatesDownloadMaker*>(root)) return {maker, {}};
    const QString reason = root != nullptr
                               ? QCoreApplication::translate("Rates", "modul patří k jiné verzi programu")
                               : loader.errorString();
    return {nullptr,
            QCoreApplication::translate("Rates",
                                        "Kurzy ČNB nelze stáhnout: modul pro přístup k síti %1 nelze načíst "
                                        "(%2). Přeinstalujte Velmoru.")
                .arg(QDir::toNativeSeparators(path), reason)};
  }
  // Reached only when no folder holds the file; the message lists every folder searched, joined by
  // semicolons.
  QStringList shown;
  for (const QString& folder : folders) shown << QDir::toNativeSeparators(folder);
  return {nullptr, QCoreApplication::translate("Rates",
                                               "Kurzy ČNB nelze stáhnout: chybí modul pro přístup k síti %1 "
                                               "(hledán v %2). Přeinstalujte Velmoru.")
                       .arg(name, shown.join(QStringLiteral("; ")))};
}
