#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Session.h"
#include "cli/Terminal.h"

namespace {

// The texts of this file.
const char* const Fault = "%1: %2";

TOutcome Outcome(const TSession& session, const QStringList& arguments) {
  // "VALUE FROM TO" in one argument; the quantity "VALUE FROM" in one and TO in the next; or each part
  // in arguments of its own, where the units' words may be split between arguments or not.
  if (arguments.size() == 1 || IsQuestion(WordsOf(arguments.join(u' '))))
    return session.ConvertLine(arguments.join(u' '));
  if (arguments.size() == 2) {
    QStringList words = WordsOf(arguments.constFirst());
    const QString input = words.isEmpty() ? QString() : words.takeFirst();
    // "1 km" names the value's unit alone: the unit to convert to is missing, not an empty name.
    if (words.isEmpty()) return session.ConvertWords(input, {arguments.constLast()});
    return session.ConvertWords(input, {words.join(u' '), arguments.constLast()});
  }
  return session.ConvertWords(arguments.constFirst(), arguments.sliced(1));
}

}  // namespace

int NaturalForm(const QStringList& arguments) {
  const auto report = [](const QString& message) { PrintError(QString(Fault).arg(ToolName, message)); };
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(std::nullopt, report);
  if (!catalogue) return esFailure;
  const TSession session(catalogue->Groups, {std::nullopt, LocaleDecimalSeparator()});
  const TOutcome outcome = Outcome(session, arguments);
  if (!outcome.Note.isEmpty()) report(outcome.Note);
  if (outcome.Status == esSuccess)
    PrintLine(outcome.Text);
  else
    report(outcome.Text);
  return outcome.Status;
}
