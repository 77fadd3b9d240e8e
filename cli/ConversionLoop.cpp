#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/LineEditor.h"
#include "cli/Session.h"
#include "cli/Terminal.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The texts of this file.
const char* const QuantityPrompt = "Co převádíte: ";
const char* const TargetPrompt = "Na: ";
const char* const Fault = "%1: %2";
const char* const LineFault = QT_TRANSLATE_NOOP("VelmoraCli", "%1: řádek %2: %3");

void Show(const TOutcome& outcome) {
  if (outcome.Status == esSuccess)
    PrintLine(outcome.Text);
  else
    PrintError(QString(Fault).arg(ToolName, outcome.Text));
}

// A line of the whole form converts at once; a quantity alone ("1 km", "1 stupeň fahr") asks for the unit
// to convert to; anything else says why it is neither.
void Answer(const TSession& session, TLineEditor& editor, const QString& line) {
  QStringList words = WordsOf(line);
  if (words.isEmpty()) return;
  const QString input = words.takeFirst();
  const TOutcome whole = session.ConvertWords(input, words);
  const QString from = words.join(u' ');
  if (whole.Status == esSuccess || from.isEmpty() || session.Index().FindUnits(from).isEmpty()) {
    Show(whole);
    return;
  }
  if (const std::optional<QString> to = editor.Read(TargetPrompt); to && !to->trimmed().isEmpty())
    Show(session.Convert(input, from, to->simplified()));
}

int Interactive(const TSession& session) {
  TLineEditor editor;
  while (const std::optional<QString> line = editor.Read(QuantityPrompt)) Answer(session, editor, *line);
  // Ctrl+D leaves the prompt on its own line, so the shell's prompt starts a fresh one.
  PrintLine({});
  return esSuccess;
}

// One result a line, so that results stay beside their lines: a line that fails, or a blank one, gives
// an empty line, and its reason goes to standard error with its number.
int Batch(const TSession& session) {
  int worst = esSuccess;
  std::string bytes;
  int number = 0;
  for (int c = std::getchar();; c = std::getchar()) {
    if (c != '\n' && c != EOF) {
      bytes += static_cast<char>(c);
      continue;
    }
    if (c == EOF && bytes.empty()) break;
    ++number;
    const QString line = QString::fromUtf8(bytes).trimmed();
    bytes.clear();
    if (line.isEmpty()) {
      PrintLine({});
    } else if (const TOutcome outcome = session.ConvertLine(line); outcome.Status == esSuccess) {
      PrintLine(outcome.Text);
    } else {
      PrintLine({});
      PrintError(CliText(LineFault).arg(ToolName).arg(number).arg(outcome.Text));
      worst = std::max(worst, outcome.Status);
    }
    if (c == EOF) break;
  }
  return worst;
}

}  // namespace

int ConversionLoop() {
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(
      std::nullopt, [](const QString& message) { PrintError(QString(Fault).arg(ToolName, message)); });
  if (!catalogue) return esFailure;
  const TSession session(catalogue->Groups, {QStringLiteral("-"), LocaleDecimalSeparator()});
  return InputIsTerminal() ? Interactive(session) : Batch(session);
}
