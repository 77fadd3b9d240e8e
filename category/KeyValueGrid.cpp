#include "category/KeyValueGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include "ui/UserDialogs.h"

namespace {

// The modifiers the user held; the keypad flag only tells where the key sits.
Qt::KeyboardModifiers Held(const QKeyEvent& key) {
  return key.modifiers() & ~Qt::KeypadModifier;
}

bool IsGridKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Delete) return Held(key) == Qt::ControlModifier;
  return (key.key() == Qt::Key_Insert || key.key() == Qt::Key_Down) && Held(key) == Qt::NoModifier;
}

}  // namespace

// Refuses a name with "=" (a data file line would split there) and lets the grid take its own keys
// from the editor before the editor, or the delegate's own handling of Tab, sees them.
class TKeyValueGrid::TDelegate : public QStyledItemDelegate {
 public:
  explicit TDelegate(TKeyValueGrid* grid) : QStyledItemDelegate(grid), Grid(grid) {}

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QString text = editor->property("text").toString();
    if (index.column() == 0 && text.contains(u'=')) {
      UserDialogs().Warn(Grid, TKeyValueGrid::tr("Název jednotky nesmí obsahovat znak „=“."));
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override {
    return Grid->EditorKey(event) || QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  TKeyValueGrid* Grid;
};

TKeyValueGrid::TKeyValueGrid(QWidget* parent) : QTableWidget(1, 2, parent) {
  setItemDelegate(new TDelegate(this));
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionsMovable(false);
  setTabKeyNavigation(false);
  ClearRows();
}

void TKeyValueGrid::ClearRows() {
  {
    const QScopedValueRollback removing(FRemoving, true);
    setRowCount(0);
  }
  InsertRowAt(0);
  FOnlyPlaceholder = true;
}

void TKeyValueGrid::AppendRow(const QString& name, const QString& value) {
  if (!FOnlyPlaceholder) InsertRowAt(rowCount());
  FOnlyPlaceholder = false;
  SetCellText(rowCount() - 1, 0, name);
  SetCellText(rowCount() - 1, 1, value);
}

void TKeyValueGrid::CommitEdit() {
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TKeyValueGrid::keyPressEvent(QKeyEvent* event) {
  // Enter belongs to the dialog's default button; the open editor's text is stored first.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    CommitEdit();
    event->ignore();
    return;
  }
  if (!HandleKey(*event)) QTableWidget::keyPressEvent(event);
}

bool TKeyValueGrid::EditorKey(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // Tab leaves the grid for the window's next control, as it does from any other field.
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
    if (event->type() == QEvent::ShortcutOverride) return false;
    CommitEdit();
    focusNextPrevChild(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return true;
  }
  // The editor would take Ctrl+Delete for itself.
  if (!IsGridKey(key)) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return HandleKey(key);
}

bool TKeyValueGrid::HandleKey(const QKeyEvent& key) {
  if (!IsGridKey(key)) return false;
  const int row = currentRow();
  if (key.key() == Qt::Key_Delete) {
    DeleteCurrentRow();
    return true;
  }
  if (key.key() == Qt::Key_Insert) {
    CommitEdit();
    if (row >= 0 && !Name(row).isEmpty()) {
      InsertRowAt(row);
      setCurrentCell(row, 0);
    }
    return true;
  }
  // Down: to the next row, or onto a new one under a named last row.
  CommitEdit();
  const int column = qMax(currentColumn(), 0);
  if (row < rowCount() - 1) {
    setCurrentCell(row + 1, column);
  } else if (row >= 0 && !Name(row).isEmpty()) {
    InsertRowAt(rowCount());
    setCurrentCell(row + 1, column);
  }
  return true;
}

void TKeyValueGrid::InsertRowAt(int row) {
  insertRow(row);
  SetCellText(row, 0, {});
  SetCellText(row, 1, {});
  FOnlyPlaceholder = false;
}

void TKeyValueGrid::DeleteCurrentRow() {
  const int row = currentRow();
  if (row < 0) return;
  const int column = qMax(currentColumn(), 0);
  RemoveRow(row);
  if (rowCount() == 0) ClearRows();
  setCurrentCell(qMin(row, rowCount() - 1), column);
}

void TKeyValueGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // The editor is always up while the grid has the focus, also after Tab brought the focus back.
  if (state() != QAbstractItemView::EditingState && currentIndex().isValid()) edit(currentIndex());
}

void TKeyValueGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableWidget::currentChanged(current, previous);
  // While a row is being removed the cursor moves off it too; that row is on its way out already.
  if (FRemoving) return;
  const int left = previous.row();
  if (left >= 0 && left != current.row() && rowCount() > 1 && RowIsBlank(left)) RemoveRow(left);
}

void TKeyValueGrid::RemoveRow(int row) {
  const QScopedValueRollback removing(FRemoving, true);
  removeRow(row);
}

bool TKeyValueGrid::RowIsBlank(int row) const {
  return Name(row).isEmpty() && Value(row).isEmpty();
}

QString TKeyValueGrid::CellText(int row, int column) const {
  const QTableWidgetItem* cell = item(row, column);
  return cell != nullptr ? cell->text() : QString();
}

void TKeyValueGrid::SetCellText(int row, int column, const QString& text) {
  setItem(row, column, new QTableWidgetItem(text));
}
