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
const char* const QuantityPrompt = QT_TRANSLATE_NOOP("VelmoraCli", "Co převádíte: ");
const char* const TargetPrompt = QT_TRANSLATE_NOOP("VelmoraCli", "Na: ");
const char* const Fault = "%1: %2";
const char* const LineFault = QT_TRANSLATE_NOOP("VelmoraCli", "%1: řádek %2: %3");
const char* const LineTooLong = QT_TRANSLATE_NOOP("VelmoraCli", "řádek je delší než 1 MiB");

// Far beyond any conversion a person writes, and small enough to hold.
constexpr std::size_t LongestLine = 1024 * 1024;

// What Tab completes at the prompt: the categories and the units, each name once.
QStringList CompletionNames(const TSession& session) {
  QStringList names;
  for (const TGroupRec& group : session.Groups()) {
    names << group.Name;
    for (const TDataRec& unit : group.Units) names << unit.Name;
  }
  names.removeDuplicates();
  return names;
}

void Show(const TOutcome& outcome) {
  if (!outcome.Note.isEmpty()) PrintError(QString(Fault).arg(ToolName, outcome.Note));
  if (outcome.Status == esSuccess)
    PrintLine(outcome.Text);
  else
    PrintError(QString(Fault).arg(ToolName, outcome.Text));
}

// A line of the whole form converts at once; a quantity alone ("1 km", "1 stupeň fahr") asks for the unit
// to convert to; anything else says why it is neither. The words after the value are a quantity alone when
// they name a unit better than any split of them names a pair: "stupeň fahr" is not "stupeň" to "fahr".
void Answer(const TSession& session, TLineEditor& editor, const QStringList& names, const QString& line) {
  QStringList words = WordsOf(line);
  if (words.isEmpty()) return;
  const QString input = words.takeFirst();
  const QString from = words.join(u' ');
  const QList<TUnitMatch> alone = from.isEmpty() ? QList<TUnitMatch>() : session.Index().Candidates(from);
  const std::optional<TReading> reading = session.Read(words);
  if (alone.isEmpty() || (reading && reading->Choice.Rank.first <= alone.constFirst().Rank)) {
    Show(session.ConvertWords(input, words));
    return;
  }
  const std::optional<QString> to = editor.Read(CliText(TargetPrompt), names);
  // Ctrl+D here ends the answer, not the session: the next prompt starts on a line of its own.
  if (!to) PrintLine({});
  if (to && !to->trimmed().isEmpty()) Show(session.Convert(input, from, to->simplified()));
}

int Interactive(const TSession& session) {
  TLineEditor editor;
  const QStringList names = CompletionNames(session);
  while (const std::optional<QString> line = editor.Read(CliText(QuantityPrompt), names))
    Answer(session, editor, names, *line);
  // Ctrl+D leaves the prompt on its own line, so the shell's prompt starts a fresh one.
  PrintLine({});
  return esSuccess;
}

enum class TLineRead { Line, TooLong, End };

// The lines of standard input, each at most as long as any conversion needs. A longer line is reported as
// soon as it is too long, and the rest of it is skipped unread, so that an endless line (a device of zeros
// for a file) costs no memory.
class TLineReader {
 public:
  TLineRead Next(std::string& bytes) {
    bytes.clear();
    int c = std::getchar();
    for (; FSkipping && c != EOF; c = std::getchar())
      if (c == '\n') FSkipping = false;
    if (c == EOF) return TLineRead::End;
    for (; c != '\n' && c != EOF; c = std::getchar()) {
      if (bytes.size() == LongestLine) {
        FSkipping = true;
        return TLineRead::TooLong;
      }
      bytes += static_cast<char>(c);
    }
    return TLineRead::Line;
  }

 private:
  bool FSkipping = false;
};

// One result a line, so that results stay beside their lines: a line that fails, or a blank one, gives
// an empty line, and its reason goes to standard error with its number.
int Batch(const TSession& session) {
  int worst = esSuccess;
  int number = 0;
  const auto report = [&number](const QString& text) {
    PrintError(CliText(LineFault).arg(ToolName).arg(number).arg(text));
  };
  TLineReader reader;
  std::string bytes;
  for (TLineRead read; (read = reader.Next(bytes)) != TLineRead::End;) {
    ++number;
    const QString line = QString::fromUtf8(bytes).trimmed();
    const TOutcome outcome = read == TLineRead::TooLong ? TOutcome{esFailure, CliText(LineTooLong), {}}
                             : line.isEmpty()           ? TOutcome{}
                                                        : session.ConvertLine(line);
    if (!outcome.Note.isEmpty()) report(outcome.Note);
    PrintLine(outcome.Status == esSuccess ? outcome.Text : QString());
    if (outcome.Status != esSuccess) report(outcome.Text);
    worst = std::max(worst, outcome.Status);
  }
  return worst;
}

}  // namespace

int ConversionLoop() {
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(
      std::nullopt, [](const QString& message) { PrintError(QString(Fault).arg(ToolName, message)); });
  if (!catalogue) return esFailure;
  const TSession session(catalogue->Groups, {std::nullopt, LocaleDecimalSeparator()});
  return InputIsTerminal() ? Interactive(session) : Batch(session);
}
