// The catalogue a command works on.
#pragma once

#include "cli/CommandLine.h"

#include "catalogue/Catalogue.h"

#include <QString>

#include <functional>
#include <optional>

struct TLoadedCatalogue {
  TGroups Groups;
  QString FileName;
};

// The data file named, or else (none named) the user's default one, installed from the bundled catalogue
// when missing. A file that cannot be read, or a named one that is empty or does not exist, is reported
// through `fault` and gives nothing (the command then fails with esFailure).
std::optional<TLoadedCatalogue> LoadCatalogue(const std::optional<QString>& named,
                                              const std::function<void(const QString&)>& fault);
// The same for the file named by a command's FileOption, faults reported as the command's.
std::optional<TLoadedCatalogue> LoadCatalogue(const TCommandLine& line);

// The option every catalogue command shares.
QCommandLineOption FileOption();
