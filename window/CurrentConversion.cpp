#include "window/CurrentConversion.h"

#include "conversion/ErrorLine.h"
#include "document/CatalogueDocument.h"
#include "numbers/NumberFormat.h"
#include "window/Precision.h"

TCurrentConversion::TCurrentConversion(const TCatalogueDocument& document, QObject* parent)
    : QObject(parent), FDocument(document) {}

const TGroupRec* TCurrentConversion::Group() const {
  const TGroups& groups = FDocument.Groups();
  return FCategory >= 0 && FCategory < groups.size() ? &groups[FCategory] : nullptr;
}

QString TCurrentConversion::UnitName(int unit) const {
  const TGroupRec* group = Group();
  return group != nullptr && unit >= 0 && unit < group->Units.size() ? group->Units[unit].Name : QString();
}

TResultFormat TCurrentConversion::Format() const {
  return {DecimalsOfItem(FPrecision), FSeparator};
}

QString TCurrentConversion::ShownOutput() const {
  return FGrouped ? GroupedThousands(FResult.Output, FSeparator) : FResult.Output;
}

QString TCurrentConversion::ErrorLine() const {
  QStringList sources{FInput};
  if (const TGroupRec* group = Group(); FResult.Error && group != nullptr)
    for (const int unit : {FIn, FOut})
      if (unit >= 0 && unit < group->Units.size()) sources << group->Units[unit].Value;
  return ErrorLineText(FResult.Error.value_or(QString()), sources);
}

void TCurrentConversion::Choose(int category, int in, int out, std::optional<int> precision) {
  FCategory = category;
  FIn = in;
  FOut = out;
  if (precision) FPrecision = *precision;
  Run();
}

void TCurrentConversion::SetUnits(int in, int out) {
  FIn = in;
  FOut = out;
  Run();
}

void TCurrentConversion::SetInput(const QString& input) {
  FInput = input;
  Run();
}

void TCurrentConversion::SetPrecision(int precision) {
  FPrecision = precision;
  Run();
}

void TCurrentConversion::SetSeparator(QChar separator) {
  FSeparator = separator;
  Run();
}

void TCurrentConversion::SetGroupsThousands(bool grouped) {
  FGrouped = grouped;
  Run();
}

void TCurrentConversion::Run() {
  // Without a category (a new document, the last one deleted) nothing is converted, and nothing of the
  // last result may go on standing as if it were.
  FResult =
      RunConversion(FDocument.Groups(), Group() != nullptr ? FCategory : -1, FIn, FOut, FInput, Format());
  emit Changed();
}
