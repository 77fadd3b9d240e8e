// The saved state: written on closing, restored by the next window, and saved indices that no longer fit.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "VelmoraVersion.h"
#include "settings/SavedState.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "window/CategoryPage.h"
#include "window/Main.h"
#include "window/UnitList.h"
#include "window/WrappingTabControl.h"

namespace {

const QString TwoCategories = QStringLiteral(
    "[Délka]\r\nmetr=1\r\nkilometr=1000\r\npalec=0.0254\r\n\r\n"
    "[Hmotnost]\r\ngram=1\r\nkilogram=1000\r\ntuna=1000000\r\n\r\n");

struct TShown {
  int Tab;
  int In;
  int Out;
  int Precision;
};

TShown Shown(const TFMain& window) {
  const auto& tabs = Find<TWrappingTabControl>(window, QStringLiteral("MainPage"));
  const auto* page = qobject_cast<const TCategoryPage*>(tabs.CurrentPage());
  return {tabs.CurrentIndex(), page ? page->InputList()->Unit() : -2, page ? page->OutputList()->Unit() : -2,
          Find<QComboBox>(window, QStringLiteral("cb_prec")).currentIndex()};
}

}  // namespace

class SavedStateTest : public QObject {
  Q_OBJECT

 private slots:
  void stateSurvivesFromOneWindowToTheNext() {
    TAppFixture fixture;
    const QString file = fixture.WriteDataFile(QStringLiteral("Units.dat"), TwoCategories);
    fixture.State()->setValue(QStringLiteral("NameFile"), file);
    QSize size;
    {
      TFMain first;
      first.show();
      Find<TWrappingTabControl>(first, QStringLiteral("MainPage")).SetCurrentIndex(1);
      ChooseRow(Find<QListView>(first, QStringLiteral("LBIn1")), 2);
      ChooseRow(Find<QListView>(first, QStringLiteral("LBOut1")), 1);
      Find<QComboBox>(first, QStringLiteral("cb_prec")).setCurrentIndex(3);
      Find<QLineEdit>(first, QStringLiteral("edIn")).setText(QStringLiteral("2,5"));
      // A place where the larger window still lies wholly on the test's screen, so that it comes back as
      // left.
      first.move(100, 60);
      size = first.size() + QSize(120, 80);
      first.resize(size);
      QVERIFY(first.close());
    }
    const auto state = fixture.State();
    QCOMPARE(state->value(QStringLiteral("NameFile")).toString(), file);
    QCOMPARE(state->value(QStringLiteral("Top")).toInt(), 60);
    QCOMPARE(state->value(QStringLiteral("Left")).toInt(), 100);
    QCOMPARE(state->value(QStringLiteral("TabIndex")).toInt(), 1);
    QCOMPARE(state->value(QStringLiteral("BoxIn")).toInt(), 2);
    QCOMPARE(state->value(QStringLiteral("BoxOut")).toInt(), 1);
    QCOMPARE(state->value(QStringLiteral("PrecIndex")).toInt(), 3);
    QCOMPARE(state->value(QStringLiteral("ValueIn")).toString(), QStringLiteral("2,5"));

    TFMain second;
    second.show();
    const TShown shown = Shown(second);
    QCOMPARE(shown.Tab, 1);
    QCOMPARE(shown.In, 2);
    QCOMPARE(shown.Out, 1);
    QCOMPARE(shown.Precision, 3);
    QCOMPARE(second.pos(), QPoint(100, 60));
    QCOMPARE(second.size(), size);
    QCOMPARE(Find<QLineEdit>(second, QStringLiteral("edIn")).text(), QStringLiteral("2,5"));
    QCOMPARE(Find<QLineEdit>(second, QStringLiteral("edOut")).text(), QStringLiteral("2500,00"));
    QVERIFY(fixture.Errors.isEmpty());
  }

