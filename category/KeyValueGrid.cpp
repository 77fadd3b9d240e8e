#include "category/KeyValueGrid.h"

#include <utility>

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
      // The text stays for correcting: the cell's editor comes back with it once the warning is read.
      Grid->FRefused = TKeyValueGrid::TRefusal{index.row(), text};
      UserDialogs().Warn(Grid, TKeyValueGrid::tr("Název jednotky nesmí obsahovat znak „=“."));
      QMetaObject::invokeMethod(
          Grid, [grid = Grid] { grid->ReopenRefused(); }, Qt::QueuedConnection);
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

TKeyValueGrid::~TKeyValueGrid() {
  // An editor still open is destroyed after this grid; its key filter, the delegate, must not reach the
  // grid then.
  delete itemDelegate();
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

bool TKeyValueGrid::CommitEdit() {
  QWidget* editor = indexWidget(currentIndex());
  if (editor == nullptr) return true;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  return !ReopenRefused();
}

bool TKeyValueGrid::ReopenRefused() {
  if (!FRefused) return false;
  const TRefusal refused = *std::exchange(FRefused, std::nullopt);
  if (refused.Row >= rowCount()) return false;
  setCurrentCell(refused.Row, 0);
  if (state() != QAbstractItemView::EditingState) edit(currentIndex());
  if (QWidget* editor = indexWidget(currentIndex())) {
    editor->setProperty("text", refused.Text);
    editor->setFocus();
  }
  return true;
}

void TKeyValueGrid::LeaveGrid(bool forward) {
  // The open editor is in the focus chain next to the grid: the way out starts from the grid itself and
  // passes over everything inside it.
  QWidget* next = this;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
  } while (next != this && (isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) ||
                            !next->isVisibleTo(window()) || !next->isEnabled()));
  if (next != this) next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TKeyValueGrid::MoveByTab(bool forward) {
  const int row = currentRow();
  const int column = currentColumn();
  if (row < 0) return false;
  if (forward && column == 0) {
    setCurrentCell(row, 1);
  } else if (forward && row < rowCount() - 1) {
    setCurrentCell(row + 1, 0);
  } else if (!forward && column == 1) {
    setCurrentCell(row, 0);
  } else if (!forward && row > 0) {
    setCurrentCell(row - 1, 1);
  } else {
    return false;
  }
  return true;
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
  // Tab goes from cell to cell, name, definition, next row, and leaves the grid for the window's next
  // control at either end.
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
    if (event->type() == QEvent::ShortcutOverride) return false;
    if (!CommitEdit()) return true;
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    if (!MoveByTab(forward)) LeaveGrid(forward);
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
    if (!CommitEdit()) return true;
    if (row >= 0 && !Name(row).isEmpty()) {
      InsertRowAt(row);
      setCurrentCell(row, 0);
    }
    return true;
  }
  // Down: to the next row, or onto a new one under a named last row.
  if (!CommitEdit()) return true;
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
  const bool refused = FRefused && FRefused->Row == left;
  if (left >= 0 && left != current.row() && rowCount() > 1 && RowIsBlank(left) && !refused) RemoveRow(left);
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
