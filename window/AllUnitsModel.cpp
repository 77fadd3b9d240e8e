#include "window/AllUnitsModel.h"

#include "conversion/Converter.h"
#include "conversion/NumberFormat.h"

TAllUnitsModel::TAllUnitsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TAllUnitsModel::Ask(TQuestion question) {
  beginResetModel();
  FQuestion = std::move(question);
  FValues.clear();
  endResetModel();
}

QString TAllUnitsModel::RowsText(const QList<int>& rows) const {
  QString text;
  for (const int row : rows) text += FQuestion.Category.Units[row].Name + u'\t' + Value(row) + u'\n';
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
  return index.column() == 0 ? FQuestion.Category.Units[index.row()].Name : Value(index.row());
}

QVariant TAllUnitsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section == 0 ? tr("Jednotka") : tr("Hodnota");
}

// The value in a unit, or why there is none, as the main window would show it for that output unit.
const QString& TAllUnitsModel::Value(int row) const {
  auto found = FValues.constFind(row);
  if (found != FValues.constEnd()) return *found;
  const TConversion run = RunConversion(TGroups{FQuestion.Category}, 0, FQuestion.InUnit, row,
                                        FQuestion.Input, FQuestion.Precision, FQuestion.Separator);
  const QString value =
      FQuestion.GroupThousands ? GroupedThousands(run.Output, FQuestion.Separator) : run.Output;
  return *FValues.insert(row, run.Error.value_or(value));
}