  // A size below the window's least, and a long input, come back as the window can show them: the least
  // size, and the whole input.
  void savedSizeAndInputComeBackWhole() {
    TAppFixture fixture;
    const QString input = QStringLiteral("1+").repeated(50000) + u'1';
    {
      const auto state = fixture.State();
      state->setValue(QStringLiteral("NameFile"),
                      fixture.WriteDataFile(QStringLiteral("Units.dat"), TwoCategories));
      state->setValue(QStringLiteral("Width"), 10);
      state->setValue(QStringLiteral("Height"), 10);
      state->setValue(QStringLiteral("BoxOut"), 1);
      state->setValue(QStringLiteral("ValueIn"), input);
    }

    TFMain window;
    window.show();

    QCOMPARE(window.size(), window.minimumSizeHint());
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("edIn")).text(), input);
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("edOut")).text(), QStringLiteral("50,001"));
  }

  void savedIndicesThatDoNotFitFallBack_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("shownTab");
    QTest::addColumn<int>("shownIn");
    QTest::addColumn<int>("shownOut");
    QTest::addColumn<int>("shownPrecision");
    QTest::newRow("tab index equal to the number of tabs") << 2 << 1 << 1 << 0 << 0 << 1 << 1 << 0;
    QTest::newRow("negative tab index") << -1 << 1 << 1 << 0 << 0 << 1 << 1 << 0;
    QTest::newRow("unit index equal to the number of units") << 1 << 3 << 3 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("unit index far beyond") << 0 << 99 << 2 << 0 << 0 << 0 << 2 << 0;
    QTest::newRow("saved -1 selects the first unit") << 0 << -1 << -1 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("negative unit index") << 1 << -5 << 1 << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("precision beyond the items") << 0 << 0 << 0 << 14 << 0 << 0 << 0 << 0;
    QTest::newRow("precision below -1") << 0 << 0 << 0 << -7 << 0 << 0 << 0 << 0;
    QTest::newRow("no precision") << 0 << 0 << 0 << -1 << 0 << 0 << 0 << -1;
  }

  void savedIndicesThatDoNotFitFallBack() {
    QFETCH(int, tab);
    QFETCH(int, in);
    QFETCH(int, out);
    QFETCH(int, precision);
    TAppFixture fixture;
    {
      const auto state = fixture.State();
      state->setValue(QStringLiteral("NameFile"),
                      fixture.WriteDataFile(QStringLiteral("Units.dat"), TwoCategories));
      state->setValue(QStringLiteral("TabIndex"), tab);
      state->setValue(QStringLiteral("BoxIn"), in);
      state->setValue(QStringLiteral("BoxOut"), out);
      state->setValue(QStringLiteral("PrecIndex"), precision);
    }

    TFMain window;
    window.show();

    const TShown shown = Shown(window);
    QTEST(shown.Tab, "shownTab");
    QTEST(shown.In, "shownIn");
    QTEST(shown.Out, "shownOut");
    QTEST(shown.Precision, "shownPrecision");
    QVERIFY(fixture.Errors.isEmpty());
  }

  // A negative unit in the settings would leave a list with no unit and the output empty at every start.
  void aNegativeSavedUnitStillGivesAResult() {
    TAppFixture fixture;
    {
      const auto state = fixture.State();
      state->setValue(QStringLiteral("NameFile"),
                      fixture.WriteDataFile(QStringLiteral("Units.dat"), TwoCategories));
      state->setValue(QStringLiteral("BoxIn"), 1);
      state->setValue(QStringLiteral("BoxOut"), -1);
    }

    TFMain window;
    window.show();

    QCOMPARE(Find<QLabel>(window, QStringLiteral("lbOut")).text(), QStringLiteral("metr"));
    QVERIFY(!Find<QLineEdit>(window, QStringLiteral("edOut")).text().isEmpty());
  }

  void closingWithoutCategoriesKeepsTheUnitIndices() {
    TAppFixture fixture;
    const QString missing = fixture.Path(QStringLiteral("Missing.dat"));
    {
      const auto state = fixture.State();
      state->setValue(QStringLiteral("NameFile"), missing);
      state->setValue(QStringLiteral("BoxIn"), 2);
      state->setValue(QStringLiteral("BoxOut"), 1);
    }
    {
      TFMain window;
      window.show();
      QCOMPARE(window.windowTitle(), QStringLiteral("Konverze jednotek - Missing.dat"));
      QVERIFY(window.close());
    }
    {
      const auto state = fixture.State();
      QCOMPARE(state->value(QStringLiteral("TabIndex")).toInt(), -1);
      QCOMPARE(state->value(QStringLiteral("BoxIn")).toInt(), 2);
      QCOMPARE(state->value(QStringLiteral("BoxOut")).toInt(), 1);
      QCOMPARE(state->value(QStringLiteral("NameFile")).toString(), missing);
    }

    TFMain next;
    QCOMPARE(next.Params.TabIndex, -1);
    QCOMPARE(next.Params.BoxIn, 2);
    QVERIFY(!QFile::exists(missing));
  }

  void emptySavedFileNameStaysEmpty() {
    TAppFixture fixture;
    fixture.State()->setValue(QStringLiteral("NameFile"), QString());

    TFMain window;

    QCOMPARE(window.Params.NameFile, QString());
    QVERIFY(window.Document().Groups().isEmpty());
    QVERIFY(fixture.Errors.isEmpty());
  }

  void anotherVersionKeepsItsOwnState() {
    TAppFixture fixture;
    auto other = fixture.State();
    other->endGroup();
    other->setValue(SavedStateKey(VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR + 1) + QStringLiteral("/Top"),
                    333);
    other.reset();

    TFMain window;

    QCOMPARE(window.Params.Top, 40);
  }
};

VELMORA_APP_TEST_MAIN(SavedStateTest)
#include "SavedStateTest.moc"
