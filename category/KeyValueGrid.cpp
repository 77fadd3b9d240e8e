#include "category/KeyValueGrid.h"

#include <utility>

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include "catalogue/Catalogue.h"
#include "ui/UserDialogs.h"

namespace {

// The modifiers the user held; the keypad flag only tells where the key sits.
Qt::KeyboardModifiers Held(const QKeyEvent& key) {
  return key.modifiers() & ~Qt::KeypadModifier;
}

// Changes kept for Ctrl+Z; an editor's session rarely needs more.
constexpr qsizetype HistoryDepth = 100;

bool IsGridKey(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Z) return Held(key) == Qt::ControlModifier;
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
    const QString refusal = index.column() == 0 ? Grid->NameRefusal(index.row(), text) : QString();
    if (!refusal.isEmpty()) {
      // The text stays for correcting: the cell's editor comes back with it, and the warning is shown
      // then. Not here: a warning is a modal box whose event loop would run while the view is still
      // closing this editor.
      Grid->FRefused = TKeyValueGrid::TRefusal{index.row(), text, refusal};
      QMetaObject::invokeMethod(
          Grid,
          [grid = QPointer<TKeyValueGrid>(Grid)] {
            if (grid) grid->ReopenRefused();
          },
          Qt::QueuedConnection);
      return;
    }
    if (text != index.data().toString()) Grid->Remember();
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  // The editor lies over the cell, outside what a screen reader walks of the grid: it says itself which
  // cell it edits.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor == nullptr) return editor;
    editor->setAccessibleName(TKeyValueGrid::tr("%1, řádek %2")
                                  .arg(index.model()->headerData(index.column(), Qt::Horizontal).toString())
                                  .arg(index.row() + 1));
    Grid->ShowMark(editor, index.data(Qt::ToolTipRole).isValid());
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      connect(line, &QLineEdit::textEdited, Grid,
              [grid = Grid, cell = QPersistentModelIndex(index)](const QString& text) {
                if (cell.isValid()) emit grid->CellTyped(cell.row(), cell.column(), text);
              });
    return editor;
  }

  // Only a change of the cell's text reaches its open editor: a mark of a fault changes the cell too, and
  // must not put back the stored text over what is being typed.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QVariant text = index.data(Qt::EditRole);
    if (editor->property(ModelText).isValid() && editor->property(ModelText) == text) return;
    editor->setProperty(ModelText, text);
    QStyledItemDelegate::setEditorData(editor, index);
  }

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override {
    if (Grid->EditorKey(event)) return true;
    // Enter goes on to the grid, which stores the text and leaves the key to the dialog's default button.
    // The delegate's own handling would store and close the editor once more, later, when the grid may
    // have closed it already and opened another.
    // Esc goes on too: the editor is always open, and Esc is the dialog's key to leave, not the cell's.
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<const QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return false;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  // The cell's text the editor was last given.
  static constexpr char ModelText[] = "modelText";
  TKeyValueGrid* Grid;
};

TKeyValueGrid::TKeyValueGrid(QWidget* parent)
    : QTableWidget(1, 2, parent),
      FInsertRow(RowAction(tr("&Přidat řádek"), QKeySequence(Qt::Key_Insert),
                           tr("Vložení prázdného řádku nad aktuální řádek"))),
      FDeleteRow(RowAction(tr("&Smazat řádek"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                           tr("Smazání aktuálního řádku"))),
      FUndo(RowAction(tr("&Vrátit změnu"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                      tr("Vrácení poslední změny v tabulce jednotek"))) {
  connect(FInsertRow, &QAction::triggered, this, [this] { RunCommand(Qt::Key_Insert, Qt::NoModifier); });
  connect(FDeleteRow, &QAction::triggered, this, [this] { RunCommand(Qt::Key_Delete, Qt::ControlModifier); });
  connect(FUndo, &QAction::triggered, this, [this] { RunCommand(Qt::Key_Z, Qt::ControlModifier); });
  setItemDelegate(new TDelegate(this));
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionsMovable(false);
  horizontalHeader()->setStretchLastSection(true);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    if (column == 0 && !FSharing && FNameShare && viewport()->width() > 0)
      FNameShare = static_cast<double>(width) / viewport()->width();
  });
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
  FHistory.clear();
}

void TKeyValueGrid::AppendRow(const QString& name, const QString& value) {
  if (!FOnlyPlaceholder) InsertRowAt(rowCount());
  FOnlyPlaceholder = false;
  SetCellText(rowCount() - 1, 0, name);
  SetCellText(rowCount() - 1, 1, value);
}

