#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Session.h"
#include "cli/Terminal.h"
#include "cli/UnitLookup.h"

#include <QRegularExpression>

namespace {

TCommandSyntax ConvertSyntax() {
  return {
      "convert",
      "[--file PATH] [--precision P] [--decimal-separator C] [--] CATEGORY FROM TO INPUT",
      "Converts INPUT, a number or an expression as typed in the program's input field, from the unit FROM\n"
      "to the unit TO of CATEGORY, and prints the result on one line. A unit is named by its full name,\n"
      "by its symbol (the last comma-separated part in the parentheses that end its name: \"km\", \"mi\",\n"
      "\"°F\") or by the start of its name, without regard to letter case and diacritics (\"stupen fahr\");\n"
      "a category by its name or the start of it. A negative INPUT needs no \"--\".\n"
      "\n"
      "Exit status: 0 when converted; 1 when the input is empty or gives no number (it does not build, is\n"
      "a text or a truth value, or a unit's definition fails), the conversion fails (such as a division\n"
      "by zero) or the data file cannot be read; 2 for bad arguments or an unknown or ambiguous category\n"
      "or unit.",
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

  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const TSession session(catalogue->Groups, {precision, separator.front()});
  const TFound<int> category = FindCategory(session.Groups(), session.Index(), line.Positional(0));
  if (!category.Value) return line.Fault(category.Fault, esUsage);
  const TOutcome outcome =
      session.Convert(line.Positional(3), line.Positional(1), line.Positional(2), *category.Value);
  if (outcome.Status == esSuccess)
    PrintLine(outcome.Text);
  else if (outcome.Status == esUsage)
    line.Fault(outcome.Text, esUsage);
  else
    PrintError(outcome.Text);
  return outcome.Status;
}
