// The input value in every unit of its category at once, beside the main window. Rows or the whole table
// copy as tab-separated text, which a spreadsheet takes as cells.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QTableWidget;

class TAllUnitsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TAllUnitsWindow(QWidget* parent = nullptr);

  // One row per unit: its name and the value in it (or why there is none).
  void ShowRows(const QString& caption, const QList<QPair<QString, QString>>& rows);
  // The selected rows, or the whole table, as lines of "unit TAB value".
  QString SelectedText() const;
  QString AllText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString RowsText(const QList<int>& rows) const;
  QTableWidget* FTable;
};
