#include <QApplication>
#include <QLineEdit>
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

  void refusalWarnsOnceWhenTheWarningTakesTheFocus() {
    Show({{"m", "1"}}, 0);
    Dialogs.WhileWarning = [] { QApplication::focusWidget()->clearFocus(); };
    Editor()->setText(QStringLiteral("a=b"));
    Grid->setCurrentCell(0, 1);
    QCOMPARE(Dialogs.Warnings.size(), 1);
    QCOMPARE(Rows(*Grid), (TRows{{"m", "1"}}));
  }
};

QTEST_MAIN(KeyValueGridTest)
#include "KeyValueGridTest.moc"
