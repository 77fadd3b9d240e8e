// Starting the program: the first start, and starts that meet an unreadable data file or saved state.
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "VelmoraVersion.h"
#include "catalogue/DataFile.h"
#include "info/KRUtils.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "window/Main.h"
#include "window/UnitList.h"
#include "window/WrappingTabControl.h"

// Each test builds a TAppFixture before the TFMain, so the window starts over the state and files
// that fixture set up; the error reports of the start are read back from fixture.Errors, and the
// tests expect either none or exactly one.
class StartTest : public QObject {
  Q_OBJECT

 private slots:
  // With no saved state the window opens the default data file. Comparing its groups with
  // ReadDataFile of the same path checks the start against the file reader, and having more than
  // one group gives the tab count below something to count.
  void firstStartShowsTheBundledCatalogue() {
    TAppFixture fixture;
    TFMain window;
    window.show();

    QVERIFY(QFile::exists(fixture.DefaultDataFile()));
    const TGroups bundled = ReadDataFile(fixture.DefaultDataFile());
    QVERIFY(bundled.size() > 1);
    QCOMPARE(window.Document().Groups(), bundled);
    QCOMPARE(window.FileName(), fixture.DefaultDataFile());
    QVERIFY(!window.Modified());
    QCOMPARE(window.windowTitle(), QStringLiteral("Konverze jednotek - Velmora.dat"));
    // 40,40 is where a window with no saved place opens; windowOffEveryScreenComesBackOntoOne
    // counts the same offset from the top left of the available area.
    QCOMPARE(window.pos(), QPoint(40, 40));

    const auto& tabs = Find<TWrappingTabControl>(window, QStringLiteral("MainPage"));
    QCOMPARE(tabs.Count(), bundled.size());
    QCOMPARE(tabs.CurrentIndex(), 0);
    QCOMPARE(Find<TUnitList>(window, QStringLiteral("LBIn0")).Unit(), 0);
    QCOMPARE(Find<TUnitList>(window, QStringLiteral("LBOut0")).Unit(), 0);
    QCOMPARE(Find<QComboBox>(window, QStringLiteral("cb_prec")).currentText(), QStringLiteral("-"));
    QCOMPARE(Find<QComboBox>(window, QStringLiteral("cbEval")).currentText(), QStringLiteral("+"));
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("edIn")).text(), QStringLiteral("1"));
    QCOMPARE(Find<QLineEdit>(window, QStringLiteral("edOut")).text(), QStringLiteral("1"));
    QCOMPARE(Find<QLabel>(window, QStringLiteral("lbIn")).text(), bundled[0].Units[0].Name);
    // The version macro is pasted into the literal, so the label must read the name, one space,
    // the build's version and two trailing spaces.
    QCOMPARE(Find<QLabel>(window, QStringLiteral("lbProgram")).text(),
             QStringLiteral("Velmora " VELMORA_VERSION "  "));
    QVERIFY(fixture.Errors.isEmpty());
  }

  // A data file already at the default path is read instead of the bundled catalogue, so the one
  // section written here comes back as the only group.
  void existingDataFileIsNotReplaced() {
    TAppFixture fixture;
    // mkpath does nothing if the folder is already there, so the file can be written either way.
    QDir().mkpath(QFileInfo(fixture.DefaultDataFile()).path());
    QFile own(fixture.DefaultDataFile());
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("[Own]\r\nunit=1\r\n\r\n");
    own.close();

    TFMain window;

    QCOMPARE(window.Document().Groups().size(), 1);
    QCOMPARE(window.Document().Groups()[0].Name, QStringLiteral("Own"));
  }

  // A directory of that name cannot be read as a file, also by a user who may read everything.
  void unreadableDataFileLeavesAnEmptyWindow() {
    TAppFixture fixture;
    const QString unreadable = fixture.Path(QStringLiteral("Units.dat"));
    QVERIFY(QDir().mkpath(unreadable));
    // NameFile points the start at the directory, so the window neither loads a catalogue nor
    // keeps a file name.
    fixture.State()->setValue(QStringLiteral("NameFile"), unreadable);
    fixture.State()->setValue(QStringLiteral("Top"), 300);

    TFMain window;
    window.show();

    // The check is for exactly one report. Its text after the colon is the system's reason and is
    // not compared, but the path in it must use native separators.
    QCOMPARE(fixture.Errors.size(), 1);
    QVERIFY2(fixture.Errors[0].startsWith(
                 QStringLiteral("Soubor „%1“ nelze otevřít: ").arg(QDir::toNativeSeparators(unreadable))),
             qPrintable(fixture.Errors[0]));
    // After the failed read the window holds no groups and no file name, and the title loses the
    // file part it has at the first start.
    QCOMPARE(Find<TWrappingTabControl>(window, QStringLiteral("MainPage")).Count(), 0);
    QVERIFY(window.Document().Groups().isEmpty());
    QVERIFY(window.FileName().isEmpty());
    QCOMPARE(window.windowTitle(), QStringLiteral("Konverze jednotek"));
    QCOMPARE(window.pos(), QPoint(192, 107));
    // The version labels and the decimals do not depend on the data file.
    QCOMPARE(Find<QLabel>(window, QStringLiteral("lbProgram")).text(),
             ReadVersionString(QStringLiteral("ProductName")) + u' ' +
                 ReadVersionString(QStringLiteral("FileVersion")) + QStringLiteral("  "));
    QCOMPARE(Find<QLabel>(window, QStringLiteral("lbCopyRight")).text(),
             ReadVersionString(QStringLiteral("LegalCopyright")));
    QVERIFY(!ReadVersionString(QStringLiteral("LegalCopyright")).isEmpty());
    QCOMPARE(Find<QComboBox>(window, QStringLiteral("cb_prec")).currentText(), QStringLiteral("-"));

    // Closing keeps the data file in the saved state, so the next start tries it again.
    QVERIFY(window.close());
    QCOMPARE(fixture.State()->value(QStringLiteral("NameFile")).toString(), unreadable);
  }

  // One bad value of the saved state gets its default; the rest of the state and the data file still count.
  void badSavedValueFallsBackToItsDefault_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text for an integer") << "Top" << QVariant(QStringLiteral("abc"));
    QTest::newRow("fraction for an integer") << "BoxOut" << QVariant(QStringLiteral("1.5"));
    // 99999999999 is above 2147483647, the largest 32-bit int, so it cannot be read as an int
    // although it is all digits.
    QTest::newRow("beyond 32 bits") << "Left" << QVariant(QStringLiteral("99999999999"));
    QTest::newRow("list for a text") << "ValueIn" << QVariant(QStringList{"a", "b"});
    // A spoilt NameFile falls back to the default data file, which the FileName comparison below
    // checks.
    QTest::newRow("list for the data file") << "NameFile" << QVariant(QStringList{"a", "b"});
  }

  void badSavedValueFallsBackToItsDefault() {
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    TAppFixture fixture;
    {
      // The block ends state's lifetime before the window is made. TabIndex 2 and PrecIndex 3
      // differ from a first start, so they show that the values left unspoilt still count.
      const auto state = fixture.State();
      state->setValue(QStringLiteral("TabIndex"), 2);
      state->setValue(QStringLiteral("PrecIndex"), 3);
      state->setValue(name, value);
    }

    TFMain window;
    window.show();

    // A bad saved value falls back quietly, with no error report, and the default catalogue still
    // loads.
    QVERIFY(fixture.Errors.isEmpty());
    QCOMPARE(window.FileName(), fixture.DefaultDataFile());
    QVERIFY(!window.Document().Groups().isEmpty());
    const TParams defaults;
    // Only the Top row saves a Top, so only that row expects TParams' default. Every other row
    // saves no Top and expects 40, the place a first start gets.
    QCOMPARE(window.Params.Top, name == u"Top" ? defaults.Top : 40);
    QCOMPARE(window.Params.Left, defaults.Left);
    QCOMPARE(window.Params.BoxOut, defaults.BoxOut);
    QCOMPARE(window.Params.ValueIn, defaults.ValueIn);
    QCOMPARE(window.Params.TabIndex, 2);
    QCOMPARE(window.Params.PrecIndex, 3);
    // The tab control follows the saved TabIndex, which needs a bundled catalogue of at least
    // three groups.
    QCOMPARE(Find<TWrappingTabControl>(window, QStringLiteral("MainPage")).CurrentIndex(), 2);
  }

  // A place off every screen would keep the window out of reach at every start.
  void windowOffEveryScreenComesBackOntoOne_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("kept");
    QTest::newRow("on the screen") << 100 << 50 << true;
    QTest::newRow("far left") << -5000 << 40 << false;
    QTest::newRow("far below") << 40 << 50000 << false;
    QTest::newRow("title bar above the screen") << 40 << -3000 << false;
  }

  void windowOffEveryScreenComesBackOntoOne() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, kept);
    TAppFixture fixture;
    {
      const auto state = fixture.State();
      state->setValue(QStringLiteral("Left"), left);
      state->setValue(QStringLiteral("Top"), top);
    }

    // pos() is read without show(), so the saved place is checked and replaced while the window is
    // being made.
    TFMain window;

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A place off every screen goes to 40,40 from the top left of the primary screen's available
    // area; when that area starts at the origin this gives 40,40.
    QCOMPARE(window.pos(), kept ? QPoint(left, top) : screen.topLeft() + QPoint(40, 40));
  }

  void dataFolderThatCannotBeCreatedIsReported() {
    TAppFixture fixture;
    // The user data folder is a file, so no folder can be made inside it. (On Windows the fixture has
    // named the folder in the registry, and made it.)
    QDir(fixture.Path(QStringLiteral("XDG_DATA_HOME"))).removeRecursively();
    // Opening the path for writing creates an empty file where the folder was, so no folder can be
    // made below it.
    QFile blocker(fixture.Path(QStringLiteral("XDG_DATA_HOME")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TFMain window;
    window.show();

    QCOMPARE(fixture.Errors.size(), 1);
    // The one report is about the folder, not the data file, and the window is left without tabs.
    QVERIFY2(fixture.Errors[0].startsWith(QStringLiteral("Složku „")), qPrintable(fixture.Errors[0]));
    QCOMPARE(Find<TWrappingTabControl>(window, QStringLiteral("MainPage")).Count(), 0);
  }
};

VELMORA_APP_TEST_MAIN(StartTest)
#include "StartTest.moc"
