// Conversions by the names people type, against one catalogue read once: the natural form on the
// command line, each line of a batch and each answer at the prompt.
#pragma once

#include "cli/UnitLookup.h"

#include "conversion/Catalogue.h"
#include "conversion/UnitSearch.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

struct TOutcome {
  int Status = 0;  // an exit status: 0 converted, 1 no number, 2 a name that finds no single unit
  QString Text;    // the result when converted, otherwise the reason
};

// How results are written: the precision as the window's box gives it, and the decimal separator.
struct TResultFormat {
  QString Precision = QStringLiteral("-");
  QChar Separator = u'.';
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
  // INPUT, then the words of both units: the first split of the words into FROM and TO that names a pair
  // of units converts ("stupeň fahr" "K" as well as "stupeň" "fahr" "K"). Words before them may name
  // the category when the units alone leave it open ("Teplota" "°C" "°F").
  TOutcome ConvertWords(const QString& input, const QStringList& words) const;
  // One line "INPUT [CATEGORY] FROM TO", words separated by blanks.
  TOutcome ConvertLine(const QString& line) const;

 private:
  // The first split of the words into two names that give a pair of units in the category (< 0: any).
  std::optional<TUnitPair> Split(const QStringList& words, int category, QString* from, QString* to) const;

  TGroups FGroups;
  TUnitIndex FIndex;
  TResultFormat FFormat;
};

// The words of a line, blanks collapsed.
QStringList WordsOf(const QString& line);
