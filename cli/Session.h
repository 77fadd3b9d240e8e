// Conversions by the names people type, against one catalogue read once: the natural form on the
// command line, each line of a batch and each answer at the prompt.
#pragma once

#include "cli/UnitLookup.h"

#include "catalogue/Catalogue.h"
#include "catalogue/UnitSearch.h"
#include "conversion/Converter.h"
#include "conversion/UnitSentence.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

struct TOutcome {
  int Status = 0;  // an exit status: 0 converted, 1 no number, 2 a name that finds no unit
  QString Text;    // the result when converted, otherwise the reason
  QString Note;    // for standard error: the pair chosen among others of the same rank, if any
};

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG): "," for Czech, "." otherwise.
QChar LocaleDecimalSeparator();

class TSession {
 public:
  TSession(TGroups groups, TResultFormat format);

  const TGroups& Groups() const { return FGroups; }
  const TUnitIndex& Index() const { return FIndex; }

  // INPUT from FROM to TO; the names decide the category when it is < 0.
  TOutcome Convert(const QString& input, const QString& from, const QString& to, int category = -1) const;
  // The words of both units, as ReadUnitWords reads them.
  std::optional<TReading> Read(const QStringList& words) const { return ReadUnitWords(FIndex, words); }
  // The typed value, then the words of both units, read as above; digit groups among the words belong to
  // the value ("1 000 km m").
  TOutcome ConvertWords(const QString& typed, const QStringList& typedWords) const;
  // One line "INPUT [CATEGORY] FROM TO" or another sentence ReadSentence reads, words separated by blanks.
  TOutcome ConvertLine(const QString& line) const;

 private:
  TOutcome ConvertPair(const QString& input, const TUnitChoice& choice) const;

  TGroups FGroups;
  TUnitIndex FIndex;
  TResultFormat FFormat;
};

// The words of a line, blanks collapsed.
QStringList WordsOf(const QString& line);
