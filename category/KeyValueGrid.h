// A two-column grid of names and values, edited in place, with a title row of column captions.
// Insert adds a row above the current one and Down on the last row appends one (both only when the
// current row has a name), Ctrl+Delete deletes the current row, and a row left with neither name nor
// value is dropped when the cursor leaves it. Tab moves from cell to cell and leaves the grid at its ends;
// Enter is left to the window (a dialog's default button). Ctrl+Z drops what is being typed in a cell, or
// else takes back the last change of the rows. The two columns share the grid's width.
// The grid always shows at least one row.
#pragma once

#include <QList>
#include <QPair>
#include <QTableWidget>

#include <optional>

class QAction;

class TKeyValueGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit TKeyValueGrid(QWidget* parent = nullptr);
  ~TKeyValueGrid() override;

  // Leaves one blank row.
  void ClearRows();
  // The first row appended after ClearRows takes the blank row's place.
  void AppendRow(const QString& name, const QString& value);
  int RowCount() const { return rowCount(); }
  QString Name(int row) const { return CellText(row, 0); }
  QString Value(int row) const { return CellText(row, 1); }
  // Stores what the open editor holds, so that the rows show everything the user typed. False when a name
  // was refused: its editor is open again with the text, for correcting.
  bool CommitEdit();

  // Marks the cell as faulty, with the fault as its tooltip, or takes the mark away for an empty fault; an
  // editor open over the cell shows the mark too.
  void MarkCell(int row, int column, const QString& fault);
  // The text of the cell's editor as the user types it, before it is stored.
  QString EditorText(int row, int column) const;

  // The row commands for menus and buttons, with the keys that do the same.
  QAction* InsertRowAction() const { return FInsertRow; }
  QAction* DeleteRowAction() const { return FDeleteRow; }
  QAction* UndoAction() const { return FUndo; }

 signals:
  // The user typed in a cell's editor; the cell does not hold the text until the editor closes.
  void CellTyped(int row, int column, const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class TDelegate;
  struct TRefusal {
    int Row;
    QString Text;
    QString Message;
  };
  // What Ctrl+Z brings back: the rows and the cell the cursor was in.
  struct TSnapshot {
    QList<QPair<QString, QString>> Rows;
    int Row;
    int Column;
  };

  QAction* RowAction(const QString& caption, const QKeySequence& keys, const QString& hint);
  // Runs a row command from a menu or a button as its key would run it, and gives the grid the focus back.
  void RunCommand(int key, Qt::KeyboardModifiers modifiers);
  void Remember();
  void Undo();
  void ShareWidth();

  // A key pressed in the open editor that the grid handles itself.
  bool EditorKey(QEvent* event);
  bool HandleKey(const QKeyEvent& key);
  // The next or previous cell, row by row; false at either end of the grid.
  bool MoveByTab(bool forward);
  // To the window's next or previous control.
  void LeaveGrid(bool forward);
  // Why the row may not take the name: it holds "=", or another row has it (letter case aside); empty
  // when it may.
  QString NameRefusal(int row, const QString& name) const;
  // Opens the editor of a refused name again, with the refused text, and says why; false when there was
  // none.
  bool ReopenRefused();
  void InsertRowAt(int row);
  void DeleteCurrentRow();
  void RemoveRow(int row);
  bool RowIsBlank(int row) const;
  QString CellText(int row, int column) const;
  void SetCellText(int row, int column, const QString& text);
  void ShowMark(QWidget* editor, bool marked) const;

  QAction* FInsertRow;
  QAction* FDeleteRow;
  QAction* FUndo;
  QList<TSnapshot> FHistory;
  // The name column's part of the width: as designed at the first size, then as the user leaves it.
  std::optional<double> FNameShare;
  bool FSharing = false;
  bool FOnlyPlaceholder = true;
  bool FRemoving = false;
  std::optional<TRefusal> FRefused;
};
