// The conversion: the input and the units' definitions evaluated by the engine, the value converted
// exactly where they are all rational, else in extended precision, and rounded once for showing with the
// chosen precision.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "catalogue/Catalogue.h"
#include "numbers/Evaluation.h"

struct TConversion {
  QString InLabel;   // the input unit's name, " " when none is selected
  QString OutLabel;  // the output unit's name, " " when none is selected
  QString Output;    // empty when the run stopped early or failed
  std::optional<QString>
      Error;  // why there is no output: a value that gives no number, or an arithmetic error
};

// How a result is written: a number of decimals, 0 to 12, or none for the general format, and the user's
// decimal separator, with which the input is also read (TypedNumber.h).
struct TResultFormat {
  std::optional<int> Decimals;
  QChar Separator = u'.';
};

// One run of Convert for a valid category index (the caller handles "no tabs"); indices -1 = nothing
// selected.
TConversion RunConversion(const TGroups& groups, int category, int inIndex, int outIndex,
                          const QString& input, const TResultFormat& format);

// One input in one unit of a category, converted to any unit of it: the input is read and brought to the
// base unit once, however many units it is then converted to, as the view of all units asks. Each result
// is the one RunConversion gives for the same units. Refers to the category, which must outlive it.
class TConversionFrom {
 public:
  TConversionFrom(const TGroupRec& category, int inIndex, const QString& input, const TResultFormat& format);

  TConversion To(int outIndex) const;

 private:
  const TGroupRec& FCategory;
  const TDataRec* FIn;
  bool FInput;                    // an input to convert: none when it is empty or no input unit is chosen
  bool FInFormula = false;        // the input unit is a formula, so the base value is no exact product
  std::optional<TNumber> FBase;   // the input in the base unit
  std::optional<QString> FError;  // why the input gives no base value
  TResultFormat FFormat;
};
