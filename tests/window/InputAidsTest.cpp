// The input aids: clipboard and clear buttons, the expression picker, the edit commands and the help.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

#include "help/HelpWindow.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/HelpAnchors.h"
#include "tests/support/ListRows.h"
#include "window/AllUnitsWindow.h"
#include "window/InputEdit.h"
#include "window/Main.h"

namespace {

// Labels a control by its class name and object name, so a failed check inside the loop over every
// control says which control it was.
QString Describe(const QWidget& control) {
  return QStringLiteral("%1 %2").arg(QLatin1String(control.metaObject()->className()), control.objectName());
}

}  // namespace

// Each test gets a fresh fixture and main window from init and loses both in cleanup; the helpers
// below look controls up by object name on every call, so they always reach the current test's
// window.
class InputAidsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  // Destroyed before the fixture in cleanup, the reverse of the order init builds them in.
  std::unique_ptr<TFMain> Window;

  QLineEdit& Input() const { return Find<QLineEdit>(*Window, QStringLiteral("edIn")); }
  QLineEdit& Output() const { return Find<QLineEdit>(*Window, QStringLiteral("edOut")); }
  QComboBox& Picker() const { return Find<QComboBox>(*Window, QStringLiteral("cbEval")); }
  // Clicks by object name from code, so the button emits clicked without any mouse event; a
  // missing name is left to Find.
  void Click(const char* button) const { Find<QPushButton>(*Window, QString::fromLatin1(button)).click(); }

 private slots:
  // metre to kilometre, input "1".
  void init() {
    Fixture = std::make_unique<TAppFixture>();
    const auto state = Fixture->State();
    // The settings are written before the window is created below. The data file has one section,
    // where a kilometre is 1000 metres, so 2500 in the input shows as 2,5, with a decimal comma.
    state->setValue(QStringLiteral("NameFile"),
                    Fixture->WriteDataFile(QStringLiteral("Units.dat"),
                                           QStringLiteral("[Length]\r\nmetre=1\r\nkilometre=1000\r\n\r\n")));
    state->setValue(QStringLiteral("BoxOut"), 1);
    Window = std::make_unique<TFMain>();
    Window->show();
    // The focus and clipboard checks in the tests need an active window; a failure here skips the
    // test.
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
  }

  void cleanup() {
    // The window goes first because it was built on top of the fixture's state.
    Window.reset();
    Fixture.reset();
  }

 private:
  // The input's own context menu, as a right click opens it; its texts are Qt's own, untranslated here.
  void PasteFromContextMenu() const {
    // The event is delivered at once, so the menu must already be the active popup when sendEvent
    // returns. A QVERIFY failure here returns only from this helper; the failure is still recorded
    // for the calling test.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2), Input().mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&Input(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    int pastes = 0;
    // The match includes the ampersand of Qt's mnemonic; exactly one action must match, so a
    // missing or a doubled Paste entry fails the comparison below.
    for (QAction* action : menu->actions())
      if (action->text().startsWith(QLatin1String("&Paste"))) {
        action->trigger();
        ++pastes;
      }
    // Closed before the count is compared, so a failed count still leaves no popup open for the
    // next test.
    menu->close();
    QCOMPARE(pastes, 1);
  }

 private slots:

  void pasteReplacesTheWholeInput() {
    QApplication::clipboard()->setText(QStringLiteral("2500"));
    Input().setText(QStringLiteral("123"));
    // Selects only the "2". A paste that replaced just the selection would give "125003"; the
    // whole field must become "2500", which converts to 2,5 kilometres.
    Input().setSelection(1, 1);
    Click("btPaste");
    QCOMPARE(Input().text(), QStringLiteral("2500"));
    QCOMPARE(Output().text(), QStringLiteral("2,5"));
  }

  // A long paste is taken whole; one the input could not take whole is refused with a word, never cut
  // short into another number.
  void pastesAreTakenWholeOrRefused_data() {
    // Each row names one way of pasting; the lambda in the test branches on this string.
    QTest::addColumn<QString>("way");
    QTest::newRow("paste button") << "btPaste";
    QTest::newRow("Ctrl+V") << "key";
    QTest::newRow("edit menu") << "EditPaste";
    QTest::newRow("context menu") << "menu";
  }
  void pastesAreTakenWholeOrRefused() {
    QFETCH(QString, way);
    // Focus and select-all come first, so the key and the two menu paths, which paste over a
    // selection, replace the whole text as the button does.
    const auto paste = [this, &way](const QString& text) {
      QApplication::clipboard()->setText(text);
      Input().setFocus();
      Input().selectAll();
      if (way == u"btPaste") Click("btPaste");
      if (way == u"key") QTest::keyClick(&Input(), Qt::Key_V, Qt::ControlModifier);
      if (way == u"EditPaste") Find<QAction>(*Window, way).trigger();
      if (way == u"menu") PasteFromContextMenu();
    };
    // 50,001 ones added: 100,001 characters.
    const QString sum = QStringLiteral("1+").repeated(50000) + u'1';
    paste(sum);
    QCOMPARE(Input().text().size(), sum.size());
    QCOMPARE(Output().text(), QStringLiteral("50,001"));

    // One character over the limit. After the refusal the field must still hold the
    // 100,001-character sum, and the output must be unchanged.
    const QString tooLong(TInputEdit::MaxInputLength + 1, u'1');
    paste(tooLong);
    QCOMPARE(Input().text().size(), sum.size());
    QCOMPARE(Output().text(), QStringLiteral("50,001"));
    // The whole message is compared, with both counts formatted for the locale through %L, so any
    // change to its wording or to the order of its two numbers breaks this check.
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbError")).text(),
             QStringLiteral("Text ze schránky má %L1 znaků a vstupní pole pojme nejvýše %L2; nebyl vložen.")
                 .arg(tooLong.size())
                 .arg(TInputEdit::MaxInputLength));
  }

  // Esc out of a menu leaves the focus on the menu bar; the edit commands still work on the field the
  // user was in.
  void editCommandsStayWithTheFieldWhileTheMenusHaveTheFocus() {
    Input().setText(QStringLiteral("1500"));
    Input().setFocus();
    Input().selectAll();
    QMenuBar* bar = Window->menuBar();
    // Moving the focus to the menu bar after the selection copies the state Esc leaves behind; the
    // input keeps its selection.
    bar->setFocus(Qt::MenuBarFocusReason);
    QCOMPARE(QApplication::focusWidget(), bar);
    auto* edit = Find<QMenu>(*Window, QStringLiteral("Edit1")).menuAction()->menu();
    // Emitting aboutToShow by hand runs whatever updates the menu's commands, without opening the
    // menu.
    emit edit->aboutToShow();
    for (const char* name : {"EditCopy", "EditCut", "EditSelectAll"})
      QVERIFY2(Find<QAction>(*Window, QString::fromLatin1(name)).isEnabled(), name);
    Find<QAction>(*Window, QStringLiteral("EditCopy")).trigger();
    // The copied "1500" comes from the input, so the commands acted on the last field the user was
    // in, not on the menu bar.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1500"));
  }

  void copyButtonsCopyTheWholeField() {
    Input().setText(QStringLiteral("1500"));
    // Only "15" is selected, yet the copy button must take all of "1500" and leave the field
    // unselected with the cursor at 0.
    Input().setSelection(0, 2);
    Click("btCopy2");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1500"));
    QVERIFY(!Input().hasSelectedText());
    QCOMPARE(Input().cursorPosition(), 0);
    Click("btCopy");
    // The output button copies the converted value: 1500 metres is "1,5" kilometres.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1,5"));
    QVERIFY(!Output().hasSelectedText());
  }

  void clearEmptiesInputAndOutput() {
    // The input starts as "1" from init, so this checks that both fields really change to empty.
    Click("btClear");
    QVERIFY(Input().text().isEmpty());
    QVERIFY(Output().text().isEmpty());
  }

  void pickedPieceIsAppended_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // Each expected input is the initial "1" followed by the piece as it stands; none of these
    // texts gives a result, so the output is expected empty.
    QTest::newRow("operator") << "*"
                              << "1*"
                              << "";
    QTest::newRow("function taken literally") << "POWER(B,E)"
                                              << "1POWER(B,E)"
                                              << "";
    QTest::newRow("constant") << "PI"
                              << "1PI"
                              << "";
  }

  void pickedPieceIsAppended() {
    QFETCH(QString, piece);
    QFETCH(QString, input);
    const int index = Picker().findText(piece);
    QVERIFY(index >= 0);
    // Setting the index alone does not emit activated, which is only emitted for a user's choice,
    // so the signal is emitted by hand.
    Picker().setCurrentIndex(index);
    emit Picker().activated(index);
    QCOMPARE(Input().text(), input);
    // QTEST reads the "output" column by name, which is why that column is not fetched.
    QTEST(Output().text(), "output");
    // The piece stays chosen; choosing it again appends it again.
    emit Picker().activated(index);
    // The second activation leaves the index as it was, so "1*" becomes "1**".
    QCOMPARE(Input().text(), input + piece);
  }

  void typingInThePickerOpensItsList() {
    Picker().setFocus();
    QTest::keyClick(&Picker(), Qt::Key_S);
    // Typing in the picker must open its list without the key reaching the input, which stays "1".
    QVERIFY(Picker().view()->isVisible());
    QCOMPARE(Input().text(), QStringLiteral("1"));
    // Closes the open list before cleanup destroys the window.
    Picker().hidePopup();
  }

  void selectionOfTheInputStaysWhenTheFocusLeaves() {
    Input().setFocus();
    Input().setText(QStringLiteral("12345"));
    // Selection starting at 1, three characters long: "234".
    Input().setSelection(1, 3);
    Picker().setFocus();
    QVERIFY(!Input().hasFocus());
    QCOMPARE(Input().selectedText(), QStringLiteral("234"));
  }

  void editCommandsWorkOnTheFocusedField() {
    Input().setFocus();
    Input().setText(QStringLiteral("4000"));
    Find<QAction>(*Window, QStringLiteral("EditSelectAll")).trigger();
    QCOMPARE(Input().selectedText(), QStringLiteral("4000"));
    // Cut puts "4000" on the clipboard and empties the field; the paste then restores it, and 4000
    // metres shows as "4".
    Find<QAction>(*Window, QStringLiteral("EditCut")).trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4000"));
    QVERIFY(Input().text().isEmpty());
    Find<QAction>(*Window, QStringLiteral("EditPaste")).trigger();
    QCOMPARE(Input().text(), QStringLiteral("4000"));
    QCOMPARE(Output().text(), QStringLiteral("4"));

    Output().setFocus();
    Output().selectAll();
    // In the output field Cut is off while Copy stays on for the selected text.
    QVERIFY(!Find<QAction>(*Window, QStringLiteral("EditCut")).isEnabled());
    QVERIFY(Find<QAction>(*Window, QStringLiteral("EditCopy")).isEnabled());
    Find<QListView>(*Window, QStringLiteral("LBIn0")).setFocus();
    // With a unit list focused, Copy is off.
    QVERIFY(!Find<QAction>(*Window, QStringLiteral("EditCopy")).isEnabled());
  }

  void helpOpensAtTheFocusedControlsTopic_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    // Each row pairs a control's object name with the help page file it must open.
    QTest::newRow("expression picker") << "cbEval"
                                       << "vyrazy.html";
    QTest::newRow("input field") << "edIn"
                                 << "okno.html";
    QTest::newRow("unit list") << "LBOut0"
                               << "okno.html";
  }

  void helpOpensAtTheFocusedControlsTopic() {
    QFETCH(QString, control);
    QFETCH(QString, page);
    Find<QWidget>(*Window, control).setFocus();
    Find<QAction>(*Window, QStringLiteral("HelpTopicSearch")).trigger();
    // The help window is looked up as a child of the main window under this name.
    const auto& help = Find<THelpWindow>(*Window, QStringLiteral("HelpWindow"));
    QVERIFY(help.isVisible());
    QCOMPARE(help.CurrentPage().fileName(), page);
  }

  void f1ShowsHelpForTheFocusedControl() {
    Picker().setFocus();
    // F1 goes to the main window while the picker holds the focus; the page must be the same one
    // the menu command opens.
    QTest::keyClick(Window.get(), Qt::Key_F1);
    const auto& help = Find<THelpWindow>(*Window, QStringLiteral("HelpWindow"));
    QVERIFY(help.isVisible());
    QCOMPARE(help.CurrentPage().fileName(), QStringLiteral("vyrazy.html"));
  }

  // Every control the focus can reach, also the panel of matches: F1 opens its page at its own anchor,
  // which the Czech and the English page both have.
  void f1OpensTheHelpWhereTheFocusedControlIsDescribed() {
    // Typing "xyz" shows the panel of matches, so the loop below includes it.
    QTest::keyClicks(&Find<QLineEdit>(*Window, QStringLiteral("edSearch")), QStringLiteral("xyz"));
    QVERIFY(Find<QWidget>(*Window, QStringLiteral("lbFound")).isVisible());
    QStringList checked;
    for (QWidget* control : Window->findChildren<QWidget*>()) {
      // Skips the help window and other separate windows among the children, as well as hidden,
      // disabled or unfocusable controls.
      if (control->window() != Window.get() || !control->isVisible() || !control->isEnabled() ||
          control->focusPolicy() == Qt::NoFocus)
        continue;
      const QString name = Describe(*control);
      // The help window opened in the previous round can take the activation; without
      // reactivating, the focus check below would fail.
      Window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(Window.get()));
      control->setFocus(Qt::OtherFocusReason);
      QVERIFY2(QApplication::focusWidget() == control, qPrintable(name));
      QTest::keyClick(control, Qt::Key_F1);
      auto& help = Find<THelpWindow>(*Window, QStringLiteral("HelpWindow"));
      const QUrl page = help.CurrentPage();
      help.close();
      // The page must open at an anchor, and every page the helper checks must contain that
      // anchor. The helper runs a second time only to build the failure message.
      QVERIFY2(!page.fragment().isEmpty(), qPrintable(name + QStringLiteral(" opens ") + page.toString()));
      QVERIFY2(PagesWithoutAnchor(page).isEmpty(),
               qPrintable(QStringLiteral("%1: %2 lack the anchor %3")
                              .arg(name, PagesWithoutAnchor(page).join(u' '), page.fragment())));
      checked << control->objectName();
    }
    // A control that became hidden, disabled or unfocusable would be skipped silently by the loop;
    // this list makes such a change fail.
    for (const char* name : {"edSearch", "lbFound", "LBIn0", "LBOut0", "btSwap0", "edIn", "edOut", "lbFactor",
                             "btPaste", "btCopy2", "btClear", "btCopy", "cb_prec", "cbEval", "btExit"})
      QVERIFY2(checked.contains(QLatin1String(name)), name);
  }

  // The all-units window is a window of its own, out of reach of the main window's help key: it answers F1
  // itself, at its part of the page.
  void f1InTheAllUnitsWindowOpensItsPart() {
    Window->actAllUnitsExecute();
    // The all-units window is found as a child of the main window, yet it has its own help window.
    auto& allUnits = Find<TAllUnitsWindow>(*Window, QStringLiteral("AllUnitsWindow"));
    for (const char* name : {"gdAllUnits", "btCopyAll"}) {
      // Shown and activated again each round, because the help opened in the previous round can
      // take the activation.
      QVERIFY(ShowActive(allUnits));
      auto& control = Find<QWidget>(allUnits, QLatin1String(name));
      control.setFocus(Qt::OtherFocusReason);
      QTest::keyClick(&control, Qt::Key_F1);
      // The help is looked up under the all-units window, not under the main window.
      auto* help = allUnits.findChild<THelpWindow*>();
      QVERIFY2(help != nullptr && help->isVisible(), name);
      const QUrl page = help->CurrentPage();
      help->close();
      QCOMPARE(page.fileName(), QStringLiteral("okno.html"));
      QCOMPARE(page.fragment(), QStringLiteral("vsechny-jednotky"));
      QVERIFY2(PagesWithoutAnchor(page).isEmpty(), qPrintable(PagesWithoutAnchor(page).join(u' ')));
    }
    allUnits.close();
  }

  // The page opens scrolled to the control's part, not at its top.
  void helpScrollsToTheControlsPart() {
    Find<QWidget>(*Window, QStringLiteral("btExit")).setFocus();
    QTest::keyClick(Window.get(), Qt::Key_F1);
    const auto& help = Find<THelpWindow>(*Window, QStringLiteral("HelpWindow"));
    QCOMPARE(help.CurrentPage().fragment(), QStringLiteral("konec"));
    const auto& browser = Find<QTextBrowser>(help, QStringLiteral("HelpBrowser"));
    // QTRY_VERIFY keeps polling, because scrolling to the anchor can happen after the page is laid
    // out.
    QTRY_VERIFY(browser.verticalScrollBar()->value() > 0);
  }

  void keysCloseTheWindow_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Six rows: Esc and Alt+F4 in each of three controls. The key and modifiers are stored as int
    // and cast back in the test.
    for (const char* control : {"LBIn0", "edIn", "cb_prec"}) {
      QTest::addRow("Esc in %s", control) << control << int(Qt::Key_Escape) << int(Qt::NoModifier);
      QTest::addRow("Alt+F4 in %s", control) << control << int(Qt::Key_F4) << int(Qt::AltModifier);
    }
  }

  void keysCloseTheWindow() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Find<QWidget>(*Window, focused).setFocus();
    // The key goes to whatever widget actually holds the focus, so the check covers the real focus
    // after setFocus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!Window->isVisible());
  }

  // Esc on an open drop-down list closes the list, not the program.
  void escOnAnOpenListClosesOnlyTheList_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("precision") << "cb_prec";
    QTest::newRow("expression picker") << "cbEval";
  }

  void escOnAnOpenListClosesOnlyTheList() {
    QFETCH(QString, box);
    auto& combo = Find<QComboBox>(*Window, box);
    combo.setFocus();
    combo.showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    // The key goes to the popup itself; QTRY_VERIFY then waits until no popup is active.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QVERIFY(Window->isVisible());
    // Neither the window nor the input text is touched by that Esc.
    QCOMPARE(Input().text(), QStringLiteral("1"));
  }

  void theButtonsLeaveTheFocusInTheInput() {
    for (const char* button : {"btPaste", "btCopy2", "btClear", "btCopy"}) {
      auto& pressed = Find<QPushButton>(*Window, QString::fromLatin1(button));
      // Each button takes the focus before its click, so the check proves the click moves the
      // focus back to the input, not just that the focus never left it.
      pressed.setFocus();
      QTest::mouseClick(&pressed, Qt::LeftButton);
      QCOMPARE(QApplication::focusWidget(), &Input());
    }
  }

  // At start, and after the units or decimals changed, a number typed replaces the one there.
  void typingReplacesTheInputAfterAConversion() {
    QCOMPARE(QApplication::focusWidget(), &Input());
    // At start the input holds the focus with its "1" selected.
    QCOMPARE(Input().selectedText(), QStringLiteral("1"));
    Input().setText(QStringLiteral("1500"));
    QVERIFY(!Input().hasSelectedText());
    ChooseRow(Find<QListView>(*Window, QStringLiteral("LBOut0")), 0);
    // Choosing a unit must select the whole "1500" again.
    QCOMPARE(Input().selectedText(), QStringLiteral("1500"));
    Input().setFocus();
    QTest::keyClicks(&Input(), QStringLiteral("7"));
    QCOMPARE(Input().text(), QStringLiteral("7"));
    // The 7 replaced the selected text rather than being appended to "15007", and the output shows
    // 7.
    QCOMPARE(Output().text(), QStringLiteral("7"));
  }
};

// The macro supplies the program's main for this test class; the moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
VELMORA_APP_TEST_MAIN(InputAidsTest)
#include "InputAidsTest.moc"