bool TKeyValueGrid::CommitEdit() {
  // The view may close the editor itself while its text is stored.
  const QPointer<QWidget> editor = indexWidget(currentIndex());
  if (editor == nullptr) return !ReopenRefused();
  commitData(editor);
  if (editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
  return !ReopenRefused();
}

QString TKeyValueGrid::NameRefusal(int row, const QString& name) const {
  if (name.contains(u'=')) return tr("Název jednotky nesmí obsahovat znak „=“.");
  // Another row of the same name would take that row's definition: the unit would silently change.
  const QString key = NameKey(name);
  for (int other = 0; other < rowCount(); ++other)
    if (other != row && !name.isEmpty() && NameKey(Name(other)) == key)
      return tr("Jednotka „%1“ už v kategorii je; zvolte jiný název.").arg(Name(other));
  return {};
}

bool TKeyValueGrid::ReopenRefused() {
  if (!FRefused) return false;
  const TRefusal refused = *std::exchange(FRefused, std::nullopt);
  if (refused.Row >= rowCount()) return false;
  setCurrentCell(refused.Row, 0);
  // Said while no cell editor is open: the box takes the focus, and an open editor losing it would store
  // the refused name again, and be refused again.
  UserDialogs().Warn(this, refused.Message);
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
  if (key.key() == Qt::Key_Z) {
    Undo();
    return true;
  }
  if (key.key() == Qt::Key_Delete) {
    if (row >= 0) Remember();
    DeleteCurrentRow();
    return true;
  }
  if (key.key() == Qt::Key_Insert) {
    if (!CommitEdit()) return true;
    if (row >= 0 && !Name(row).isEmpty()) {
      Remember();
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
    Remember();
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

namespace {

// The colours of a fault, as the main window's error line has them.
const QColor FaultText(0x9c, 0, 0);
const QColor FaultGround(0xff, 0xe4, 0xe4);

}  // namespace

void TKeyValueGrid::MarkCell(int row, int column, const QString& fault) {
  QTableWidgetItem* cell = item(row, column);
  if (cell == nullptr) return;
  const bool marked = !fault.isEmpty();
  if (cell->toolTip() != fault) {
    cell->setToolTip(fault);
    cell->setBackground(marked ? QBrush(FaultGround) : QBrush());
    cell->setForeground(marked ? QBrush(FaultText) : QBrush());
  }
  if (QWidget* editor = indexWidget(model()->index(row, column))) ShowMark(editor, marked);
}

void TKeyValueGrid::ShowMark(QWidget* editor, bool marked) const {
  QPalette colours = palette();
  if (marked) {
    colours.setColor(QPalette::Base, FaultGround);
    colours.setColor(QPalette::Text, FaultText);
  }
  editor->setPalette(colours);
}

QString TKeyValueGrid::EditorText(int row, int column) const {
  const QWidget* editor = indexWidget(model()->index(row, column));
  return editor != nullptr ? editor->property("text").toString() : CellText(row, column);
}

QAction* TKeyValueGrid::RowAction(const QString& caption, const QKeySequence& keys, const QString& hint) {
  auto* action = new QAction(caption, this);
  // The grid takes these keys itself, also from an open cell editor; the action shows them in menus.
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WidgetShortcut);
  action->setToolTip(hint);
  action->setStatusTip(hint);
  return action;
}

void TKeyValueGrid::RunCommand(int key, Qt::KeyboardModifiers modifiers) {
  HandleKey(QKeyEvent(QEvent::KeyPress, key, modifiers));
  setFocus(Qt::OtherFocusReason);
  if (state() != QAbstractItemView::EditingState && currentIndex().isValid()) edit(currentIndex());
}

void TKeyValueGrid::Remember() {
  TSnapshot snapshot{{}, currentRow(), currentColumn()};
  for (int row = 0; row < rowCount(); ++row) snapshot.Rows.append({Name(row), Value(row)});
  if (FHistory.size() == HistoryDepth) FHistory.removeFirst();
  FHistory.append(snapshot);
}

void TKeyValueGrid::Undo() {
  // Text typed into the open cell and not yet stored is the latest change: it goes first.
  if (QWidget* editor = indexWidget(currentIndex())) {
    const QString stored = CellText(currentRow(), currentColumn());
    if (editor->property("text").toString() != stored) {
      editor->setProperty("text", stored);
      return;
    }
  }
  if (FHistory.isEmpty()) return;
  const TSnapshot snapshot = FHistory.takeLast();
  FRefused.reset();
  {
    const QScopedValueRollback removing(FRemoving, true);
    setRowCount(0);
    for (const auto& [name, value] : snapshot.Rows) {
      insertRow(rowCount());
      SetCellText(rowCount() - 1, 0, name);
      SetCellText(rowCount() - 1, 1, value);
    }
  }
  setCurrentCell(qBound(0, snapshot.Row, rowCount() - 1), qMax(snapshot.Column, 0));
  if (hasFocus()) edit(currentIndex());
}

void TKeyValueGrid::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addActions({FInsertRow, FDeleteRow});
  menu.addSeparator();
  menu.addAction(FUndo);
  menu.exec(event->globalPos());
}

void TKeyValueGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  ShareWidth();
}

// The name column keeps its part of the width and the definition column takes the rest, so that a wider
// grid or a larger font never needs a horizontal scroll bar.
void TKeyValueGrid::ShareWidth() {
  if (viewport()->width() <= 0) return;
  if (!FNameShare) {
    FNameShare = static_cast<double>(columnWidth(0)) / viewport()->width();
    return;
  }
  const QScopedValueRollback sharing(FSharing, true);
  horizontalHeader()->resizeSection(0, qRound(viewport()->width() * *FNameShare));
}
