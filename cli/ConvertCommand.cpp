#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "conversion/Converter.h"

#include <QRegularExpression>

namespace {

TCommandSyntax ConvertSyntax() {
  return {
      "convert",
      "[--file PATH] [--precision P] [--decimal-separator C] [--] CATEGORY FROM TO INPUT",
      "Converts INPUT, a number or an expression as typed in the program's input field, from the unit FROM\n"
      "to the unit TO of CATEGORY, and prints the result on one line (an empty line when the input gives\n"
      "no number). Names are matched exactly first, then without regard to letter case.\n"
      "\n"
      "Exit status: 0 when converted; 1 when the conversion fails (the error the program would report,\n"
      "such as a division by zero) or the data file cannot be read; 2 for bad arguments or an unknown\n"
      "category or unit.",
      {FileOption(),
       QCommandLineOption("precision", "Decimals of the result: - (general format, the default) or 0 to 12.",
                          "P", "-"),
       QCommandLineOption("decimal-separator", "The result's decimal separator: . (the default) or ,.", "C",
                          ".")},
      {"CATEGORY", "FROM", "TO", "INPUT"},
  };
}

bool IsPrecision(const QString& text) {
  static const QRegularExpression precision("^(-|[0-9]|1[0-2])$");
  return precision.match(text).hasMatch();
}

}  // namespace

int ConvertCommand(const QStringList& arguments) {
  const TCommandLine line(ConvertSyntax(), arguments);
  if (const auto status = line.Finished()) return *status;

  const QString precision = line.Value("precision");
  if (!IsPrecision(precision))
    return line.UsageError(
        QString("the precision is - or a whole number from 0 to 12, not \"%1\"").arg(precision));
  const QString separator = line.Value("decimal-separator");
  if (separator != "." && separator != ",")
    return line.UsageError(QString("the decimal separator is . or , not \"%1\"").arg(separator));

  const std::optional<TGroups> groups = LoadCatalogue(line);
  if (!groups) return esFailure;
  const auto category = FindName(line, CategoryNames(*groups), line.Positional(0), "category");
  if (!category) return esUsage;
  const TGroupRec& group = groups->at(*category);
  const QString scope = QString("category \"%1\"").arg(group.Name);
  const auto from = FindName(line, UnitNames(group), line.Positional(1), "unit", scope);
  if (!from) return esUsage;
  const auto to = FindName(line, UnitNames(group), line.Positional(2), "unit", scope);
  if (!to) return esUsage;

  const TConversion result =
      RunConversion(*groups, *category, *from, *to, line.Positional(3), precision, separator.front());
  if (result.Error) {
    PrintError(*result.Error);
    return esFailure;
  }
  PrintLine(result.Output);
  return esSuccess;
}
