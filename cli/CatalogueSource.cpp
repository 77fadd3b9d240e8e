#include "cli/CatalogueSource.h"

#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/CatalogueDocument.h"

#include <QFileInfo>

#include <exception>

std::optional<TGroups> LoadCatalogue(const TCommandLine& line) {
  try {
    TCatalogueDocument document;
    if (const QString named = line.Value(FileOption().names().constFirst()); !named.isEmpty()) {
      // Reading alone would give an empty catalogue; a mistyped path deserves to be told.
      if (!QFileInfo::exists(named)) {
        line.Fault(QString("the data file \"%1\" does not exist").arg(named), esFailure);
        return std::nullopt;
      }
      document.Load(named);
    } else {
      TParams state;
      document.OpenUserCatalogue(state);
    }
    return document.Groups();
  } catch (const std::exception& error) {
    PrintError(QString::fromUtf8(error.what()));
    return std::nullopt;
  }
}

std::optional<int> FindName(const TCommandLine& line, const QStringList& names, const QString& typed,
                            const QString& what, const QString& scope) {
  if (const qsizetype exact = names.indexOf(typed); exact >= 0) return static_cast<int>(exact);
  QList<int> matches;
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(typed, Qt::CaseInsensitive) == 0) matches << i;
  if (matches.size() == 1) return matches.constFirst();

  QStringList candidates;
  for (int i = 0; i < names.size(); ++i)
    if (matches.isEmpty() || matches.contains(i)) candidates << '"' + names[i] + '"';
  const QString named = QString("%1 \"%2\"%3").arg(what, typed, scope.isEmpty() ? QString() : " in " + scope);
  line.Fault(matches.isEmpty() ? QString("no %1; there are: %2").arg(named, candidates.join(", "))
                               : QString("the %1 is ambiguous: %2").arg(named, candidates.join(", ")),
             esUsage);
  return std::nullopt;
}

QStringList CategoryNames(const TGroups& groups) {
  QStringList names;
  for (const TGroupRec& group : groups) names << group.Name;
  return names;
}

QStringList UnitNames(const TGroupRec& group) {
  QStringList names;
  for (const TDataRec& unit : group.Units) names << unit.Name;
  return names;
}

QCommandLineOption FileOption() {
  return QCommandLineOption("file", "The data file to use instead of the user's own.", "PATH");
}
