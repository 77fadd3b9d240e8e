#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "category/KeyValueGrid.h"
#include "category/UEdit.h"
#include "help/HelpWindow.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/HelpAnchors.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/ScriptedUser.h"

Q_DECLARE_METATYPE(TGroupRec)

namespace QTest {
template <>
char* toString(const TGroupRec& t) {
  QStringList units;
  for (const TDataRec& unit : t.Units) units << unit.Name + u'=' + unit.Value;
  return qstrdup(QStringLiteral("[%1] %2").arg(t.Name, units.join(u", ")).toUtf8().constData());
}
}  // namespace QTest

namespace {

TGroupRec Length() {
  return {QStringLiteral("Délka"),
          {{QStringLiteral("m"), QStringLiteral("1")}, {QStringLiteral("km"), QStringLiteral("1000")}}};
}

template <typename T>
T* Child(const TFEdit& editor, const char* name) {
  return editor.findChild<T*>(QString::fromLatin1(name));
}

void SetCell(const TFEdit& editor, int row, int column, const QString& text) {
  Child<TKeyValueGrid>(editor, "VL")->item(row, column)->setText(text);
}

void Press(const TFEdit& editor, const char* button) {
  Child<QPushButton>(editor, button)->click();
}

// The editor active with the grid focused on the cell, its cell editor open; null when never active.
TKeyValueGrid* FocusCell(TFEdit& editor, int row, int column) {
  if (!ShowActive(editor)) return nullptr;
  auto* grid = Child<TKeyValueGrid>(editor, "VL");
  grid->setFocus();
  grid->setCurrentCell(row, column);
  return grid;
}

}  // namespace

class CategoryEditorTest : public QObject {
  Q_OBJECT

  TIsolatedFolders Folders;
  TScriptedUser Dialogs;

 private slots:
  void init() {
    // Qt refusing a call of the grid's (an editor stored or closed twice) is a fault of the grid.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QAbstractItemView")));
    Dialogs.Warnings.clear();
    Dialogs.WhileWarning = nullptr;
  }

  // With a large system font the editor grows with it: rows and names stay in sight.
  void aLargeFontWidensTheEditor() {
    const QFont original = QApplication::font();
    QFont large = original;
    large.setPointSizeF(original.pointSizeF() * 2);
    QApplication::setFont(large);
    TGroupRec category = Length();
    const TFEdit editor(category);
    QApplication::setFont(original);
    const QFontMetrics metrics(large);
    const auto* grid = Child<TKeyValueGrid>(editor, "VL");
    QVERIFY(grid->height() >= 6 * metrics.height());
    QVERIFY(grid->columnWidth(0) >= metrics.horizontalAdvance(QStringLiteral("kilometr čtvereční (km2)")));
    QVERIFY(Child<QLineEdit>(editor, "edNameGroup")->width() >=
            metrics.horizontalAdvance(QStringLiteral("Magnetická indukce")));
  }

