// Finding and loading the network module, which does the download (RatesDownload.h).
#pragma once

#include <QString>
#include <QStringList>

class IRatesDownloadMaker;

struct TLoadedModule {
  IRatesDownloadMaker* Maker = nullptr;  // stays loaded for the rest of the process
  QString Fault;                         // in the user's words when there is no maker
};

// Where the module is installed beside the program; in the build tree, also where the build puts it.
QStringList RatesModuleFolders();
// The first folder that holds the module decides: a module found there that does not load is a fault,
// not a reason to look further.
TLoadedModule LoadRatesModule(const QStringList& folders);
