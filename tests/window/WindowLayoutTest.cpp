// The window's vocabulary and shape: names, captions, hints, help contexts, menus, and tabs that wrap.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "tests/support/Mnemonic.h"
#include "window/CategoryPage.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

// Builds a catalogue of count sections, numbered from 1, each holding the one unit j with factor
// 1; Categories(2) gives the sections Kategorie číslo 1 and Kategorie číslo 2, each ended by an
// empty line.
QString Categories(int count) {
  QString text;
  for (int i = 1; i <= count; ++i) text += QStringLiteral("[Kategorie číslo %1]\r\nj=1\r\n\r\n").arg(i);
  return text;
}

// Gives the object names of the menu's actions in order, with - for each separator, so a whole
// menu can be compared as a list of strings.
QStringList MenuItems(const QMenu& menu) {
  QStringList items;
  for (const QAction* action : menu.actions())
    items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  return items;
}

}  // namespace

// Every test makes its windows with WindowWith inside its own fixture, so each window reads only
// the catalogue that test wrote.
class WindowLayoutTest : public QObject {
  Q_OBJECT

  // A shown window over a catalogue of `count` categories.
  static std::unique_ptr<TFMain> WindowWith(TAppFixture& fixture, int count) {
    // NameFile is saved before the window is made, which is when the catalogue is read. The file
    // name carries the count, so two windows in one fixture each get their own file, as in
    // fewRowsOfTabsShowWholeAndGrowTheWindow.
    fixture.State()->setValue(
        QStringLiteral("NameFile"),
        fixture.WriteDataFile(QStringLiteral("Units%1.dat").arg(count), Categories(count)));
    auto window = std::make_unique<TFMain>();
    // The window is shown but not waited for; tests that need it exposed or active wait for it
    // themselves.
    window->show();
    return window;
  }

 private slots:
  // A few rows of tabs show whole and make the window taller, as they always did.
  void fewRowsOfTabsShowWholeAndGrowTheWindow() {
    TAppFixture fixture;
    // The one-category window is the yardstick for width and height.
    const auto one = WindowWith(fixture, 1);
    const auto some = WindowWith(fixture, 8);
    const auto& tabs = Find<TWrappingTabControl>(*some, QStringLiteral("MainPage"));

    // Eight categories need more than one row but no more than VisibleRows, so no scroll bar
    // appears and each tab lies wholly within the viewport.
    QVERIFY(tabs.RowCount() > 1);
    QVERIFY(tabs.RowCount() <= TWrappingTabControl::VisibleRows);
    QVERIFY(!tabs.TabArea()->verticalScrollBar()->isVisible());
    for (int i = 0; i < tabs.Count(); ++i) {
      const QWidget* tab = tabs.TabButton(i);
      const QRect place(tab->mapTo(tabs.TabArea()->viewport(), QPoint(0, 0)), tab->size());
      QVERIFY2(tabs.TabArea()->viewport()->rect().contains(place), qPrintable(tabs.TabText(i)));
    }
    // The extra rows of tabs add height only.
    QCOMPARE(some->width(), one->width());
    QVERIFY(some->height() > one->height());
  }

  // More rows than show at once scroll beside a scroll bar: the window stays the same height whatever the
  // number of categories, and the keys bring any tab into sight.
  void manyRowsOfTabsScrollAndTheWindowStaysOnTheScreen_data() {
    QTest::addColumn<int>("count");
    // Both counts give more rows than VisibleRows, and having two rows checks that the window's
    // height does not grow with the count.
    QTest::newRow("25 categories") << 25;
    QTest::newRow("400 categories") << 400;
  }