  void opensWithTheCategory() {
    TGroupRec category = Length();
    const TFEdit editor(category);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Nastavení jednotek"));
    QCOMPARE(Child<QLabel>(editor, "Label1")->text(), QStringLiteral("Jméno kategorie"));
    QCOMPARE(Child<QLineEdit>(editor, "edNameGroup")->text(), QStringLiteral("Délka"));
    const auto* grid = Child<TKeyValueGrid>(editor, "VL");
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Jednotka"));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Hodnota"));
    // Designed for a font 13 pixels high; a larger font widens the name column with it. The definitions
    // take the rest.
    const int line = editor.fontMetrics().height();
    QCOMPARE(grid->columnWidth(0), std::max(174, 174 * line / 13));
    QCOMPARE(grid->RowCount(), 2);
    QCOMPARE(grid->Name(1), QStringLiteral("km"));
    QCOMPARE(grid->Value(1), QStringLiteral("1000"));
    QCOMPARE(Child<QPushButton>(editor, "btExit")->text(), QStringLiteral("&Zpět"));
    QCOMPARE(Child<QPushButton>(editor, "btOk")->text(), QStringLiteral("&OK"));
    QVERIFY(Child<QPushButton>(editor, "btOk")->isDefault());
  }

  // The designed size is where the editor opens and the least it takes; a larger one gives the grid the
  // room, its two columns sharing the width without a horizontal scroll bar.
  void growsFromItsDesignedSize() {
    TGroupRec category = Length();
    TFEdit editor(category);
    QVERIFY(ShowActive(editor));
    auto* grid = Child<TKeyValueGrid>(editor, "VL");
    // Designed for a font 13 pixels high; a larger font scales the design with it.
    const int line = editor.fontMetrics().height();
    const auto designed = [line](int pixels) { return std::max(pixels, pixels * line / 13); };
    QCOMPARE(grid->size(), QSize(designed(353), designed(164)));
    QCOMPARE(editor.size(), editor.minimumSize());
    QVERIFY(editor.maximumSize().width() > editor.width());
    QCOMPARE(grid->columnWidth(0), designed(174));
    QCOMPARE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());

    editor.resize(editor.width() + 300, editor.height() + 200);
    QTRY_COMPARE(grid->width(), designed(353) + 300);
    QCOMPARE(grid->height(), designed(164) + 200);
    QTRY_COMPARE(grid->columnWidth(0) + grid->columnWidth(1), grid->viewport()->width());
    QVERIFY(qAbs(grid->columnWidth(0) - grid->columnWidth(1)) < 10);
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
  }

  // Buttons beside the name add a row above the current one and delete the current one, leaving the
  // focus in the grid; they carry Czech captions, hints and the editor's help.
  void rowButtonsAddAndDeleteRows_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("add") << "btAddRow"
                         << "&Přidat řádek" << 3;
    QTest::newRow("delete") << "btDelRow"
                            << "&Smazat řádek" << 1;
  }

  void rowButtonsAddAndDeleteRows() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, rowsAfter);
    TGroupRec category = Length();
    TFEdit editor(category);
    auto* grid = FocusCell(editor, 1, 0);
    QVERIFY(grid != nullptr);
    auto* pressed = Child<QPushButton>(editor, qPrintable(button));
    QCOMPARE(pressed->text(), caption);
    QVERIFY(!pressed->toolTip().isEmpty());
    QCOMPARE(pressed->property(HelpContextProperty).toInt(), int(hcFileAndData));
    QTest::mouseClick(pressed, Qt::LeftButton);
    QCOMPARE(grid->RowCount(), rowsAfter);
    QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(grid->RowCount(), 2);
    Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(category, Length());
  }

  // The main window's help key cannot reach a modal dialog, so the editor answers F1 itself: at the part
  // about the focused control, which the Czech and the English page both have.
  void f1ShowsTheEditorsHelpAtTheFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("anchor");
    QTest::newRow("name") << "edNameGroup"
                          << ""
                          << "jmeno-kategorie";
    QTest::newRow("grid") << "VL"
                          << ""
                          << "tabulka-jednotek";
    QTest::newRow("definition being typed") << "VL"
                                            << "2"
                                            << "tabulka-jednotek";
    QTest::newRow("OK") << "btOk"
                        << ""
                        << "ok-zpet";
    QTest::newRow("back") << "btExit"
                          << ""
                          << "ok-zpet";
  }

  void f1ShowsTheEditorsHelpAtTheFocusedControl() {
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, anchor);
    TGroupRec category = Length();
    TFEdit editor(category);
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto* target = editor.findChild<QWidget*>(control);
    target->setFocus();
    if (!typed.isEmpty()) {
      editor.findChild<TKeyValueGrid*>(QStringLiteral("VL"))->setCurrentCell(0, 1);
      QTest::keyClicks(QApplication::focusWidget(), typed);
    }
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus == target || (focus != nullptr && target->isAncestorOf(focus)));
    QVERIFY(typed.isEmpty() || qobject_cast<QLineEdit*>(focus) != nullptr);
    QTest::keyClick(focus, Qt::Key_F1);
    const auto* help = editor.findChild<THelpWindow*>();
    QVERIFY(help != nullptr);
    QCOMPARE(help->CurrentPage().fileName(), HelpTopic(hcFileAndData).fileName());
    QCOMPARE(help->CurrentPage().fragment(), anchor);
    QVERIFY2(PagesWithoutAnchor(help->CurrentPage()).isEmpty(),
             qPrintable(PagesWithoutAnchor(help->CurrentPage()).join(u' ')));
  }

  void okWithoutAChangeIsCancel() {
    TGroupRec category = Length();
    TFEdit editor(category);
    Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(category, Length());
  }

  void okStoresTheGrid_data() {
    QTest::addColumn<TGroupRec>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TGroupRec>("after");
    QTest::addColumn<int>("result");
    const TGroupRec length = Length();
    const auto changed = [](const QString& name, const TDataRec& first, const TDataRec& second) {
      return TGroupRec{name, {first, second}};
    };
    QTest::newRow("renamed") << length << "Length" << 0 << 0 << "m"
                             << changed("Length", {"m", "1"}, {"km", "1000"}) << int(QDialog::Accepted);
    QTest::newRow("letter case of the name counts")
        << length << "délka" << 0 << 0 << "m" << changed("délka", {"m", "1"}, {"km", "1000"})
        << int(QDialog::Accepted);
    QTest::newRow("unit renamed") << length << "Délka" << 1 << 0 << "kilometr"
                                  << changed("Délka", {"m", "1"}, {"kilometr", "1000"})
                                  << int(QDialog::Accepted);
    QTest::newRow("definition changed")
        << length << "Délka" << 0 << 1 << "1.0" << changed("Délka", {"m", "1.0"}, {"km", "1000"})
        << int(QDialog::Accepted);
    QTest::newRow("same text written again")
        << length << "Délka" << 1 << 1 << "1000" << length << int(QDialog::Rejected);
    QTest::newRow("m and M take the upper definition")
        << changed("Délka", {"m", "1"}, {"M", "1000000"}) << "Délka" << 0 << 0 << "m"
        << changed("Délka", {"m", "1"}, {"M", "1"}) << int(QDialog::Accepted);
    QTest::newRow("repeat in any letter case, accents too")
        << changed("Úhel", {"Úhel", "1"}, {"úHEL", "2"}) << "Úhel" << 0 << 0 << "Úhel"
        << changed("Úhel", {"Úhel", "1"}, {"úHEL", "1"}) << int(QDialog::Accepted);
    QTest::newRow("a renamed row repeats a name")
        << length << "Délka" << 1 << 0 << "M" << changed("Délka", {"m", "1"}, {"M", "1"})
        << int(QDialog::Accepted);
  }

  void okStoresTheGrid() {
    QFETCH(TGroupRec, before);
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(TGroupRec, after);
    QFETCH(int, result);
    TGroupRec category = before;
    TFEdit editor(category);
    Child<QLineEdit>(editor, "edNameGroup")->setText(name);
    SetCell(editor, row, column, text);
    Press(editor, "btOk");
    QCOMPARE(editor.result(), result);
    QCOMPARE(category, after);
  }

  void emptyCategoryStoresOneBlankUnit() {
    TGroupRec category{QStringLiteral("Prázdná"), {}};
    TFEdit editor(category);
    QCOMPARE(Child<TKeyValueGrid>(editor, "VL")->RowCount(), 1);
    Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(category, (TGroupRec{QStringLiteral("Prázdná"), {{QString(), QString()}}}));
  }

  void deletingEveryRowStoresOneBlankUnit() {
    TGroupRec category = Length();
    TFEdit editor(category);
    QVERIFY(FocusCell(editor, 0, 0) != nullptr);
    for (int i = 0; i < 2; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(category, (TGroupRec{QStringLiteral("Délka"), {{QString(), QString()}}}));
  }

  void okKeepsWhatTheOpenEditorHolds_data() {
    QTest::addColumn<bool>("enter");
    QTest::newRow("Enter") << true;
    QTest::newRow("OK button") << false;
  }

  void okKeepsWhatTheOpenEditorHolds() {
    QFETCH(bool, enter);
    TGroupRec category = Length();
    TFEdit editor(category);
    QVERIFY(FocusCell(editor, 1, 1) != nullptr);
    auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cellEditor != nullptr);
    cellEditor->selectAll();
    QTest::keyClicks(cellEditor, QStringLiteral("1e3"));
    if (enter)
      QTest::keyClick(cellEditor, Qt::Key_Return);
    else
      Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(category.Units.value(1).Value, QStringLiteral("1e3"));
  }

  // Tab leaves the grid from its last cell, Shift+Tab from its first, with the text stored.
  void tabLeavesTheGridAtItsEndsWithTheTextStored() {
    TGroupRec category = Length();
    TFEdit editor(category);
    auto* grid = FocusCell(editor, 1, 1);
    QVERIFY(grid != nullptr);
    // The editor comes up with its text selected, so typing replaces it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1e4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(editor, "btExit"));
    QCOMPARE(grid->Value(1), QStringLiteral("1e4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(grid->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("1e4"));

    grid->setCurrentCell(0, 0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("metr"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(editor, "edNameGroup"));
    QCOMPARE(grid->Name(0), QStringLiteral("metr"));
  }

  void nameWithAnEqualsSignIsNotStored() {
    TGroupRec category = Length();
    TFEdit editor(category);
    QVERIFY(FocusCell(editor, 0, 0) != nullptr);
    auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cellEditor != nullptr);
    cellEditor->setText(QStringLiteral("m=1"));
    Press(editor, "btOk");
    QCOMPARE(Dialogs.Warnings, QStringList{QStringLiteral("Název jednotky nesmí obsahovat znak „=“.")});
    QVERIFY(editor.isVisible());
    QCOMPARE(category, Length());
    // The name is there to be corrected; then OK takes it.
    cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cellEditor != nullptr);
    QCOMPARE(cellEditor->text(), QStringLiteral("m=1"));
    cellEditor->setText(QStringLiteral("m1"));
    Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(category.Units[0].Name, QStringLiteral("m1"));
  }

  // The warning is a modal box: whatever was queued runs inside its event loop, deferred deletions too.
  // A refused name, Enter, and Enter again once the warning was read.
  void refusedNameSurvivesEnterAgain() {
    TGroupRec category = Length();
    TFEdit editor(category);
    QVERIFY(FocusCell(editor, 0, 0) != nullptr);
    Dialogs.WhileWarning = [] {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kilo=metr"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(Dialogs.Warnings.size(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(Dialogs.Warnings.size(), 2);
    Dialogs.WhileWarning = nullptr;
    QVERIFY(editor.isVisible());
    QCOMPARE(category, Length());
    auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cellEditor != nullptr);
    QCOMPARE(cellEditor->text(), QStringLiteral("kilo=metr"));
  }

  // Another unit's name, in any letter case, would take that unit's definition: refused at once, and the
  // text stays for correcting.
  void nameOfAnotherUnitIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("same") << QStringLiteral("m");
    QTest::newRow("other case") << QStringLiteral("M");
  }
  void nameOfAnotherUnitIsRefusedAtOnce() {
    QFETCH(QString, name);
    TGroupRec category = Length();
    TFEdit editor(category);
    auto* grid = FocusCell(editor, 1, 0);
    QVERIFY(grid != nullptr);
    QTest::keyClicks(QApplication::focusWidget(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTRY_COMPARE(Dialogs.Warnings,
                 QStringList{QStringLiteral("Jednotka „m“ už v kategorii je; zvolte jiný název.")});
    QCOMPARE(grid->currentRow(), 1);
    QCOMPARE(grid->Name(1), QStringLiteral("km"));
    auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cellEditor != nullptr);
    QCOMPARE(cellEditor->text(), name);
    // Its own name again is no clash.
    cellEditor->setText(QStringLiteral("km"));
    Press(editor, "btOk");
    QCOMPARE(Dialogs.Warnings.size(), 1);
    QCOMPARE(category, Length());
  }

  // Down past the last row opens room for a new unit; left empty, it is no unit.
  void emptyRowAfterTheLastIsNoUnit() {
    TGroupRec category = Length();
    TFEdit editor(category);
    auto* grid = FocusCell(editor, 1, 0);
    QVERIFY(grid != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(grid->RowCount(), 3);
    Press(editor, "btOk");
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(category, Length());
  }

  // A definition's fault shows as it is typed: the cell marked, the reason below the grid in the words the
  // user wrote; Enter still confirms, and the definition is stored as typed.
  void definitionFaultsShowAsTheyAreTyped_data() {
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("reason");
    QTest::newRow("=") << "="
                       << "„km“: operátor = zde nelze použít";
    QTest::newRow("X+") << "X+"
                        << "„km“: neznámý název X";
    QTest::newRow("1/0") << "1/0"
                         << "„km“: dělení nulou";
    QTest::newRow("kilo=metr") << "kilo=metr"
                               << "„km“: neznámý název kilo";
    QTest::newRow("2*metr") << "2*metr"
                            << "„km“: neznámý název metr";
    QTest::newRow("0") << "0"
                       << "„km“: koeficient je 0: převod na tuto jednotku by dělil nulou";
    QTest::newRow("formula") << "X*2|X/"
                             << "„km“: vzorec ze základní jednotky (s X = 1): výraz nečekaně končí";
  }

  void definitionFaultsShowAsTheyAreTyped() {
    QFETCH(QString, definition);
    QFETCH(QString, reason);
    TGroupRec category = Length();
    TFEdit editor(category);
    auto* grid = FocusCell(editor, 1, 1);
    QVERIFY(grid != nullptr);
    const auto* fault = Child<QLabel>(editor, "lbFault");
    QVERIFY(fault->text().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), definition);
    QCOMPARE(fault->text(), reason);
    QVERIFY(fault->isVisible());
    QVERIFY(!grid->item(1, 1)->toolTip().isEmpty());
    QCOMPARE(grid->item(0, 1)->toolTip(), QString());
    // Moving on keeps the mark; the reason stays while no other row has the cursor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(grid->Value(1), definition);
    QCOMPARE(fault->text(), reason);
    QVERIFY(!grid->item(1, 1)->toolTip().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(category.Units[1].Value, definition);
  }

  // Corrected, the mark and the reason go.
  void aCorrectedDefinitionLosesItsMark() {
    TGroupRec category{
        QStringLiteral("Délka"),
        {{QStringLiteral("m"), QStringLiteral("1")}, {QStringLiteral("km"), QStringLiteral("1/0")}}};
    TFEdit editor(category);
    auto* grid = FocusCell(editor, 0, 1);
    QVERIFY(grid != nullptr);
    const auto* fault = Child<QLabel>(editor, "lbFault");
    QCOMPARE(fault->text(), QStringLiteral("„km“: dělení nulou"));
    grid->setCurrentCell(1, 1);
    auto* cellEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(cellEditor != nullptr);
    cellEditor->selectAll();
    QTest::keyClicks(cellEditor, QStringLiteral("1000"));
    QVERIFY(fault->text().isEmpty());
    QCOMPARE(grid->item(1, 1)->toolTip(), QString());
    QTest::keyClick(cellEditor, Qt::Key_Escape);
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(category.Units[1].Value, QStringLiteral("1/0"));
  }

  void leavingNeverTouchesTheCategory_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Zpět") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
    QTest::newRow("Esc in a cell") << 3;
  }

  void leavingNeverTouchesTheCategory() {
    QFETCH(int, way);
    TGroupRec category = Length();
    TFEdit editor(category);
    QVERIFY(ShowActive(editor));
    Child<QLineEdit>(editor, "edNameGroup")->setText(QStringLiteral("Jiná"));
    SetCell(editor, 0, 1, QStringLiteral("2"));
    if (way == 0) Press(editor, "btExit");
    if (way == 1) QTest::keyClick(Child<QLineEdit>(editor, "edNameGroup"), Qt::Key_Escape);
    if (way == 3) {
      Child<TKeyValueGrid>(editor, "VL")->setFocus();
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    if (way == 2) editor.close();
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QVERIFY(!editor.isVisible());
    QCOMPARE(category, Length());
  }
};

QTEST_MAIN(CategoryEditorTest)
#include "CategoryEditorTest.moc"
