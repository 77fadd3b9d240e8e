// The catalogue a command works on, and finding its categories and units by the names users type.
#pragma once

#include "cli/CommandLine.h"

#include "conversion/Catalogue.h"

#include <QList>
#include <QString>

#include <optional>

// The data file named by the option FileOption, or else the user's default one, installed from the bundled
// catalogue when missing. A file that cannot be read, or a named one that does not exist, is reported on
// stderr and gives nothing (the command then fails with esFailure).
std::optional<TGroups> LoadCatalogue(const TCommandLine& line);

// The index of the name typed: the exact name first, else the one name equal without regard to
// letter case. Reports an unknown or ambiguous name through the command line; nothing then.
// `what` names the kind of name in the report, `scope` where it was looked for (may be empty).
std::optional<int> FindName(const TCommandLine& line, const QStringList& names, const QString& typed,
                            const QString& what, const QString& scope = {});

QStringList CategoryNames(const TGroups& groups);
QStringList UnitNames(const TGroupRec& group);

// The option every catalogue command shares.
QCommandLineOption FileOption();
