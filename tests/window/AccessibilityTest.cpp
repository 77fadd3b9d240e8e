// The windows as a screen reader meets them: every control a user can work has a name in the accessibility
// tree, and what changes away from the keyboard (the result, an error, the category, the search's findings)
// is told to it once the user stops typing.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "category/UEdit.h"
#include "help/HelpWindow.h"
#include "info/About.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "window/AllUnitsWindow.h"
#include "window/Announcer.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

const QString Units = QStringLiteral(
    "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\npalec (in)=0.0254\r\n\r\n"
    "[Teplota]\r\nkelvin (K)=1\r\nstupeň Celsia (°C)=X+273.15|X-273.15\r\n\r\n");

// A control the user works with the keyboard, or by a screen reader's command. Scroll bars only move what
// they scroll, and a screen reader scrolls by reading on.
bool IsInteractive(const QAccessibleInterface& node) {
  static const QSet<QAccessible::Role> roles{
      QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton,   QAccessible::ComboBox,
      QAccessible::EditableText, QAccessible::List,     QAccessible::Table,         QAccessible::Tree,
      QAccessible::PageTab,      QAccessible::Slider,   QAccessible::SpinBox,       QAccessible::Link,
      QAccessible::ButtonMenu,   QAccessible::MenuItem, QAccessible::ButtonDropDown};
  return roles.contains(node.role()) || node.state().focusable;
}

QString Describe(const QAccessibleInterface& node) {
  const QObject* object = node.object();
  return object ? QStringLiteral("%1 %2").arg(QString::fromLatin1(object->metaObject()->className()),
                                              object->objectName())
                : QStringLiteral("role %1").arg(node.role());
}

// Walks the tree from the window as a screen reader does: the shown controls a user can work that have no
// name. The rows and cells of lists and tables are the data they show, and are not walked.
QStringList UnnamedControls(QWidget& window) {
  QStringList unnamed;
  const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    if (node == nullptr || node->state().invisible) return;
    if (IsInteractive(*node) && node->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Describe(*node);
    const QAccessible::Role role = node->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree) return;
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
  };
  walk(QAccessible::queryAccessibleInterface(&window));
  return unnamed;
}

// What the windows tell a screen reader, recorded instead of sent.
class TAccessibleEvents {
 public:
  struct TEvent {
    QAccessible::Event Type;
    QObject* Object;
    QString Text;  // what a text update put in
  };

  // Qt sends no event while no screen reader asked for them, and offscreen none ever asks: the test asks
  // as a screen reader would, through the platform's own switch.
  TAccessibleEvents() {
    Platform()->setActive(true);
    Previous = QAccessible::installUpdateHandler(&Record);
    Log().clear();
  }
  ~TAccessibleEvents() {
    QAccessible::installUpdateHandler(Previous);
    Platform()->setActive(false);
  }
  TAccessibleEvents(const TAccessibleEvents&) = delete;
  TAccessibleEvents& operator=(const TAccessibleEvents&) = delete;

  static QList<TEvent>& Log() {
    static QList<TEvent> log;
    return log;
  }

  static bool Has(QAccessible::Event type, const QObject* object) {
    return std::any_of(Log().cbegin(), Log().cend(),
                       [&](const TEvent& event) { return event.Type == type && event.Object == object; });
  }

