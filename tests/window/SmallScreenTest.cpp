// A small screen, or a large scale: the window fits the screen, and every control can be brought into
// sight. CTest runs this program on screens given to the offscreen platform; VELMORA_TEST_SCREEN names the
// logical size the run expects, so that a screen the platform did not take fails instead of passing.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "help/HelpWindow.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "ui/ScreenPlacement.h"
#include "window/Main.h"

namespace {

// The controls a user needs, by the window's names for them.
const QStringList Controls{"edSearch", "LBIn0",   "LBOut0",  "btSwap0", "edIn",
                           "edOut",    "btPaste", "btCopy2", "btClear", "btCopy",
                           "cb_prec",  "cbEval",  "btExit",  "lbPrec",  "Label3"};

QRect Available(const QWidget& window) {
  return window.screen()->availableGeometry();
}

QString Text(const QRect& rect) {
  return QStringLiteral("%1,%2 %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The window as the window manager would frame it: the least size with its frame.
QSize LeastFramed(const QWidget& window) {
  return window.minimumSize() + window.frameGeometry().size() - window.size();
}

// Scrolls every area that holds the control until the control shows whole.
void BringIntoSight(QWidget& control) {
  for (QWidget* inner = &control; inner != nullptr; inner = inner->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(inner)) area->ensureWidgetVisible(&control, 0, 0);
}

// No part of the control is cut off by a widget that holds it, and the window holding it is on the screen.
bool ShowsWhole(const QWidget& control) {
  for (const QWidget* outer = control.parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
    if (!outer->rect().contains(QRect(control.mapTo(outer, QPoint(0, 0)), control.size()))) return false;
    if (outer->isWindow()) break;
  }
  return control.isVisible() && control.screen()->availableGeometry().contains(
                                    QRect(control.mapToGlobal(QPoint(0, 0)), control.size()));
}

// Why a window does not show whole on its screen with all of its buttons, or nothing when it does.
QString NotWhole(const QWidget& window) {
  const QRect available = Available(window);
  if (!available.contains(window.frameGeometry()))
    return Text(window.frameGeometry()) + QStringLiteral(" on ") + Text(available);
  for (const QPushButton* button : window.findChildren<QPushButton*>())
    if (button->window() == &window && button->isVisible() && !ShowsWhole(*button))
      return button->text() + QStringLiteral(" cut off");
  return {};
}

}  // namespace

class SmallScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString expected = qEnvironmentVariable("VELMORA_TEST_SCREEN");
    if (expected.isEmpty()) return;
    const QSize size = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), expected);
  }

  void leastSizeFitsTheScreen() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = Available(window);
    QVERIFY2(LeastFramed(window).width() <= available.width() &&
                 LeastFramed(window).height() <= available.height(),
             qPrintable(QStringLiteral("least %1×%2 on %3")
                            .arg(LeastFramed(window).width())
                            .arg(LeastFramed(window).height())
                            .arg(Text(available))));
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(Text(window.frameGeometry()) + QStringLiteral(" on ") + Text(available)));
  }

  void everyControlCanBeReached_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : Controls) QTest::newRow(qPrintable(name)) << name;
  }

  void everyControlCanBeReached() {
    QFETCH(QString, name);
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto& control = Find<QWidget>(window, name);
    BringIntoSight(control);
    const QRect onScreen(control.mapToGlobal(QPoint(0, 0)), control.size());
    QVERIFY2(ShowsWhole(control), qPrintable(Text(onScreen) + " on " + Text(Available(window))));
  }

  // Tab walks through the controls, and each one it reaches shows whole.
  void theFocusShowsWhereItGoes() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList reached;
    for (int step = 0; step < 40; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focused = QApplication::focusWidget();
      QVERIFY(focused != nullptr);
      reached << focused->objectName();
      QTRY_VERIFY2_WITH_TIMEOUT(ShowsWhole(*focused), qPrintable(focused->objectName()), 1000);
    }
    for (const char* name : {"edIn", "btExit", "cbEval", "cb_prec"})
      QVERIFY2(reached.contains(QLatin1String(name)), name);
  }

  // The list of matches shown near the foot of the screen leaves the window whole on it.
  void theMatchesKeepTheWindowOnTheScreen() {
    TAppFixture fixture;
    fixture.State()->setValue(QStringLiteral("Top"), 350);
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(&Find<QLineEdit>(window, QStringLiteral("edSearch")), QStringLiteral("stupen"));
    QVERIFY(Find<QWidget>(window, QStringLiteral("lbFound")).isVisible());
    // Once the window has laid out the list.
    QTest::qWait(200);
    QVERIFY2(Available(window).contains(window.frameGeometry()),
             qPrintable(Text(window.frameGeometry()) + QStringLiteral(" on ") + Text(Available(window))));
  }

  // At the first start the focus is in the input field, and the field is in sight: typing shows at once.
  void theFirstStartShowsTheInput() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto& input = Find<QWidget>(window, QStringLiteral("edIn"));
    QCOMPARE(QApplication::focusWidget(), &input);
    QTRY_VERIFY2_WITH_TIMEOUT(ShowsWhole(input), "edIn", 1000);
    // And wherever the program puts the focus later.
    auto& search = Find<QWidget>(window, QStringLiteral("edSearch"));
    search.setFocus();
    QTRY_VERIFY2_WITH_TIMEOUT(ShowsWhole(search), "edSearch", 1000);
    input.setFocus();
    QTRY_VERIFY2_WITH_TIMEOUT(ShowsWhole(input), "edIn", 1000);
  }

  // The window of all units opens wholly on the screen, its buttons too.
  void allUnitsFitTheScreen() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.actAllUnitsExecute();
    auto* all = window.findChild<QDialog*>(QStringLiteral("AllUnitsWindow"));
    QVERIFY(all != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(all));
    QVERIFY2(Available(window).contains(all->frameGeometry()),
             qPrintable(Text(all->frameGeometry()) + QStringLiteral(" on ") + Text(Available(window))));
    for (const char* name : {"btCopyRows", "btCopyAll"})
      QVERIFY2(ShowsWhole(Find<QWidget>(*all, QLatin1String(name))), name);
  }

  // The dialogs open wholly on the screen, with every button in reach.
  void dialogsFitTheScreen_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("category editor") << "actChange";
    QTest::newRow("about box") << "actAbout";
  }

  void dialogsFitTheScreen() {
    QFETCH(QString, command);
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString fault = QStringLiteral("no dialog");
    fixture.User.InDialog = [&fault](QDialog& dialog) {
      dialog.show();
      fault = QTest::qWaitForWindowExposed(&dialog) ? NotWhole(dialog) : QStringLiteral("not shown");
      dialog.reject();
    };
    Find<QAction>(window, command).trigger();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  void helpFitsTheScreen() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Find<QAction>(window, QStringLiteral("HelpContents")).trigger();
    auto& help = Find<THelpWindow>(window, QStringLiteral("HelpWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QString fault = NotWhole(help);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // The available area need not start at the origin: a panel above it, a second screen beside the first.
  void placedWithinKeepsTheFrameWhole_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 30, 1024, 570);
    const QRect second(1280, 0, 640, 400);
    QTest::newRow("within stays") << QRect(40, 40, 500, 400) << screen << QRect(40, 40, 500, 400);
    QTest::newRow("over the right and the bottom")
        << QRect(700, 400, 500, 400) << screen << QRect(524, 200, 500, 400);
    QTest::newRow("above the panel, left of the screen")
        << QRect(-80, 0, 500, 400) << screen << QRect(0, 30, 500, 400);
    QTest::newRow("taller than the screen") << QRect(40, 40, 500, 900) << screen << QRect(40, 30, 500, 570);
    QTest::newRow("larger every way") << QRect(300, 200, 5000, 5000) << screen << screen;
    QTest::newRow("on the second screen")
        << QRect(1700, 100, 300, 350) << second << QRect(1620, 50, 300, 350);
    QTest::newRow("on the second screen, from the first") << QRect(40, 40, 800, 600) << second << second;
  }

  void placedWithinKeepsTheFrameWhole() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QTEST(PlacedWithin(frame, available), "placed");
  }

  // A size and a place saved on a larger screen come back within this one: the window whole on it.
  void savedSizeComesBackWithinTheScreen_data() {
    QTest::addColumn<QRect>("saved");
    QTest::newRow("larger than any screen") << QRect(0, 0, 5000, 5000);
    QTest::newRow("larger, far from the corner") << QRect(300, 200, 5000, 5000);
    QTest::newRow("fits, but hangs over the edges") << QRect(600, 380, 500, 400);
  }

  void savedSizeComesBackWithinTheScreen() {
    QFETCH(QRect, saved);
    TAppFixture fixture;
    {
      const auto state = fixture.State();
      state->setValue(QStringLiteral("Left"), saved.x());
      state->setValue(QStringLiteral("Top"), saved.y());
      state->setValue(QStringLiteral("Width"), saved.width());
      state->setValue(QStringLiteral("Height"), saved.height());
    }
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = Available(window);
    QVERIFY2(available.contains(window.frameGeometry()),
             qPrintable(Text(window.frameGeometry()) + QStringLiteral(" on ") + Text(available)));
    QVERIFY(window.size().width() >= window.minimumWidth());
    QVERIFY(window.size().height() >= window.minimumHeight());
  }
};

VELMORA_APP_TEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
