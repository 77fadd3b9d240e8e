#include "window/AllUnitsModel.h"

#include "conversion/ErrorLine.h"
#include "numbers/NumberFormat.h"

TAllUnitsModel::TAllUnitsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TAllUnitsModel::Ask(TQuestion question) {
  // The same units with another input, unit, decimals or separator: only the values change, and a view
  // keeps its selection and scrolling.
  if (question.Category == FQuestion.Category) {
    FFromInput.reset();
    FQuestion = std::move(question);
    FValues.clear();
    if (rowCount() > 0) emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::DisplayRole});
    return;
  }
  beginResetModel();
  FFromInput.reset();
  FQuestion = std::move(question);
  FValues.clear();
  endResetModel();
}

// Plain numbers, without the grouping shown for reading: a spreadsheet reads them as numbers.
QString TAllUnitsModel::RowsText(const QList<int>& rows) const {
  QString text;
  for (const int row : rows) text += FQuestion.Category.Units[row].Name + u'\t' + Value(row).Text + u'\n';
  return text;
}

int TAllUnitsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(FQuestion.Category.Units.size());
}

int TAllUnitsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant TAllUnitsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole && index.column() == 1)
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (index.column() == 0) return FQuestion.Category.Units[index.row()].Name;
  const TValue& value = Value(index.row());
  return value.Number && FQuestion.GroupThousands ? GroupedThousands(value.Text, FQuestion.Format.Separator)
                                                  : value.Text;
}

QVariant TAllUnitsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? tr("Jednotka") : tr("Hodnota");
}

// The value in a unit, or why there is none, as the main window would show it for that output unit but
// for the notation of large numbers.
const TAllUnitsModel::TValue& TAllUnitsModel::Value(int row) const {
  auto found = FValues.constFind(row);
  if (found != FValues.constEnd()) return *found;
  if (!FFromInput)
    FFromInput.emplace(FQuestion.Category, FQuestion.InUnit, FQuestion.Input, FQuestion.Format);
  const TConversion run = FFromInput->To(row);
  if (run.Error) return *FValues.insert(row, TValue{ErrorLineText(*run.Error), false});
  // Fixed decimals keep up to 18 whole digits in plain notation, which in a column of a category's units
  // stand next to scientific ones and read as the larger number. The column writes plainly only what the
  // general format writes plainly, up to 15 whole digits, and the rest in scientific notation, so that a
  // number's notation says its size.
  const std::optional<int> decimals = FQuestion.Format.Decimals;
  const int exponentDigits = !decimals ? 3 : *decimals <= 4 ? *decimals : 0;
  return *FValues.insert(
      row, TValue{ScientificBeyond(run.Output, 15, FQuestion.Format.Separator, exponentDigits), true});
}
