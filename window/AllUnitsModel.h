// The input value in every unit of one category, worked out row by row when a view asks for the row: a
// category of any size follows each keystroke at the cost of the rows on the screen, not of all its units.
#pragma once

#include <QAbstractTableModel>
#include <QHash>

#include <optional>

#include "catalogue/Catalogue.h"
#include "conversion/Converter.h"

class TAllUnitsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What the table answers: the input text in the input unit of the category, written as the result is.
  struct TQuestion {
    TGroupRec Category;  // a copy that shares the catalogue's lists until either changes
    int InUnit = -1;
    QString Input;
    TResultFormat Format;
    bool GroupThousands = false;
  };

  explicit TAllUnitsModel(QObject* parent = nullptr);

  void Ask(TQuestion question);
  // The rows as lines of "unit TAB value", which a spreadsheet takes as cells.
  QString RowsText(const QList<int>& rows) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct TValue {
    QString Text;  // the number as written, ungrouped, or why there is none
    bool Number;
  };
  const TValue& Value(int row) const;

  TQuestion FQuestion;
  mutable QHash<int, TValue> FValues;  // the rows worked out since the last question
  // The input read and brought to the base unit once for all rows, at the first row asked for.
  mutable std::optional<TConversionFrom> FFromInput;
};
