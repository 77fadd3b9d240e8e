// Large catalogues in the window: the unit lists are views that read the catalogue, so that a large
// category costs its lists next to nothing per unit, and reading a data file shows the wait cursor.
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QListView>
#include <QTest>

#include <memory>
#include <optional>

#include "bench/HeapInUse.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

// A small first category, which the window shows at start, and a large second one.
QString Catalogue(int largeUnits) {
  QString text = QStringLiteral("[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\n\r\n[Velká]\r\n");
  for (int unit = 1; unit <= largeUnits; ++unit) text += QStringLiteral("míra %1 (m%1)=%1\r\n").arg(unit);
  return text;
}

// Under AddressSanitizer the heap is the sanitizer's own, which malloc's figures do not see.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool HeapIsMalloc = false;
#elif defined(__has_feature)
constexpr bool HeapIsMalloc = !__has_feature(address_sanitizer);
#else
constexpr bool HeapIsMalloc = true;
#endif

// The override cursor's shape, nothing when none is set.
std::optional<Qt::CursorShape> OverrideCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

}  // namespace

class LargeCatalogueTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  std::unique_ptr<TFMain> Window;

  QListView& List(const QString& name) const { return Find<QListView>(*Window, name); }
  TWrappingTabControl& Tabs() const { return Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage")); }

  void Start(int largeUnits) {
    Fixture->State()->setValue(QStringLiteral("NameFile"),
                               Fixture->WriteDataFile(QStringLiteral("Units.dat"), Catalogue(largeUnits)));
    Window = std::make_unique<TFMain>();
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
  }

 private slots:
  void init() { Fixture = std::make_unique<TAppFixture>(); }

  void cleanup() {
    Window.reset();
    Fixture.reset();
    QVERIFY(!OverrideCursor());
  }

  // Both lists of a tab show the catalogue as it is now, without a copy of their own that could fall
  // behind it.
  void theListsReadTheCatalogue() {
    Start(3);
    Tabs().SetCurrentIndex(1);
    QCOMPARE(RowTexts(List(QStringLiteral("LBIn1"))),
             (QStringList{"míra 1 (m1)", "míra 2 (m2)", "míra 3 (m3)"}));
    QCOMPARE(List(QStringLiteral("LBOut1")).model(), List(QStringLiteral("LBIn1")).model());

    TGroups groups = Window->Document().Groups();
    groups[1].Units[1].Name = QStringLiteral("sáh");
    groups[1].Units.append({QStringLiteral("loket"), QStringLiteral("0.5")});
    Window->Document().SetGroups(groups);
    for (const QString& list : {QStringLiteral("LBIn1"), QStringLiteral("LBOut1")})
      QCOMPARE(RowTexts(List(list)), (QStringList{"míra 1 (m1)", "sáh", "míra 3 (m3)", "loket"}));
  }

  // Showing a tab of 20,000 units makes no item, no copy of a name, per unit: what each list's layout
  // keeps per row is all, some 30 bytes for the two. Lists of items would take over 400.
  void aLargeCategoryCostsItsListsLittleMemory() {
    if (!HeapIsMalloc) QSKIP("the sanitizer keeps the heap");
    constexpr int Units = 20000;
    Start(Units);
    QApplication::processEvents();
    const qint64 before = HeapInUse();
    Tabs().SetCurrentIndex(1);
    QApplication::processEvents();
    QCOMPARE(List(QStringLiteral("LBIn1")).model()->rowCount(), Units);
    QVERIFY(List(QStringLiteral("LBIn1")).isVisible());
    const qint64 perUnit = (HeapInUse() - before) / Units;
    QVERIFY2(perUnit <= 64, qPrintable(QStringLiteral("%1 bytes per unit").arg(perUnit)));
  }

  // Reading a file shows the wait cursor until its tabs are built, and gives the cursor back however the
  // reading ends.
  void openingAFileShowsTheWaitCursor_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::newRow("a catalogue") << QByteArray("[Hmotnost]\r\ngram (g)=1\r\n\r\n") << true;
    QTest::newRow("a NUL byte") << QByteArray("[Hmotnost]\r\ngram\0(g)=1\r\n\r\n", 25) << false;
  }

  void openingAFileShowsTheWaitCursor() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    Start(3);
    QVERIFY(!OverrideCursor());
    QFile file(Fixture->Path(QStringLiteral("Other.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    std::optional<Qt::CursorShape> whileBuilding;
    connect(&Window->Document(), &TCatalogueDocument::CatalogueChanged, this,
            [&whileBuilding] { whileBuilding = OverrideCursor(); });
    Fixture->User.FileName = file.fileName();
    Find<QAction>(*Window, QStringLiteral("actOpen")).trigger();
    QCOMPARE(whileBuilding.has_value(), readable);
    if (readable) QCOMPARE(*whileBuilding, Qt::WaitCursor);
    QCOMPARE(Fixture->Errors.isEmpty(), readable);
    QVERIFY(!OverrideCursor());
  }

  void anUnreadableFileAtStartGivesTheCursorBack() {
    Fixture->State()->setValue(QStringLiteral("NameFile"), Fixture->Path(QStringLiteral("Units.dat")));
    QDir().mkpath(Fixture->Path(QStringLiteral("Units.dat/inside")));
    Window = std::make_unique<TFMain>();
    QCOMPARE(Fixture->Errors.size(), 1);
    QVERIFY(!OverrideCursor());
  }
};

VELMORA_APP_TEST_MAIN(LargeCatalogueTest)
#include "LargeCatalogueTest.moc"
