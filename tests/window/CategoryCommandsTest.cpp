#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "category/UEdit.h"
#include "info/About.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/ScriptedUser.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

TGroups ThreeCategories() {
  return {{QStringLiteral("Délka"),
           {{QStringLiteral("m"), QStringLiteral("1")}, {QStringLiteral("km"), QStringLiteral("1000")}}},
          {QStringLiteral("Hmotnost"),
           {{QStringLiteral("g"), QStringLiteral("1")}, {QStringLiteral("kg"), QStringLiteral("1000")}}},
          {QStringLiteral("Čas"),
           {{QStringLiteral("s"), QStringLiteral("1")}, {QStringLiteral("min"), QStringLiteral("60")}}}};
}

QStringList TabCaptions(const TWrappingTabControl& tabs) {
  QStringList captions;
  for (int i = 0; i < tabs.Count(); ++i) captions << tabs.TabText(i);
  return captions;
}

// The user in the editor: optionally renames the category, then presses the button.
std::function<void(QDialog&)> InEditor(const char* button, const QString& newName = {}) {
  return [button, newName](QDialog& dialog) {
    if (!newName.isNull()) dialog.findChild<QLineEdit*>(QStringLiteral("edNameGroup"))->setText(newName);
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
  };
}

}  // namespace

class CategoryCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TIsolatedFolders> Folders;
  std::unique_ptr<TScriptedUser> Dialogs;
  std::unique_ptr<TFMain> Main;

  TWrappingTabControl& Tabs() const {
    return *Main->findChild<TWrappingTabControl*>(QStringLiteral("MainPage"));
  }
  QAction& Action(const char* name) const { return *Main->findChild<QAction*>(QString::fromLatin1(name)); }

  // The main window showing the catalogue of a document at rest, on the given tab.
  void Open(const TGroups& groups, int activeTab = 0, bool modified = false) {
    Main->Document().SetGroups(groups);
    Main->UpdateCaption(QDir(Folders->Path()).filePath(QStringLiteral("Units.dat")), modified);
    Tabs().SetCurrentIndex(activeTab);
  }

 private slots:
  void init() {
    Folders = std::make_unique<TIsolatedFolders>();
    Dialogs = std::make_unique<TScriptedUser>();
    Main = std::make_unique<TFMain>();
  }

  void cleanup() {
    Main.reset();
    Dialogs.reset();
    Folders.reset();
  }

  void okWithoutAChangeRebuildsNothing_data() {
    QTest::addColumn<bool>("modified");
    QTest::newRow("saved document") << false;
    QTest::newRow("modified document") << true;
  }

  void okWithoutAChangeRebuildsNothing() {
    QFETCH(bool, modified);
    Open(ThreeCategories(), 1, modified);
    const QString caption = Main->windowTitle();
    const QPointer<QWidget> page = Tabs().Page(1);
    Dialogs->InDialog = InEditor("btOk");
    Main->actChangeExecute();
    QCOMPARE(Dialogs->DialogsRun, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page.isNull());
    QCOMPARE(Main->Modified(), modified);
    QCOMPARE(Main->windowTitle(), caption);
    QCOMPARE(Main->windowTitle().endsWith(QLatin1String(" *")), modified);
    QCOMPARE(Main->Document().Groups(), ThreeCategories());
  }

  void renamingRebuildsTheTabsAndMarksTheDocument() {
    Open(ThreeCategories(), 1);
    Dialogs->InDialog = InEditor("btOk", QStringLiteral("Hmota"));
    Main->actChangeExecute();
    QCOMPARE(TabCaptions(Tabs()), (QStringList{"Délka", "Hmota", "Čas"}));
    QCOMPARE(Tabs().CurrentIndex(), 1);
    QVERIFY(Main->Modified());
    QVERIFY(Main->windowTitle().endsWith(QLatin1String(" *")));
    QCOMPARE(Main->Document().Groups().value(1).Name, QStringLiteral("Hmota"));
  }

  // Leaving the editor of a new category takes the proposal back: nothing is left that the document
  // would lose without a mark or a question on closing.
  void newCategoryGoesWhenTheEditorIsLeft_data() {
    QTest::addColumn<bool>("modified");
    QTest::newRow("saved document") << false;
    QTest::newRow("modified document") << true;
  }
  void newCategoryGoesWhenTheEditorIsLeft() {
    QFETCH(bool, modified);
    Open(ThreeCategories(), 1, modified);
    QString edited;
    Dialogs->InDialog = [&edited](QDialog& dialog) {
      edited = dialog.findChild<QLineEdit*>(QStringLiteral("edNameGroup"))->text();
      InEditor("btExit")(dialog);
    };
    Main->actNewCatExecute();
    QCOMPARE(edited, QStringLiteral("Nová kategorie"));
    QCOMPARE(TabCaptions(Tabs()), (QStringList{"Délka", "Hmotnost", "Čas"}));
    QCOMPARE(Tabs().CurrentIndex(), 1);
    QCOMPARE(Main->Document().Groups(), ThreeCategories());
    QCOMPARE(Main->Modified(), modified);
    QCOMPARE(Main->windowTitle().endsWith(QLatin1String(" *")), modified);
  }

  // OK keeps the new category, changed or not, and the document has it unsaved.
  void newCategoryStaysOnOk_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("as proposed") << QString();
    QTest::newRow("renamed") << QStringLiteral("Plocha");
  }
  void newCategoryStaysOnOk() {
    QFETCH(QString, name);
    Open(ThreeCategories());
    Dialogs->InDialog = InEditor("btOk", name);
    Main->actNewCatExecute();
    const QString caption = name.isNull() ? QStringLiteral("Nová kategorie") : name;
    QCOMPARE(TabCaptions(Tabs()), (QStringList{"Délka", "Hmotnost", "Čas", caption}));
    QCOMPARE(Tabs().CurrentIndex(), 3);
    QCOMPARE(Main->Document().Groups().constLast().Units, (QList<TDataRec>{{"Základní jednotka", "1"}}));
    QVERIFY(Main->Modified());
    QVERIFY(Main->windowTitle().endsWith(QLatin1String(" *")));
  }

  void deletingACategory_data() {
    QTest::addColumn<TGroups>("groups");
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<int>("activeAfter");
    QTest::newRow("middle: the next one moves into view")
        << ThreeCategories() << 1 << QStringList{"Délka", "Čas"} << 1;
    QTest::newRow("the last: the first becomes active")
        << ThreeCategories() << 2 << QStringList{"Délka", "Hmotnost"} << 0;
    QTest::newRow("the only one: no tab left") << ThreeCategories().mid(0, 1) << 0 << QStringList{} << -1;
  }

  void deletingACategory() {
    QFETCH(TGroups, groups);
    QFETCH(int, active);
    QFETCH(QStringList, tabs);
    QFETCH(int, activeAfter);
    Open(groups, active);
    Dialogs->Otherwise = QMessageBox::Yes;
    Main->actDelCatExecute();
    QCOMPARE(
        Dialogs->QuestionTexts(),
        QStringList{QStringLiteral("Opravdu chcete zrušit kategorii %1?").arg(groups.value(active).Name)});
    QCOMPARE(TabCaptions(Tabs()), tabs);
    QCOMPARE(Main->Document().Groups().size(), tabs.size());
    QCOMPARE(Tabs().CurrentIndex(), activeAfter);
    QVERIFY(Main->Modified());
    QVERIFY(Main->windowTitle().endsWith(QLatin1String(" *")));
    QCOMPARE(Action("actChange").isEnabled(), !tabs.isEmpty());
    QCOMPARE(Action("actDelCat").isEnabled(), !tabs.isEmpty());
  }

  void answeringNoChangesNothing() {
    Open(ThreeCategories(), 2);
    const QString caption = Main->windowTitle();
    Dialogs->Otherwise = QMessageBox::No;
    Main->actDelCatExecute();
    QCOMPARE(Dialogs->Questions.size(), 1);
    QCOMPARE(Main->Document().Groups(), ThreeCategories());
    QCOMPARE(TabCaptions(Tabs()), (QStringList{"Délka", "Hmotnost", "Čas"}));
    QCOMPARE(Tabs().CurrentIndex(), 2);
    QVERIFY(!Main->Modified());
    QCOMPARE(Main->windowTitle(), caption);
  }

  void aboutCommandShowsTheAboutBox() {
    QString caption;
    Dialogs->InDialog = [&caption](QDialog& dialog) {
      if (qobject_cast<TAboutBox*>(&dialog) != nullptr) caption = dialog.windowTitle();
    };
    Main->actAboutExecute();
    QCOMPARE(caption, QStringLiteral("O Aplikaci"));
  }
};

QTEST_MAIN(CategoryCommandsTest)
#include "CategoryCommandsTest.moc"