 private:
  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }

  static void Record(QAccessibleEvent* event) {
    QString text;
    if (event->type() == QAccessible::TextUpdated)
      text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    Log().append({event->type(), event->object(), text});
  }

  QAccessible::UpdateHandler Previous = nullptr;
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  std::unique_ptr<TFMain> Window;

  template <typename T>
  T& Get(const char* name) const {
    return Find<T>(*Window, QString::fromLatin1(name));
  }
  QLineEdit& Input() const { return Get<QLineEdit>("edIn"); }
  // A screen reader reads a line of the announcer when it shows anew.
  bool Announced(const QString& message) const {
    const QList<TAnnouncementLine*> lines = Get<TAnnouncer>("Announcer").findChildren<TAnnouncementLine*>();
    return std::any_of(lines.cbegin(), lines.cend(), [&message](TAnnouncementLine* line) {
      return TAccessibleEvents::Has(QAccessible::ObjectShow, line) &&
             QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name) == message;
    });
  }

 private slots:
  // Délka, kilometres to metres, the keyboard in the empty input field.
  void init() {
    Fixture = std::make_unique<TAppFixture>();
    const auto state = Fixture->State();
    state->setValue(QStringLiteral("NameFile"), Fixture->WriteDataFile(QStringLiteral("Units.dat"), Units));
    state->setValue(QStringLiteral("BoxIn"), 1);
    state->setValue(QStringLiteral("BoxOut"), 0);
    state->setValue(QStringLiteral("ValueIn"), QString());
    Window = std::make_unique<TFMain>();
    QVERIFY(ShowActive(*Window));
    QCOMPARE(QApplication::focusWidget(), &Input());
  }

  void cleanup() {
    Window.reset();
    Fixture.reset();
  }

  // The walk finds what it is meant to find: a field and a glyph-only button without names, not the field
  // its label names.
  void theWalkFindsControlsWithoutNames() {
    QWidget fixture;
    auto* unnamed = new QLineEdit(&fixture);
    unnamed->setObjectName(QStringLiteral("unnamed"));
    auto* glyph = new QPushButton(&fixture);
    glyph->setObjectName(QStringLiteral("glyph"));
    auto* labelled = new QLineEdit(&fixture);
    (new QLabel(QStringLiteral("&Jméno"), &fixture))->setBuddy(labelled);
    auto* layout = new QVBoxLayout(&fixture);
    for (QWidget* widget : fixture.findChildren<QWidget*>()) layout->addWidget(widget);
    fixture.show();
    QCOMPARE(UnnamedControls(fixture), (QStringList{"QLineEdit unnamed", "QPushButton glyph"}));
  }

  void everyControlOfTheMainWindowHasAName() {
    QVERIFY2(UnnamedControls(*Window).isEmpty(), qPrintable(UnnamedControls(*Window).join(u'\n')));
    // The search field with its findings and its button that empties it.
    QTest::keyClicks(&Get<QLineEdit>("edSearch"), QStringLiteral("kelv"));
    QVERIFY(Get<QListWidget>("lbFound").isVisible());
    QVERIFY2(UnnamedControls(*Window).isEmpty(), qPrintable(UnnamedControls(*Window).join(u'\n')));
  }

  void theUnitListsSayWhatTheyChoose() {
    auto& in = Get<QListView>("LBIn0");
    auto& out = Get<QListView>("LBOut0");
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(&in);
    QCOMPARE(input->text(QAccessible::Name), QStringLiteral("Vstupní jednotka"));
    QCOMPARE(input->text(QAccessible::Description), QStringLiteral("kilometr (km)"));
    QAccessibleInterface* output = QAccessible::queryAccessibleInterface(&out);
    QCOMPARE(output->text(QAccessible::Name), QStringLiteral("Výstupní jednotka"));
    QCOMPARE(output->text(QAccessible::Description), QStringLiteral("metr (m)"));
    // The visible captions are linked to the lists they name.
    QCOMPARE(Get<QLabel>("LabIn0").buddy(), &in);
    QCOMPARE(Get<QLabel>("LabOut0").buddy(), &out);
    // The fields are named after their units.
    QCOMPARE(QAccessible::queryAccessibleInterface(&Input())->text(QAccessible::Name),
             QStringLiteral("Vstup: kilometr (km)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&Get<QLineEdit>("edOut"))->text(QAccessible::Name),
             QStringLiteral("Výsledek: metr (m)"));
  }

  // From the input list, Tab goes to the swap button and on to the output list.
  void theSwapButtonIsNamedAndReachedByTab() {
    auto& swap = Get<QPushButton>("btSwap0");
    QCOMPARE(QAccessible::queryAccessibleInterface(&swap)->text(QAccessible::Name),
             QStringLiteral("Prohodit jednotky"));
    Get<QListView>("LBIn0").setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &swap);
    QTest::keyClick(&swap, Qt::Key_Space);
    QCOMPARE(Get<QLabel>("lbIn").text(), QStringLiteral("metr (m)"));
    QTest::keyClick(&swap, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &Get<QListView>("LBOut0"));
  }

  void theTabsArePageTabs() {
    auto& tabs = Get<TWrappingTabControl>("MainPage");
    QAccessibleInterface* length = QAccessible::queryAccessibleInterface(tabs.TabButton(0));
    QCOMPARE(length->role(), QAccessible::PageTab);
    QCOMPARE(length->text(QAccessible::Name), QStringLiteral("Délka"));
    QVERIFY(length->state().selected);
    QVERIFY(!QAccessible::queryAccessibleInterface(tabs.TabButton(1))->state().selected);
  }

  // Typing 2,5 says nothing of the result until the user stops; then the result is said with its unit.
  void aSettledConversionIsAnnounced() {
    const TAccessibleEvents events;
    for (TAnnouncementLine* line : Get<TAnnouncer>("Announcer").findChildren<TAnnouncementLine*>())
      QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Notification);
    QTest::keyClicks(&Input(), QStringLiteral("2,5"));
    auto& output = Get<QLineEdit>("edOut");
    QCOMPARE(output.text(), QStringLiteral("2500"));
    QVERIFY(!Announced(QStringLiteral("Výsledek: 2500 metr (m)")));
    QTRY_VERIFY_WITH_TIMEOUT(Announced(QStringLiteral("Výsledek: 2500 metr (m)")), 5000);
    const auto settled = std::find_if(
        TAccessibleEvents::Log().cbegin(), TAccessibleEvents::Log().cend(), [&](const auto& event) {
          return event.Type == QAccessible::TextUpdated && event.Object == &output && event.Text == u"2500";
        });
    QVERIFY(settled != TAccessibleEvents::Log().cend());
    // Enter after the pause says it no more.
    TAccessibleEvents::Log().clear();
    QTest::keyClick(&Input(), Qt::Key_Return);
    QVERIFY(!Announced(QStringLiteral("Výsledek: 2500 metr (m)")));
  }

  // Enter settles at once; an expression that cannot be evaluated is said as the error line shows it.
  void anErrorIsAnnouncedWhenItSettles() {
    const TAccessibleEvents events;
    QTest::keyClicks(&Input(), QStringLiteral("2*"));
    const QString error = Get<QLabel>("lbError").text();
    QVERIFY(!error.isEmpty());
    QVERIFY(!TAccessibleEvents::Has(QAccessible::Alert, &Get<QLabel>("lbError")));
    QTest::keyClick(&Input(), Qt::Key_Return);
    QVERIFY(TAccessibleEvents::Has(QAccessible::Alert, &Get<QLabel>("lbError")));
    QVERIFY(Announced(error));
  }

  // Ctrl+Tab in the input field says the new category; nothing claims the keyboard but the input field.
  void aNewCategoryIsAnnounced() {
    const TAccessibleEvents events;
    QTest::keyClick(&Input(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), &Input());
    QVERIFY(Announced(QStringLiteral("Kategorie Teplota")));
    // The result that follows takes the other line: the category stays to be read.
    QTest::keyClicks(&Input(), QStringLiteral("1"));
    QTest::keyClick(&Input(), Qt::Key_Return);
    QVERIFY(Announced(QStringLiteral("Výsledek: 1 kelvin (K)")));
    QVERIFY(Announced(QStringLiteral("Kategorie Teplota")));
    for (const auto& event : TAccessibleEvents::Log())
      QVERIFY2(event.Type != QAccessible::Focus || event.Object == &Input(),
               qPrintable(QStringLiteral("focus reported on %1").arg(event.Object->objectName())));
  }

  // A result the new category shows at once is said with it: no pause of typing will say it later.
  void aNewCategoryIsAnnouncedWithItsResult() {
    const TAccessibleEvents events;
    QTest::keyClicks(&Input(), QStringLiteral("1"));
    QTest::keyClick(&Input(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Get<TWrappingTabControl>("MainPage").CurrentIndex(), 1);
    QVERIFY(Announced(QStringLiteral("Kategorie Teplota. Výsledek: 1 kelvin (K)")));
  }

  // Controls whose captions alone would say the same, or nothing: each name says what it is.
  void namesSayWhatEachControlIs() {
    const auto name = [](QObject* object) {
      return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(name(&Get<QPushButton>("btCopy2")), QStringLiteral("Kopírovat vstup"));
    QCOMPARE(name(&Get<QPushButton>("btCopy")), QStringLiteral("Kopírovat výsledek"));
    QCOMPARE(name(Window->menuBar()), QStringLiteral("Hlavní nabídka"));
    QCOMPARE(name(Get<TWrappingTabControl>("MainPage").TabArea()->verticalScrollBar()),
             QStringLiteral("Posuvník řad záložek"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(&Get<QComboBox>("cb_prec"))->text(QAccessible::Description),
        QStringLiteral("Počet desetinných míst výsledku"));
  }

  void theSearchSaysWhatItFound() {
    const TAccessibleEvents events;
    auto& search = Get<QLineEdit>("edSearch");
    QTest::keyClicks(&search, QStringLiteral("metr"));
    QVERIFY(Announced(QStringLiteral("Nalezeno v této kategorii: 2")));
    search.clear();
    QTest::keyClicks(&search, QStringLiteral("kelv"));
    QVERIFY(Announced(QStringLiteral("Nalezeno v jiných kategoriích: 1")));
    search.clear();
    QTest::keyClicks(&search, QStringLiteral("xyz"));
    QVERIFY(Announced(QStringLiteral("Žádná jednotka tomu neodpovídá")));
  }

  void everyControlOfTheOtherWindowsHasAName() {
    Get<QLineEdit>("edIn").setText(QStringLiteral("1"));
    Window->actAllUnitsExecute();
    auto* allUnits = Window->findChild<TAllUnitsWindow*>();
    QVERIFY(allUnits && allUnits->isVisible());
    QVERIFY2(UnnamedControls(*allUnits).isEmpty(), qPrintable(UnnamedControls(*allUnits).join(u'\n')));

    THelpWindow help(nullptr);
    help.ShowTopic(hcMainWindow);
    QVERIFY2(UnnamedControls(help).isEmpty(), qPrintable(UnnamedControls(help).join(u'\n')));

    TAboutBox about(nullptr);
    about.show();
    QVERIFY2(UnnamedControls(about).isEmpty(), qPrintable(UnnamedControls(about).join(u'\n')));
  }

  // The About box's links are reached by Tab and opened by Enter or Space, which leave the box open.
  void theAboutBoxLinksWorkFromTheKeyboard() {
    TAboutBox about(nullptr);
    QList<QUrl> opened;
    about.OpenUrl = [&opened](const QUrl& url) { opened << url; };
    QVERIFY(ShowActive(about));
    auto& ok = Find<QPushButton>(about, QStringLiteral("OKButton"));
    QCOMPARE(QApplication::focusWidget(), &ok);
    auto& web = Find<QLabel>(about, QStringLiteral("Web"));
    QTest::keyClick(&ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &web);
    QTest::keyClick(&web, Qt::Key_Return);
    QCOMPARE(opened, QList<QUrl>{QUrl(web.text())});
    QVERIFY(about.isVisible());
    auto& email = Find<QLabel>(about, QStringLiteral("email"));
    QTest::keyClick(&web, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &email);
    QTest::keyClick(&email, Qt::Key_Space);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.constLast(), QUrl(QStringLiteral("mailto:") + email.text()));
    QVERIFY(about.isVisible());
  }

  // The cell being typed into lies outside the walk; it names its column and row.
  void everyControlOfTheEditorHasAName() {
    TGroupRec length{QStringLiteral("Délka"), {{QStringLiteral("metr"), QStringLiteral("1")}}};
    TFEdit editor(length);
    QVERIFY(ShowActive(editor));
    QVERIFY2(UnnamedControls(editor).isEmpty(), qPrintable(UnnamedControls(editor).join(u'\n')));
    auto& grid = Find<QTableWidget>(editor, QStringLiteral("VL"));
    grid.setFocus();
    grid.setCurrentCell(0, 1);
    QWidget* cell = QApplication::focusWidget();
    QVERIFY(cell != nullptr && cell != &grid);
    QCOMPARE(QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name),
             QStringLiteral("Hodnota, řádek 1"));
  }
};

VELMORA_APP_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
