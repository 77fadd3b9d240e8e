#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <utility>

#include "category/KeyValueGrid.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/ScriptedUser.h"

namespace {

using TRows = QList<QPair<QString, QString>>;

TRows Rows(const TKeyValueGrid& grid) {
  TRows rows;
  for (int row = 0; row < grid.RowCount(); ++row) rows.append({grid.Name(row), grid.Value(row)});
  return rows;
}

}  // namespace

class KeyValueGridTest : public QObject {
  Q_OBJECT

  TIsolatedFolders Folders;
  TScriptedUser Dialogs;
  std::unique_ptr<TKeyValueGrid> Grid;

  // A shown grid holding the rows, the cursor on the given cell, its editor open.
  void Show(const TRows& rows, int row, int column = 0) {
    Grid = std::make_unique<TKeyValueGrid>();
    for (const auto& [name, value] : rows) Grid->AppendRow(name, value);
    QVERIFY(ShowActive(*Grid));
    Grid->setCurrentCell(row, column);
  }

  static QWidget* Focused() { return QApplication::focusWidget(); }

  QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(Grid->indexWidget(Grid->currentIndex())); }

 private slots:
  void init() {
    Dialogs.Warnings.clear();
    Dialogs.WhileWarning = nullptr;
  }

  void clearedGridShowsOneBlankRow() {
    TKeyValueGrid grid;
    grid.AppendRow(QStringLiteral("m"), QStringLiteral("1"));
    grid.ClearRows();
    QCOMPARE(Rows(grid), (TRows{{"", ""}}));
    grid.AppendRow(QStringLiteral("m"), QStringLiteral("1"));
    grid.AppendRow(QString(), QString());
    QCOMPARE(Rows(grid), (TRows{{"m", "1"}, {"", ""}}));
  }

  void editorIsAlwaysOpenOnTheCurrentCell() {
    Show({{"m", "1"}, {"km", "1000"}}, 1, 1);
    QVERIFY(Editor() != nullptr);
    QCOMPARE(Editor()->text(), QStringLiteral("1000"));
    QCOMPARE(Focused(), Editor());
  }

  void insertAddsARowAboveANamedRow() {
    Show({{"m", "1"}, {"km", "1000"}}, 1);
    QTest::keyClick(Focused(), Qt::Key_Insert);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"", ""}, {"km", "1000"}}));
    QCOMPARE(Grid->currentRow(), 1);
    // The new row has no name, so Insert adds nothing more.
    QTest::keyClick(Focused(), Qt::Key_Insert);
    QCOMPARE(Grid->RowCount(), 3);
  }

  void downOnTheLastRowAppendsOnlyUnderANamedRow() {
    Show({{"m", "1"}, {"km", "1000"}}, 0);
    QTest::keyClick(Focused(), Qt::Key_Down);
    QCOMPARE(Grid->currentRow(), 1);
    QTest::keyClick(Focused(), Qt::Key_Down);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"km", "1000"}, {"", ""}}));
    QCOMPARE(Grid->currentRow(), 2);
    QTest::keyClick(Focused(), Qt::Key_Down);
    QCOMPARE(Grid->RowCount(), 3);
  }

  void typedNameCountsForDownAndIsKept() {
    Show({}, 0);
    QTest::keyClicks(Focused(), QStringLiteral("mm"));
    QTest::keyClick(Focused(), Qt::Key_Down);
    QCOMPARE(Rows(*Grid), (TRows{{"mm", ""}, {"", ""}}));
  }

  void upMovesTheCursorAndDropsALeftBlankRow() {
    Show({{"m", "1"}, {"km", "1000"}}, 1);
    QTest::keyClick(Focused(), Qt::Key_Down);
    QCOMPARE(Grid->RowCount(), 3);
    QTest::keyClick(Focused(), Qt::Key_Up);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"km", "1000"}}));
    QCOMPARE(Grid->currentRow(), 1);
  }

  void blankRowWithADefinitionStays() {
    Show({{"m", "1"}}, 0);
    QTest::keyClick(Focused(), Qt::Key_Insert);
    Grid->setCurrentCell(0, 1);
    QTest::keyClicks(Focused(), QStringLiteral("5"));
    Grid->setCurrentCell(1, 0);
    QCOMPARE(Rows(*Grid), (TRows{{"", "5"}, {"m", "1"}}));
  }

  void ctrlDeleteDeletesTheCurrentRowEvenWhileEditing_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<TRows>("left");
    QTest::newRow("first") << 0 << TRows{{"km", "1000"}, {"cm", "0.01"}};
    QTest::newRow("middle") << 1 << TRows{{"m", "1"}, {"cm", "0.01"}};
    QTest::newRow("last") << 2 << TRows{{"m", "1"}, {"km", "1000"}};
  }

  void ctrlDeleteDeletesTheCurrentRowEvenWhileEditing() {
    QFETCH(int, row);
    QFETCH(TRows, left);
    Show({{"m", "1"}, {"km", "1000"}, {"cm", "0.01"}}, row);
    QVERIFY(Editor() != nullptr);
    QTest::keyClick(Focused(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), left);
  }

  void deletingEveryRowLeavesOneBlankRow() {
    Show({{"m", "1"}, {"km", "1000"}}, 0);
    for (int i = 0; i < 3; ++i) QTest::keyClick(Focused(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), (TRows{{"", ""}}));
  }

  // The refused name stays in its cell for correcting, and the cursor stays with it.
  void nameWithAnEqualsSignIsRefused() {
    Show({{"m", "1"}}, 0);
    Editor()->setText(QStringLiteral("a=b"));
    QVERIFY(!Grid->CommitEdit());
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}}));
    QCOMPARE(Dialogs.Warnings, QStringList{QStringLiteral("Název jednotky nesmí obsahovat znak „=“.")});
    QCOMPARE(Grid->currentColumn(), 0);
    QVERIFY(Editor() != nullptr);
    QCOMPARE(Editor()->text(), QStringLiteral("a=b"));

    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Dialogs.Warnings.size(), 2);
    QCOMPARE(Grid->currentColumn(), 0);
    Editor()->setText(QStringLiteral("ab"));
    QVERIFY(Grid->CommitEdit());
    QCOMPARE(Rows(*Grid), (TRows{{"ab", "1"}}));

    // A definition may hold "=".
    Grid->setCurrentCell(0, 1);
    Editor()->setText(QStringLiteral("a=b"));
    QVERIFY(Grid->CommitEdit());
    QCOMPARE(Rows(*Grid), (TRows{{"ab", "a=b"}}));
    QCOMPARE(Dialogs.Warnings.size(), 2);
  }

  // Tab and Shift+Tab go name, definition, next row. (Leaving at the ends needs a window with other
  // controls: the category editor's tests.)
  void tabMovesFromCellToCell() {
    Show({{"m", "1"}, {"km", "1000"}}, 0);
    const auto at = [this] { return std::pair(Grid->currentRow(), Grid->currentColumn()); };
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(at(), std::pair(0, 1));
    QVERIFY(Editor() != nullptr);
    Editor()->setText(QStringLiteral("1.0"));
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(at(), std::pair(1, 0));
    QCOMPARE(Grid->Value(0), QStringLiteral("1.0"));
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    QCOMPARE(at(), std::pair(0, 1));
    QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(at(), std::pair(0, 0));
  }

  // Every change of the rows is taken back by Ctrl+Z, also while a cell's editor is open.
  void ctrlZTakesBackTheLastChange_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rowsAfterChange");
    QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << QString() << 3;
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << QString() << 1;
    QTest::newRow("Down appends") << int(Qt::Key_Down) << int(Qt::NoModifier) << QString() << 3;
    QTest::newRow("a name stored by Tab")
        << int(Qt::Key_Tab) << int(Qt::NoModifier) << QStringLiteral("dm") << 2;
  }

  void ctrlZTakesBackTheLastChange() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(int, rowsAfterChange);
    const TRows before{{"m", "1"}, {"km", "1000"}};
    Show(before, 1);
    if (!typed.isEmpty()) Editor()->setText(typed);
    QTest::keyClick(Focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Grid->RowCount(), rowsAfterChange);
    QVERIFY(Rows(*Grid) != before);
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), before);
    QCOMPARE(Grid->currentRow(), 1);
    QVERIFY(Editor() != nullptr);
  }

  void ctrlZDropsTheTypingFirstThenTheChangesOneByOne() {
    Show({{"m", "1"}, {"km", "1000"}, {"cm", "0.01"}}, 0);
    QTest::keyClick(Focused(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(Focused(), Qt::Key_Delete, Qt::ControlModifier);
    Editor()->setText(QStringLiteral("mm"));
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Editor()->text(), QStringLiteral("cm"));
    QCOMPARE(Rows(*Grid), (TRows{{"cm", "0.01"}}));
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), (TRows{{"km", "1000"}, {"cm", "0.01"}}));
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"km", "1000"}, {"cm", "0.01"}}));
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"km", "1000"}, {"cm", "0.01"}}));
  }

  void fillingIsNoChangeToTakeBack() {
    Show({{"m", "1"}}, 0);
    Grid->ClearRows();
    Grid->AppendRow(QStringLiteral("km"), QStringLiteral("1000"));
    QTest::keyClick(Focused(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Rows(*Grid), (TRows{{"km", "1000"}}));
  }

  // Menus and buttons run the same commands as the keys, and leave the cell editor open in the grid.
  void rowCommandsDoWhatTheirKeysDo() {
    Show({{"m", "1"}, {"km", "1000"}}, 1);
    const struct {
      QAction* Command;
      QString Caption;
      QKeySequence Keys;
    } commands[] = {
        {Grid->InsertRowAction(), QStringLiteral("&Přidat řádek"), QKeySequence(Qt::Key_Insert)},
        {Grid->DeleteRowAction(), QStringLiteral("&Smazat řádek"), QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {Grid->UndoAction(), QStringLiteral("&Vrátit změnu"), QKeySequence(Qt::CTRL | Qt::Key_Z)}};
    for (const auto& command : commands) {
      QCOMPARE(command.Command->text(), command.Caption);
      QCOMPARE(command.Command->shortcut(), command.Keys);
      QVERIFY(!command.Command->toolTip().isEmpty());
    }
    Grid->InsertRowAction()->trigger();
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"", ""}, {"km", "1000"}}));
    QCOMPARE(Focused(), Editor());
    Grid->setCurrentCell(0, 0);
    Grid->DeleteRowAction()->trigger();
    QCOMPARE(Rows(*Grid), (TRows{{"km", "1000"}}));
    Grid->UndoAction()->trigger();
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}, {"km", "1000"}}));
    QCOMPARE(Focused(), Editor());
  }

  // The name column keeps its part of the width, the definitions take the rest: never a horizontal
  // scroll bar, at any width or font size.
  void columnsShareTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("fontScale");
    QTest::newRow("as designed") << 353 << 1.0;
    QTest::newRow("wider") << 700 << 1.0;
    QTest::newRow("much wider, larger font") << 1200 << 1.5;
    QTest::newRow("large font") << 353 << 1.5;
  }

  void columnsShareTheWidth() {
    QFETCH(int, width);
    QFETCH(double, fontScale);
    TRows rows;
    for (int i = 0; i < 30; ++i)
      rows.append({QStringLiteral("jednotka %1").arg(i), QStringLiteral("%1").arg(i)});
    Show(rows, 0);
    QFont font = Grid->font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    Grid->setFont(font);
    Grid->resize(353, 164);
    Grid->setColumnWidth(0, 174);
    Grid->resize(width, 164);
    QTRY_COMPARE(Grid->columnWidth(0) + Grid->columnWidth(1), Grid->viewport()->width());
    const double share = static_cast<double>(Grid->columnWidth(0)) / Grid->viewport()->width();
    QVERIFY2(share > 0.45 && share < 0.55, qPrintable(QString::number(share)));
    QVERIFY(!Grid->horizontalScrollBar()->isVisible());
  }

  void refusalWarnsOnceWhenTheWarningTakesTheFocus() {
    Show({{"m", "1"}}, 0);
    Dialogs.WhileWarning = [] { QApplication::focusWidget()->clearFocus(); };
    Editor()->setText(QStringLiteral("a=b"));
    Grid->setCurrentCell(0, 1);
    QTRY_COMPARE(Dialogs.Warnings.size(), 1);
    QTest::qWait(50);
    QCOMPARE(Dialogs.Warnings.size(), 1);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}}));
  }
};

QTEST_MAIN(KeyValueGridTest)
#include "KeyValueGridTest.moc"