  void manyRowsOfTabsScrollAndTheWindowStaysOnTheScreen() {
    QFETCH(int, count);
    TAppFixture fixture;
    const auto window = WindowWith(fixture, count);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto& tabs = Find<TWrappingTabControl>(*window, QStringLiteral("MainPage"));
    QCOMPARE(tabs.Count(), count);
    QVERIFY(tabs.RowCount() > TWrappingTabControl::VisibleRows);
    // The tab area holds exactly VisibleRows rows of tab height, whatever the count, which keeps
    // the frame within the screen's available height.
    QCOMPARE(tabs.TabArea()->height(), TWrappingTabControl::VisibleRows * tabs.TabButton(0)->height());
    QVERIFY(tabs.TabArea()->verticalScrollBar()->isVisible());
    QCOMPARE(tabs.TabArea()->verticalScrollBar()->toolTip(), QStringLiteral("Posun k dalším řadám záložek"));
    QVERIFY(window->frameGeometry().height() <= window->screen()->availableGeometry().height());
    // No tab reaches under the scroll bar.
    for (const int i : {0, count / 2, count - 1})
      QVERIFY(tabs.TabButton(i)->geometry().right() < tabs.TabArea()->viewport()->width());

    // A tab is in sight when its rectangle, mapped into the viewport, lies wholly within it; with
    // many rows the last tab starts out of sight.
    const auto inSight = [&tabs](int index) {
      const QWidget* tab = tabs.TabButton(index);
      const QRect place(tab->mapTo(tabs.TabArea()->viewport(), QPoint(0, 0)), tab->size());
      return tabs.TabArea()->viewport()->rect().contains(place);
    };
    QVERIFY(inSight(0));
    QVERIFY(!inSight(count - 1));
    // Only the shown tab has its page made; the others are made when first shown.
    QCOMPARE(window->findChildren<TCategoryPage*>().size(), 1);
    // Ctrl+Shift+Tab from the first tab wraps to the last and makes that tab's page, so there are
    // two pages from here on.
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs.CurrentIndex(), count - 1);
    QCOMPARE(window->findChildren<TCategoryPage*>().size(), 2);
    // The last category holds the single unit j, like every category from Categories, so its input
    // list has one row.
    QCOMPARE(Find<QListView>(*window, QStringLiteral("LBIn%1").arg(count - 1)).model()->rowCount(), 1);
    // QTRY gives the scroll area time to bring the tab into sight.
    QTRY_VERIFY(inSight(count - 1));
    QVERIFY(!inSight(0));
    tabs.TabButton(count - 1)->setFocus();
    // Right on the last tab wraps to the first, and the area must scroll back to show it.
    QTest::keyClick(tabs.TabButton(count - 1), Qt::Key_Right);
    QCOMPARE(tabs.CurrentIndex(), 0);
    QTRY_VERIFY(inSight(0));
  }

  // A changed catalogue builds the tabs again in the shown window; they all show again.
  void tabsShowAgainAfterTheCatalogueChanged() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 3);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Appends a copy of the first group, renamed, as a fourth group; SetGroups on the document
    // then rebuilds the tabs in the window already shown.
    TGroups groups = window->Document().Groups();
    groups.append(groups.constFirst());
    groups.last().Name = QStringLiteral("Čtvrtá");
    window->Document().SetGroups(groups);
    const auto& tabs = Find<TWrappingTabControl>(*window, QStringLiteral("MainPage"));
    QCOMPARE(tabs.Count(), 4);
    QCOMPARE(tabs.TabText(3), QStringLiteral("Čtvrtá"));
    for (int i = 0; i < tabs.Count(); ++i)
      QTRY_VERIFY2(tabs.TabButton(i)->isVisible(), qPrintable(tabs.TabText(i)));
  }

  void tabsAreOneFocusStopAndKeysSwitchThem() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 3);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto& tabs = Find<TWrappingTabControl>(*window, QStringLiteral("MainPage"));
    // Only the current tab takes Tab focus, so the row of tabs is a single stop in the Tab order;
    // the policy moves to whichever tab becomes current.
    QCOMPARE(tabs.TabButton(0)->focusPolicy(), Qt::TabFocus);
    QCOMPARE(tabs.TabButton(1)->focusPolicy(), Qt::NoFocus);

    tabs.TabButton(0)->setFocus();
    QTest::keyClick(tabs.TabButton(0), Qt::Key_Right);
    QCOMPARE(tabs.CurrentIndex(), 1);
    QVERIFY(tabs.TabButton(1)->hasFocus());
    QCOMPARE(tabs.TabButton(0)->focusPolicy(), Qt::NoFocus);
    // Ctrl+Tab steps on from tab 1 to tab 2, and Right on tab 2, the last of three, wraps to 0.
    QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs.CurrentIndex(), 2);
    QTest::keyClick(tabs.TabButton(2), Qt::Key_Right);
    QCOMPARE(tabs.CurrentIndex(), 0);
    // Ctrl+Shift+Tab comes as Backtab or as Tab with Shift, as the platform has it.
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs.CurrentIndex(), 2);
    // Tab with Ctrl and Shift steps back like Backtab does, here from 2 to 1.
    QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs.CurrentIndex(), 1);
  }

  // The window opens at its designed size, the least it takes; a larger one gives the lists, the fields and
  // the rows of tabs the room.
  void windowGrowsFromItsDesignedSize() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 8);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A window over eight categories opens at its minimum size; its maximum sizes and title bar
    // hints leave it room to grow.
    QCOMPARE(window->size(), window->minimumSize());
    QVERIFY(window->maximumWidth() > window->width());
    QVERIFY(window->maximumHeight() > window->height());
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    const auto& tabs = Find<TWrappingTabControl>(*window, QStringLiteral("MainPage"));
    const auto& input = Find<QListView>(*window, QStringLiteral("LBIn0"));
    const auto& output = Find<QListView>(*window, QStringLiteral("LBOut0"));
    const auto& field = Find<QLineEdit>(*window, QStringLiteral("edIn"));
    const QSize list = input.size();
    const int fieldWidth = field.width();
    const int rows = tabs.RowCount();
    // Before the resize the input list has its least height, which is the base for the 150 pixels
    // checked afterwards.
    QCOMPARE(list.height(), input.minimumHeight());
    // The window grows 700 wider and 150 taller. The lists must take all 150 pixels of the height,
    // and the lists and the field must each take over 300 of the width.
    window->resize(window->width() + 700, window->height() + 150);
    // One row of tabs fewer in the wider window leaves its height to the lists too.
    QTRY_VERIFY(input.height() >= list.height() + 150);
    QCOMPARE(output.height(), input.height());
    QVERIFY(input.width() > list.width() + 300);
    QVERIFY(field.width() > fieldWidth + 300);
    // The wider window fits the eight tabs into fewer rows.
    QVERIFY(tabs.RowCount() < rows);
  }

  void longUnitNamesDoNotWidenTheWindow() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 1);
    const int width = window->width();
    TGroups groups = window->Document().Groups();
    // Puts a 300-letter name in the first unit. ChooseRow then brings it into lbIn, whose text
    // must not widen the window.
    groups[0].Units[0].Name = QString(300, u'm');
    window->Document().SetGroups(groups);
    ChooseRow(Find<QListView>(*window, QStringLiteral("LBIn0")), 0);
    QCOMPARE(Find<QLabel>(*window, QStringLiteral("lbIn")).text(), QString(300, u'm'));
    QCOMPARE(window->width(), width);
  }

  void controlsCarryTheirCaptionsHintsAndHelp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // Empty strings mean no caption or no hint. A caption is compared only for push buttons and
    // labels, so for line edits, combo boxes and the tab control it goes unchecked.
    QTest::addColumn<int>("helpContext");
    QTest::newRow("edIn") << "edIn"
                          << ""
                          << "Vstupní pole" << 102;
    QTest::newRow("edOut") << "edOut"
                           << ""
                           << "Výstupní pole" << 102;
    QTest::newRow("btPaste") << "btPaste"
                             << "&Vložit"
                             << "Vložení obsahu střižny do vstupního pole" << 102;
    QTest::newRow("btCopy2") << "btCopy2"
                             << "K&opírovat"
                             << "Kopírování obsahu vstupního pole do střižny" << 102;
    QTest::newRow("btClear") << "btClear"
                             << "V&ymazat"
                             << "Vymazání obsahu vstupního pole" << 102;
    QTest::newRow("btCopy") << "btCopy"
                            << "Ko&pírovat"
                            << "Kopírování obsahu výstupního pole do střižny" << 102;
    QTest::newRow("btExit") << "btExit"
                            << "&Konec"
                            << "Ukončení programu" << 102;
    QTest::newRow("cb_prec") << "cb_prec"
                             << ""
                             << "Počet desetinných míst výsledku" << 102;
    // cbEval alone carries help context 106; every other control carries 102.
    QTest::newRow("cbEval") << "cbEval"
                            << ""
                            << "Vložení výrazu do vstupního pole" << 106;
    QTest::newRow("lbPrec") << "lbPrec"
                            << "&Desetiny"
                            << "" << 102;
    QTest::newRow("Label3") << "Label3"
                            << "Vložit vý&raz"
                            << "" << 102;
    QTest::newRow("MainPage") << "MainPage"
                              << ""
                              << "" << 102;
    QTest::newRow("pnData") << "pnData"
                            << ""
                            << "" << 102;
  }

  void controlsCarryTheirCaptionsHintsAndHelp() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, helpContext);
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 1);
    const auto& control = Find<QWidget>(*window, name);
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) QCOMPARE(button->text(), caption);
    if (const auto* label = qobject_cast<const QLabel*>(&control)) QCOMPARE(label->text(), caption);
    QCOMPARE(control.toolTip(), hint);
    // helpContext is a dynamic property; on a control without it toInt gives 0, and the row fails.
    QCOMPARE(control.property("helpContext").toInt(), helpContext);
  }

  void fieldsAndListsAreAsDesigned() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 1);
    const auto& output = Find<QLineEdit>(*window, QStringLiteral("edOut"));
    QVERIFY(output.isReadOnly());
    QVERIFY(output.font().bold());
    // These labels pass their Alt letters to the combo boxes, which is why
    // altLettersOfTheWindowAreDistinct counts labels that have buddies.
    QCOMPARE(Find<QLabel>(*window, QStringLiteral("lbPrec")).buddy(),
             &Find<QComboBox>(*window, QStringLiteral("cb_prec")));
    QCOMPARE(Find<QLabel>(*window, QStringLiteral("Label3")).buddy(),
             &Find<QComboBox>(*window, QStringLiteral("cbEval")));

    QStringList precisions;
    // There are 14 entries: - and then 0 to 12.
    for (int i = 0; i < 14; ++i)
      precisions << Find<QComboBox>(*window, QStringLiteral("cb_prec")).itemText(i);
    QCOMPARE(precisions.join(u' '), QStringLiteral("- 0 1 2 3 4 5 6 7 8 9 10 11 12"));
    QStringList pieces;
    const auto& picker = Find<QComboBox>(*window, QStringLiteral("cbEval"));
    for (int i = 0; i < picker.count(); ++i) pieces << picker.itemText(i);
    QCOMPARE(pieces.join(u' '),
             QStringLiteral("+ * / - ^ () ( ) DIV MOD TRUNC(x) ROUND(x) FRAC(x) INT(x) ABS(x) "
                            "ARCTAN(x) SIN(x) COS(x) EXP(x) SQR(x) SQRT(x) POWER(B,E) LN(x) PI"));
    // The first category's page names its controls with the suffix 0, its tab index, as LBIn%1
    // does for the last tab in the scrolling test.
    for (const char* name : {"TSIn0", "LabIn0", "LBIn0", "LabOut0", "LBOut0"})
      QVERIFY2(window->findChild<QWidget*>(QLatin1String(name)), name);
    QCOMPARE(Find<QLabel>(*window, QStringLiteral("LabIn0")).text(), QStringLiteral("Vstup"));
    QCOMPARE(Find<QLabel>(*window, QStringLiteral("LabOut0")).text(), QStringLiteral("Výstup"));
  }

  void actionsCarryTheirCaptionsAndShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("actOpen") << "actOpen"
                             << "&Otevřít" << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("actChange") << "actChange"
                               << "&Upravit kategorii" << QKeySequence();
    QTest::newRow("actNewCat") << "actNewCat"
                               << "&Přidat kategorii" << QKeySequence();
    QTest::newRow("actDelCat") << "actDelCat"
                               << "&Zrušit kategorii" << QKeySequence();
    QTest::newRow("actExit") << "actExit"
                             << "&Konec" << QKeySequence(QStringLiteral("Alt+F4"));
    QTest::newRow("actSave") << "actSave"
                             << "&Uložit" << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("actSaveAs") << "actSaveAs"
                               << "U&ložit jako" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("actNew") << "actNew"
                            << "&Nový" << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("actAbout") << "actAbout"
                              << "&O aplikaci" << QKeySequence();
    QTest::newRow("EditCut") << "EditCut"
                             << "V&ystřihnout" << QKeySequence(QStringLiteral("Ctrl+X"));
    QTest::newRow("EditCopy") << "EditCopy"
                              << "&Kopírovat" << QKeySequence(QStringLiteral("Ctrl+C"));
    QTest::newRow("EditPaste") << "EditPaste"
                               << "&Vložit" << QKeySequence(QStringLiteral("Ctrl+V"));
    QTest::newRow("EditSelectAll") << "EditSelectAll"
                                   << "Vybr&at vše" << QKeySequence(QStringLiteral("Ctrl+A"));
    QTest::newRow("HelpContents") << "HelpContents"
                                  << "&Nápověda" << QKeySequence(QStringLiteral("F1"));
    // HelpTopicSearch shares its caption and F1 with HelpContents, and the Help menu holds
    // HelpTopicSearch rather than HelpContents.
    QTest::newRow("HelpTopicSearch") << "HelpTopicSearch"
                                     << "&Nápověda" << QKeySequence(QStringLiteral("F1"));
    QTest::newRow("actSearch") << "actSearch"
                               << "&Hledat jednotku" << QKeySequence(QStringLiteral("Ctrl+F"));
    QTest::newRow("actSwap") << "actSwap"
                             << "P&rohodit jednotky" << QKeySequence(QStringLiteral("Ctrl+R"));
    QTest::newRow("actAllUnits") << "actAllUnits"
                                 << "&Všechny jednotky" << QKeySequence(QStringLiteral("Ctrl+T"));
    QTest::newRow("actGroupThousands") << "actGroupThousands"
                                       << "Oddělovat &tisíce" << QKeySequence();
  }

  void actionsCarryTheirCaptionsAndShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 1);
    const auto& action = Find<QAction>(*window, name);
    QCOMPARE(action.text(), caption);
    QCOMPARE(action.shortcut(), shortcut);
  }

  void menusHoldTheirActionsInOrder() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 1);
    QStringList titles;
    QList<QStringList> items;
    // entry->menu() is dereferenced for each menu bar entry, so each entry must own a menu.
    for (const QAction* entry : window->menuBar()->actions()) {
      titles << entry->text();
      items << MenuItems(*entry->menu());
    }
    // There are five titles, and items lines up with them by index.
    QCOMPARE(titles, (QStringList{"&Soubor", "&Úpravy", "&Změny", "Zo&brazení", "&Nápověda"}));
    QCOMPARE(items[0], (QStringList{"actNew", "actOpen", "-", "actSave", "actSaveAs", "-", "actExit"}));
    QCOMPARE(items[1], (QStringList{"EditCopy", "EditCut", "EditPaste", "-", "EditSelectAll"}));
    // actUpdateRates, actSeparator and actLanguage sit in menus, though the caption table above
    // leaves them out.
    QCOMPARE(items[2], (QStringList{"actChange", "actNewCat", "actDelCat", "-", "actUpdateRates"}));
    QCOMPARE(items[3],
             (QStringList{"actSearch", "actSwap", "actAllUnits", "-", "actGroupThousands", "actSeparator"}));
    QCOMPARE(items[4], (QStringList{"HelpTopicSearch", "actLanguage", "-", "actAbout"}));
    QCOMPARE(Find<QAction>(*window, QStringLiteral("EditCut")).toolTip(), QStringLiteral("Vystřihnout"));
    QCOMPARE(Find<QAction>(*window, QStringLiteral("EditCut")).statusTip(),
             QStringLiteral("Vystřihnout vybraný text"));
  }

  // Two menus or controls on one Alt+letter would make the letter take the first of them only.
  void altLettersOfTheWindowAreDistinct() {
    TAppFixture fixture;
    const auto window = WindowWith(fixture, 1);
    QStringList owners;
    for (const QAction* entry : window->menuBar()->actions()) owners << entry->text();
    // Every button counts, but a label counts only with a buddy, since only then does its letter
    // move the focus.
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) owners << button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
      if (label->buddy() != nullptr) owners << label->text();
    QMap<QChar, QString> taken;
    for (const QString& owner : owners) {
      // Mnemonic gives a null QChar for a text with no letter, and such owners are skipped.
      const QChar letter = Mnemonic(owner);
      if (letter.isNull()) continue;
      QVERIFY2(!taken.contains(letter), qPrintable(owner + " and " + taken.value(letter)));
      taken.insert(letter, owner);
    }
    // At least ten letters are required, so the check cannot pass by finding almost none.
    QVERIFY(taken.size() >= 10);
  }
};

VELMORA_APP_TEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
