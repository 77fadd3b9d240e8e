// The finding and reading aids of the main window, driven as a user drives them: search, swap, stars,
// the factor line, all units at once, grouped thousands, the separator and the last conversions.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "tests/support/ScriptedUser.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

const QString Units = QStringLiteral(
    "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\npalec (in)=0.0254\r\nmíle (anglická, mi)=1609.344\r\n\r\n"
    "[Teplota]\r\nkelvin (K)=1\r\nstupeň Celsia (°C)=X+273.15|X-273.15\r\n"
    "stupeň Fahrenheita (°F)=(X-32)*5/9+273.15|(X-273.15)*9/5+32\r\n\r\n");

// A category longer than its lists: its units scroll.
QString LongCategory() {
  QString text = QStringLiteral("[Dlouhá]\r\n");
  for (int unit = 0; unit < 60; ++unit) text += QStringLiteral("jednotka %1=%2\r\n").arg(unit).arg(unit + 1);
  return text;
}

// The list's chosen unit is highlighted and in sight.
bool ChosenInSight(const QListView& list) {
  const QModelIndex current = list.currentIndex();
  return current.isValid() && list.selectionModel()->isSelected(current) &&
         list.viewport()->rect().intersects(list.visualRect(current));
}

}  // namespace

class FindingAidsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  std::unique_ptr<TFMain> Window;

  template <typename T>
  T& Get(const char* name) const {
    return Find<T>(*Window, QString::fromLatin1(name));
  }
  QLineEdit& Input() const { return Get<QLineEdit>("edIn"); }
  QString Output() const { return Get<QLineEdit>("edOut").text(); }
  QString Label(const char* name) const { return Get<QLabel>(name).text(); }

  // Each copied text is the plain number, and the input reads it back: kilometres to inches.
  void ReadsBack(const QStringList& copied, const QString& plain) const {
    for (qsizetype path = 0; path < copied.size(); ++path) {
      const QString& text = copied[path];
      QVERIFY2(text == plain, qPrintable(QStringLiteral("path %1 copied „%2“").arg(path).arg(text)));
      Input().setText(text);
      QCOMPARE(Label("lbError"), QString());
      QCOMPARE(Output(), QStringLiteral("38\u202F750\u202F077\u202F500\u202F155"));
    }
  }

  // A window on the data file, closed and opened again to see what it kept.
  void Start() {
    Window = std::make_unique<TFMain>();
    Window->show();
    // Without a window manager (the virtual X display) nothing activates a window that is shown.
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window.get()));
  }
  void Restart() {
    QVERIFY(Window->close());
    Window.reset();
    Start();
  }

 private slots:
  // kilometres to inches on the first tab, input 2,5.
  void init() {
    Fixture = std::make_unique<TAppFixture>();
    const auto state = Fixture->State();
    state->setValue(QStringLiteral("NameFile"), Fixture->WriteDataFile(QStringLiteral("Units.dat"), Units));
    state->setValue(QStringLiteral("BoxIn"), 1);
    state->setValue(QStringLiteral("BoxOut"), 2);
    state->setValue(QStringLiteral("ValueIn"), QStringLiteral("2,5"));
    Start();
  }

  void cleanup() {
    Window.reset();
    Fixture.reset();
  }

  void searchFiltersBothListsWithoutCaseOrDiacritics() {
    Get<QAction>("actSearch").trigger();
    QCOMPARE(QApplication::focusWidget(), &Get<QLineEdit>("edSearch"));
    QTest::keyClicks(&Get<QLineEdit>("edSearch"), QStringLiteral("MILE"));
    // What was found comes first; the chosen kilometres and inches stay in sight below it, chosen: the
    // conversion goes on with them.
    const QStringList shown{"míle (anglická, mi)", "kilometr (km)", "palec (in)"};
    QCOMPARE(RowTexts(Get<QListView>("LBIn0")), shown);
    QCOMPARE(RowTexts(Get<QListView>("LBOut0")), shown);
    QCOMPARE(Get<QListView>("LBIn0").selectionModel()->selectedRows(),
             QModelIndexList{Get<QListView>("LBIn0").model()->index(1, 0)});
    QCOMPARE(Get<QListView>("LBOut0").selectionModel()->selectedRows(),
             QModelIndexList{Get<QListView>("LBOut0").model()->index(2, 0)});
    QVERIFY(!Get<QListWidget>("lbFound").isVisible());
    QCOMPARE(Label("lbIn"), QStringLiteral("kilometr (km)"));
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
    QTest::keyClick(&Get<QLineEdit>("edSearch"), Qt::Key_Escape);
    QVERIFY(Get<QLineEdit>("edSearch").text().isEmpty());
    QCOMPARE(RowTexts(Get<QListView>("LBIn0")).size(), 4);
    QCOMPARE(Get<QListView>("LBIn0").currentIndex().row(), 1);
    QCOMPARE(Get<QListView>("LBOut0").selectionModel()->selectedRows(),
             QModelIndexList{Get<QListView>("LBOut0").model()->index(2, 0)});
    QVERIFY(Window->isVisible());
  }

  // Esc clears the search field, and in an empty one returns to the input; it never quits from there.
  void escInTheSearchFieldNeverQuits() {
    auto& search = Get<QLineEdit>("edSearch");
    Get<QAction>("actSearch").trigger();
    QTest::keyClicks(&search, QStringLiteral("met"));
    QTest::keyClick(&search, Qt::Key_Escape);
    QVERIFY(search.text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), &search);
    QTest::keyClick(&search, Qt::Key_Escape);
    QVERIFY(Window->isVisible());
    QCOMPARE(QApplication::focusWidget(), &Input());
    QCOMPARE(Input().text(), QStringLiteral("2,5"));
  }

  // The field's own button that empties it shows while the field has text, from the first text on.
  void theClearButtonShowsWithTextAndEmptiesTheField() {
    auto& search = Get<QLineEdit>("edSearch");
    const auto clearButton = [&search]() -> QToolButton* {
      for (QToolButton* button : search.findChildren<QToolButton*>())
        if (button->isVisible() && !button->icon().isNull()) return button;
      return nullptr;
    };
    QVERIFY(!clearButton());
    QTest::keyClicks(&search, QStringLiteral("met"));
    QVERIFY(clearButton());
    QCOMPARE(Get<QAction>("_q_qlineeditclearaction").text(), QStringLiteral("Vymazat hledání"));
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QVERIFY(search.text().isEmpty());
    QCOMPARE(RowTexts(Get<QListView>("LBIn0")).size(), 4);
    QTRY_VERIFY(!clearButton());
    QTest::keyClicks(&search, QStringLiteral("k"));
    QVERIFY(clearButton());
  }

  // Down goes on to what the search found, Enter takes the first of it: on this tab or another.
  void downAndEnterReachWhatTheSearchFound() {
    auto& search = Get<QLineEdit>("edSearch");
    Get<QAction>("actSearch").trigger();
    QTest::keyClicks(&search, QStringLiteral("mile"));
    QTest::keyClick(&search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &Get<QListView>("LBIn0"));
    Get<QAction>("actSearch").trigger();
    QTest::keyClick(&search, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), &Get<QListView>("LBIn0"));
    QCOMPARE(Label("lbIn"), QStringLiteral("míle (anglická, mi)"));

    Get<QAction>("actSearch").trigger();
    QTest::keyClicks(&search, QStringLiteral("fahr"));
    auto& found = Get<QListWidget>("lbFound");
    QVERIFY(found.isVisible());
    QTest::keyClick(&search, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), &found);
    QCOMPARE(found.currentRow(), 0);
    Get<QAction>("actSearch").trigger();
    QTest::keyClick(&search, Qt::Key_Return);
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 1);
    QCOMPARE(Label("lbIn"), QStringLiteral("stupeň Fahrenheita (°F)"));
  }

  // The matches of other categories take their room from the unit lists: the window keeps its size while
  // they come and go, the matches show whole, and so do the chosen units above them.
  void windowKeepsItsSizeWithTheMatches() {
    // Once the window has laid out what it shows at start.
    QTest::qWait(200);
    const QSize size = Window->size();
    auto& found = Get<QListWidget>("lbFound");
    QTest::keyClicks(&Get<QLineEdit>("edSearch"), QStringLiteral("stupen"));
    QVERIFY(found.isVisible());
    QTest::qWait(200);
    QCOMPARE(Window->size(), size);
    const QRect foundInWindow(found.mapTo(Window.get(), QPoint(0, 0)), found.size());
    QVERIFY2(Window->rect().contains(foundInWindow), "the matches are cut off");
    for (const char* name : {"LBIn0", "LBOut0"}) QTRY_VERIFY2(ChosenInSight(Get<QListView>(name)), name);
    Get<QLineEdit>("edSearch").clear();
    QVERIFY(!found.isVisible());
    QTest::qWait(200);
    QCOMPARE(Window->size(), size);
  }

  // Esc that clears the search, and a star that moves the chosen unit to the top, leave it in sight.
  void theChosenUnitStaysInSight() {
    Fixture->User.FileName = Fixture->WriteDataFile(QStringLiteral("Long.dat"), LongCategory());
    Window->actOpenExecute();
    auto& input = Get<QListView>("LBIn0");
    ChooseRow(input, 50);
    QTRY_VERIFY(ChosenInSight(input));
    auto& search = Get<QLineEdit>("edSearch");
    QTest::keyClicks(&search, QStringLiteral("jednotka 5"));
    QTest::keyClick(&search, Qt::Key_Escape);
    QVERIFY(search.text().isEmpty());
    QTRY_VERIFY(ChosenInSight(input));
    input.setFocus();
    QTest::keyClick(&input, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(RowText(input, 0), QStringLiteral("jednotka 50"));
    QTRY_VERIFY(ChosenInSight(input));
  }

  // A search kept while another file opens and a category is added leaves the chosen units in sight.
  void aKeptSearchLeavesTheChosenUnitsInSight() {
    QTest::keyClicks(&Get<QLineEdit>("edSearch"), QStringLiteral("kilo"));
    Fixture->User.FileName = Fixture->WriteDataFile(QStringLiteral("Other.dat"), Units);
    Window->actOpenExecute();
    Fixture->User.InDialog = [](QDialog& editor) {
      editor.findChild<QLineEdit*>(QStringLiteral("edNameGroup"))->setText(QStringLiteral("Plocha"));
      editor.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    };
    Window->actNewCatExecute();
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 2);
    for (const char* name : {"LBIn2", "LBOut2"}) QTRY_VERIFY2(ChosenInSight(Get<QListView>(name)), name);
    Get<TWrappingTabControl>("MainPage").SetCurrentIndex(0);
    for (const char* name : {"LBIn0", "LBOut0"}) QTRY_VERIFY2(ChosenInSight(Get<QListView>(name)), name);
  }

  // Nothing in this category: the matches of the others, and choosing one goes there.
  void searchOffersOtherCategories() {
    QTest::keyClicks(&Get<QLineEdit>("edSearch"), QStringLiteral("stupen"));
    auto& found = Get<QListWidget>("lbFound");
    QVERIFY(found.isVisible());
    QCOMPARE(found.count(), 2);
    QCOMPARE(found.item(1)->text(), QStringLiteral("stupeň Fahrenheita (°F) – Teplota"));
    emit found.itemActivated(found.item(1));
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 1);
    QCOMPARE(Label("lbIn"), QStringLiteral("stupeň Fahrenheita (°F)"));
    QVERIFY(Get<QLineEdit>("edSearch").text().isEmpty());

    // Without the category, its units are found no more.
    TScriptedUser user;
    user.Otherwise = QMessageBox::Yes;
    Get<QAction>("actDelCat").trigger();
    QTest::keyClicks(&Get<QLineEdit>("edSearch"), QStringLiteral("stupen"));
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.item(0)->text(), QStringLiteral("Žádná jednotka tomu neodpovídá"));
  }

  // The same rule as the command-line tool: a match inside a word ("palec" holds "c") counts only when
  // nothing in the catalogue matches at a word's start, and categories are found too.
  void searchPrefersTheStartOfAWordAndFindsCategories() {
    auto& field = Get<QLineEdit>("edSearch");
    auto& found = Get<QListWidget>("lbFound");
    const auto texts = [&found] {
      QStringList list;
      for (int row = 0; row < found.count(); ++row) list << found.item(row)->text();
      return list;
    };
    QTest::keyClicks(&field, QStringLiteral("c"));
    // Nothing of this tab was found: its lists keep only the chosen units in sight.
    QCOMPARE(RowTexts(Get<QListView>("LBIn0")), QStringList({"kilometr (km)", "palec (in)"}));
    QCOMPARE(texts(), QStringList{"stupeň Celsia (°C) – Teplota"});
    field.clear();
    QTest::keyClicks(&field, QStringLiteral("etr"));
    QCOMPARE(RowTexts(Get<QListView>("LBIn0")), QStringList({"metr (m)", "kilometr (km)", "palec (in)"}));
    QVERIFY(!found.isVisible());
    field.clear();
    QTest::keyClicks(&field, QStringLiteral("tepl"));
    QCOMPARE(texts(), QStringList{"Teplota (kategorie)"});
    emit found.itemActivated(found.item(0));
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 1);
    QVERIFY(field.text().isEmpty());
  }

  // A whole conversion typed in the search field is shown as if chosen: its tab, both units, the value.
  void searchAnswersAWholeSentence() {
    auto& field = Get<QLineEdit>("edSearch");
    field.setText(QStringLiteral("100 °F na °C"));
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 1);
    QCOMPARE(Label("lbIn"), QStringLiteral("stupeň Fahrenheita (°F)"));
    QCOMPARE(Label("lbOut"), QStringLiteral("stupeň Celsia (°C)"));
    QCOMPARE(Input().text(), QStringLiteral("100"));
    QVERIFY2(Output().startsWith(QStringLiteral("37,777")), qPrintable(Output()));
    QVERIFY(!Get<QListWidget>("lbFound").isVisible());
    field.clear();
    field.setText(QStringLiteral("kolik m má 3 míle"));
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 0);
    QCOMPARE(Label("lbIn"), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(Label("lbOut"), QStringLiteral("metr (m)"));
    QCOMPARE(Output(), QStringLiteral("4828,032"));
    // Grouped thousands are one value, not a unit's name.
    field.clear();
    field.setText(QStringLiteral("1 000 km na m"));
    QCOMPARE(Label("lbIn"), QStringLiteral("kilometr (km)"));
    QCOMPARE(Label("lbOut"), QStringLiteral("metr (m)"));
    QCOMPARE(Input().text(), QStringLiteral("1 000"));
    QCOMPARE(Output(), QStringLiteral("1000000"));
  }

  // Enter after a whole conversion keeps it and goes on to its value; it does not take the first unit of the
  // category as the input unit, as it does for a search by name.
  void enterAfterASentenceKeepsItsConversion() {
    auto& field = Get<QLineEdit>("edSearch");
    Get<QAction>("actSearch").trigger();
    QTest::keyClicks(&field, QStringLiteral("100 °F na °C"));
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(Label("lbIn"), QStringLiteral("stupeň Fahrenheita (°F)"));
    QCOMPARE(Label("lbOut"), QStringLiteral("stupeň Celsia (°C)"));
    QCOMPARE(Input().text(), QStringLiteral("100"));
    QVERIFY2(Output().startsWith(QStringLiteral("37,777")), qPrintable(Output()));
    QCOMPARE(QApplication::focusWidget(), &Input());
  }

  void swapExchangesTheUnitsAndConverts() {
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
    Get<QPushButton>("btSwap0").click();
    QCOMPARE(Label("lbIn"), QStringLiteral("palec (in)"));
    QCOMPARE(Label("lbOut"), QStringLiteral("kilometr (km)"));
    QCOMPARE(Output(), QStringLiteral("6,35E-005"));
    QTest::keyClick(&Input(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Label("lbIn"), QStringLiteral("kilometr (km)"));
  }

  // Starred units stand first in both lists of their category, kept across a restart.
  void starredUnitsStandFirst() {
    auto* input = &Get<QListView>("LBIn0");
    input->setFocus();
    ChooseRow(*input, 3);
    QTest::keyClick(input, Qt::Key_D, Qt::ControlModifier);
    Restart();
    QCOMPARE(RowText(Get<QListView>("LBIn0"), 0), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(RowText(Get<QListView>("LBOut0"), 0), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(RowText(Get<QListView>("LBOut0"), 1), QStringLiteral("metr (m)"));
    // Choices name units, not rows: the starred mile is still the input unit, now on the first row.
    QCOMPARE(Label("lbIn"), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(Get<QListView>("LBIn0").currentIndex().row(), 0);
    QCOMPARE(Output(), QStringLiteral("158400"));
  }

  // A category whose page is first made after a restart shows its starred unit first too.
  void starsComeBackOnAPageMadeLater() {
    auto& tabs = Get<TWrappingTabControl>("MainPage");
    tabs.SetCurrentIndex(1);
    auto* input = &Get<QListView>("LBIn1");
    input->setFocus();
    ChooseRow(*input, 2);
    QTest::keyClick(input, Qt::Key_D, Qt::ControlModifier);
    tabs.SetCurrentIndex(0);
    Restart();
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 0);
    Get<TWrappingTabControl>("MainPage").SetCurrentIndex(1);
    QCOMPARE(RowText(Get<QListView>("LBIn1"), 0), QStringLiteral("stupeň Fahrenheita (°F)"));
    QCOMPARE(RowText(Get<QListView>("LBOut1"), 0), QStringLiteral("stupeň Fahrenheita (°F)"));
    QCOMPARE(RowText(Get<QListView>("LBIn0"), 0), QStringLiteral("metr (m)"));
  }

  // The star is drawn: a starred row shows it, the others show none.
  void aStarredUnitShowsTheStar() {
    auto& input = Get<QListView>("LBIn0");
    input.setFocus();
    ChooseRow(input, 3);
    QTest::keyClick(&input, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(RowText(input, 0), QStringLiteral("míle (anglická, mi)"));
    const QIcon star = input.model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!star.isNull());
    QVERIFY(input.model()->index(1, 0).data(Qt::DecorationRole).isNull());
    const int size = input.fontMetrics().height();
    QCOMPARE(star.actualSize(QSize(size, size)), QSize(size, size));
    QCOMPARE(star.actualSize(QSize(size / 2, size / 2)), QSize(size / 2, size / 2));
    const QImage drawn = star.pixmap(QSize(size, size)).toImage();
    QCOMPARE(drawn.size(), QSize(size, size));
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) inked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY2(inked > size, qPrintable(QString::number(inked)));
  }

  // The star from the list's own context menu: the list whose menu it is stays, with its choice.
  void starFromTheContextMenuKeepsTheList() {
    QListView& list = Get<QListView>("LBIn0");
    const QPointer<QListView> input = &list;
    ChooseRow(list, 3);
    QTimer::singleShot(0, [] {
      if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions())
          if (action->text() == QStringLiteral("Oblíbená jednotka")) action->trigger();
        menu->close();
      }
    });
    const QPoint place = list.visualRect(list.model()->index(3, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, list.viewport()->mapToGlobal(place));
    QApplication::sendEvent(list.viewport(), &event);
    QVERIFY(!input.isNull());
    QCOMPARE(&Get<QListView>("LBIn0"), input.data());
    QCOMPARE(RowText(*input, 0), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(input->currentIndex().row(), 0);
    QCOMPARE(RowText(Get<QListView>("LBOut0"), 0), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(Label("lbIn"), QStringLiteral("míle (anglická, mi)"));
    QCOMPARE(Label("lbOut"), QStringLiteral("palec (in)"));
    QCOMPARE(Output(), QStringLiteral("158400"));
  }

  void factorLineSaysHowTheUnitsRelate() {
    QCOMPARE(Label("lbFactor"), QStringLiteral("1 kilometr (km) ≈ 39370,0787401575 palec (in)"));
    ChooseRow(Get<QListView>("LBIn0"), 3);
    ChooseRow(Get<QListView>("LBOut0"), 1);
    QCOMPARE(Label("lbFactor"), QStringLiteral("1 míle (anglická, mi) = 1,609344 kilometr (km) · přesně"));
    Get<TWrappingTabControl>("MainPage").SetCurrentIndex(1);
    ChooseRow(Get<QListView>("LBIn1"), 1);
    ChooseRow(Get<QListView>("LBOut1"), 2);
    QCOMPARE(Label("lbFactor"), QStringLiteral("°F = °C × 1,8 + 32"));
    // The line writes its numbers with the decimal point the user chose, as the result is written.
    Get<QAction>("actSeparatorPoint").trigger();
    QCOMPARE(Label("lbFactor"), QStringLiteral("°F = °C × 1.8 + 32"));
  }

  // The window's keys work where the cursor mostly is, in the input, and leave its text alone: the field has
  // keys of its own (Ctrl+U empties it on X11) that would take a key the window also uses.
  void windowKeysWorkFromTheInput_data() {
    QTest::addColumn<QString>("action");
    for (const char* name : {"actSearch", "actSwap", "actAllUnits"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void windowKeysWorkFromTheInput() {
    QFETCH(QString, action);
    const QAction& command = Find<QAction>(*Window, action);
    QSignalSpy triggered(&command, &QAction::triggered);
    Input().setFocus();
    const QKeyCombination key = command.shortcut()[0];
    QTest::keyClick(&Input(), key.key(), key.keyboardModifiers());
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(Input().text(), QStringLiteral("2,5"));
  }

  void allUnitsFollowTheInputAndCopyAsCells() {
    Get<QAction>("actAllUnits").trigger();
    auto& table = Get<QTableView>("gdAllUnits");
    const auto cell = [&table](int row, int column) {
      return table.model()->index(row, column).data().toString();
    };
    QCOMPARE(table.model()->rowCount(), 4);
    QCOMPARE(cell(0, 1), QStringLiteral("2500"));
    QTest::keyClicks(&Input(), QStringLiteral("4"));
    QCOMPARE(cell(0, 1), QStringLiteral("4000"));
    Get<QPushButton>("btCopyAll").click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("metr (m)\t4000\nkilometr (km)\t4\npalec (in)\t157480,31496063\n"
                            "míle (anglická, mi)\t2,48548476894934\n"));
    table.selectRow(1);
    Get<QPushButton>("btCopyRows").click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kilometr (km)\t4\n"));
    // The rows follow the units and the grouping as well as the input.
    ChooseRow(Get<QListView>("LBIn0"), 3);
    QCOMPARE(cell(0, 1), QStringLiteral("6437,376"));
    QCOMPARE(cell(1, 1), QStringLiteral("6,437376"));
    Get<QAction>("actGroupThousands").trigger();
    QCOMPARE(cell(0, 1), QStringLiteral("6\u202F437,376"));
  }

  // The values follow the input beside the main window, never over it; the title is whole.
  void allUnitsOpenBesideTheInput() {
    Get<QAction>("actAllUnits").trigger();
    auto& all = Get<QDialog>("AllUnitsWindow");
    QVERIFY(all.isVisible());
    const QRect input(Input().mapToGlobal(QPoint(0, 0)), Input().size());
    QVERIFY(!all.frameGeometry().intersects(input));
    QVERIFY(all.width() > all.fontMetrics().horizontalAdvance(all.windowTitle()));
  }

  // Grouped for reading, plain for copying; the separator as chosen, kept across a restart.
  void numbersAsPeopleReadThem() {
    Get<QAction>("actGroupThousands").trigger();
    QCOMPARE(Output(), QStringLiteral("98\u202F425,1968503937"));
    Get<QPushButton>("btCopy").click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("98425,1968503937"));
    Get<QAction>("actSeparatorPoint").trigger();
    QCOMPARE(Output(), QStringLiteral("98\u202F425.1968503937"));
    Restart();
    QVERIFY(Get<QAction>("actGroupThousands").isChecked());
    QCOMPARE(Output(), QStringLiteral("98\u202F425.1968503937"));
  }

  // Passing through a tab, or resting on it, is no conversion of the user's: the history keeps none.
  void restingOnATabRecordsNothing() {
    Get<TWrappingTabControl>("MainPage").SetCurrentIndex(1);
    QTest::qWait(2000);
    QVERIFY(Window->close());
    QVERIFY2(
        !Fixture->State()->value(QStringLiteral("History")).toString().contains(QStringLiteral("Teplota")),
        qPrintable(Fixture->State()->value(QStringLiteral("History")).toString()));
  }

  // Whatever copies a grouped number copies it plain: Ctrl+C in the output, the edit menu, all units.
  void copiesAreNeverGrouped() {
    Get<QAction>("actGroupThousands").trigger();
    auto& output = Get<QLineEdit>("edOut");
    QCOMPARE(output.text(), QStringLiteral("98\u202F425,1968503937"));
    output.setFocus();
    output.selectAll();
    QTest::keyClick(&output, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("98425,1968503937"));
    QApplication::clipboard()->clear();
    Get<QAction>("EditCopy").trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("98425,1968503937"));
    Get<QAction>("actAllUnits").trigger();
    Get<QPushButton>("btCopyAll").click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("metr (m)\t2500\nkilometr (km)\t2,5\npalec (in)\t98425,1968503937\n"
                            "míle (anglická, mi)\t1,55342798059333\n"));
  }

  // Every way out of the window carries the plain number, and what it carries the input reads back: the
  // copy button, Ctrl+C and the context menu in the output, the edit menu, all units' buttons and keys,
  // and on X11 the selection that a middle click pastes.
  void everyCopiedNumberReadsBack() {
    Get<QAction>("actGroupThousands").trigger();
    Input().setText(QStringLiteral("25000"));
    auto& output = Get<QLineEdit>("edOut");
    const QString plain = QStringLiteral("984251968,503937");
    QCOMPARE(output.text(), QStringLiteral("984\u202F251\u202F968,503937"));
    QClipboard& clipboard = *QApplication::clipboard();
    QStringList copied;
    const auto take = [&](QClipboard::Mode mode = QClipboard::Clipboard) {
      copied << clipboard.text(mode).section(u'\t', -1).trimmed();
      clipboard.clear(mode);
    };
    Get<QPushButton>("btCopy").click();
    take();
    output.setFocus();
    output.selectAll();
    QTest::keyClick(&output, Qt::Key_C, Qt::ControlModifier);
    take();
    Get<QAction>("EditCopy").trigger();
    take();
    output.selectAll();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2), output.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&output, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // Qt 6.4 names the menu's actions only by their texts.
    for (QAction* action : menu->actions())
      if (action->objectName() == QLatin1String("edit-copy") ||
          action->text().startsWith(QLatin1String("&Copy")))
        action->trigger();
    menu->close();
    take();
    Get<QAction>("actAllUnits").trigger();
    auto& table = Get<QTableView>("gdAllUnits");
    QCOMPARE(table.model()->index(2, 1).data().toString(), QStringLiteral("984\u202F251\u202F968,503937"));
    table.selectRow(2);
    Get<QPushButton>("btCopyRows").click();
    take();
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    take();
    Get<QPushButton>("btCopyAll").click();
    copied << clipboard.text().split(u'\n').value(2).section(u'\t', -1);
    QCOMPARE(copied.size(), 7);
    ReadsBack(copied, plain);
  }

  // Text selected in the output, by keys or the mouse, is the X selection that a middle click pastes: the
  // plain number, which a middle click in the input reads back. The offscreen platform has no selection;
  // CTest runs this case again on a virtual X display.
  void theXSelectionCarriesThePlainNumber() {
    QClipboard& clipboard = *QApplication::clipboard();
    if (!clipboard.supportsSelection()) QSKIP("this platform has no X selection");
    Get<QAction>("actGroupThousands").trigger();
    Input().setText(QStringLiteral("25000"));
    auto& output = Get<QLineEdit>("edOut");
    QCOMPARE(output.text(), QStringLiteral("984\u202F251\u202F968,503937"));
    QStringList selected;
    clipboard.clear(QClipboard::Selection);
    output.setFocus();
    QTest::keyClick(&output, Qt::Key_Home);
    QTest::keyClick(&output, Qt::Key_End, Qt::ShiftModifier);
    selected << clipboard.text(QClipboard::Selection);
    output.deselect();
    clipboard.clear(QClipboard::Selection);
    const QPoint middle(output.width() / 2, output.height() / 2);
    QTest::mousePress(&output, Qt::LeftButton, {}, QPoint(1, middle.y()));
    QTest::mouseMove(&output, QPoint(output.width() - 2, middle.y()));
    QTest::mouseRelease(&output, Qt::LeftButton, {}, QPoint(output.width() - 2, middle.y()));
    QVERIFY(output.hasSelectedText());
    selected << clipboard.text(QClipboard::Selection);
    ReadsBack(selected, QStringLiteral("984251968,503937"));

    // What another program put there, grouped as we write it, pastes as one number.
    clipboard.setText(QStringLiteral("1\u202F986\u202F844,5"), QClipboard::Selection);
    Input().clear();
    QTest::mouseClick(&Input(), Qt::MiddleButton, {}, QPoint(2, Input().height() / 2));
    QCOMPARE(Input().text(), QStringLiteral("1\u202F986\u202F844,5"));
    QCOMPARE(Label("lbError"), QString());
    QCOMPARE(Output(), QStringLiteral("78\u202F222\u202F224\u202F409,4488"));
  }

  // Enter keeps a conversion in the drop-down of the input; choosing it brings it back, also after a restart.
  void lastConversionsComeBack() {
    QTest::keyClick(&Input(), Qt::Key_Return);
    Get<TWrappingTabControl>("MainPage").SetCurrentIndex(1);
    Input().setText(QStringLiteral("7"));
    Restart();
    QMenu* shown = nullptr;
    QTimer::singleShot(0, [&shown] {
      shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (shown && shown->actions().size() == 1) shown->actions().constFirst()->trigger();
      if (shown) shown->close();
    });
    Input().setFocus();
    QTest::keyClick(&Input(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(shown != nullptr);
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 0);
    QCOMPARE(Input().text(), QStringLiteral("2,5"));
    QCOMPARE(Label("lbOut"), QStringLiteral("palec (in)"));
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
  }
};

VELMORA_APP_TEST_MAIN(FindingAidsTest)
#include "FindingAidsTest.moc"
