// Where the data file lies when the user has not chosen another, and the catalogue it starts with.
#pragma once

#include <QLocale>
#include <QString>

#include "catalogue/BundledCatalogue.h"

// The folder "Velmora" in the user's data folder (QStandardPaths::GenericDataLocation, so that the
// program and velmora-cli agree whatever application name each sets), created with its parents.
// Without a user data folder, the program's own folder. EFileError when it cannot be created.
QString DefaultDataFolder();
// DefaultDataFolder() + "/Velmora.dat".
QString DefaultDataFile();
// Writes the bundled catalogue for the language there when no file exists yet; EFileError on failure.
void InstallBundledCatalogue(const QString& path, QLocale::Language language);
// Likewise for the language the program's texts take in the system's locale.
void InstallBundledCatalogue(const QString& path);
