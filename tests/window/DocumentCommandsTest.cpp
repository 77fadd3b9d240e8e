// The document commands and the question on closing, answered through the scripted user.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "catalogue/DataFile.h"
#include "catalogue/FileError.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

namespace {

// The text the start file holds: one category of two units, with CRLF line ends and a blank line
// after. Being ASCII, its toLatin1() bytes are what the file holds, which is how the tests tell an
// untouched file from a saved one.
const QString Units = QStringLiteral("[Length]\r\nmetre=1\r\nkilometre=1000\r\n\r\n");

// Reads the whole file. A file that cannot be opened gives an empty array, so a missing file and
// an empty file look the same here; tests that need the difference also ask QFile::exists.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test gets a fresh fixture and window from init, so no test sees another's answers, files or
// stored state. The scripted user is given its answers, file name or dialog script before a
// command, and is read afterwards for the questions it was asked and the paths its dialogs were
// preset with.
class DocumentCommandsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  // cleanup resets this before Fixture, so the window is destroyed while the fixture it was built
  // under still exists.
  std::unique_ptr<TFMain> Window;
  QString Document;  // docs/Units.dat, the document the window starts with

  // The scripted user belongs to the fixture, so it lives exactly as long as one test.
  TScriptedUser& User() const { return Fixture->User; }
  // The action is looked up by its object name and triggered at once, so its effects can be
  // checked straight after the call.
  void Trigger(const char* action) const { Find<QAction>(*Window, QString::fromLatin1(action)).trigger(); }
  // One page per category: comparing this with the catalogue's size shows the tabs follow the
  // document.
  int Tabs() const { return Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage")).Count(); }
  // A change in the catalogue that is not in the file yet.
  void Modify() const {
    // Works on a copy of the groups and writes it back; groups[0] exists because the start file
    // has one category. UpdateCaption with true then marks the window modified under its current
    // name, and that mark is what the closing, New and Open questions go by.
    TGroups groups = Window->Document().Groups();
    groups[0].Units.append({QStringLiteral("inch"), QStringLiteral("0.0254")});
    Window->Document().SetGroups(groups);
    Window->UpdateCaption(Window->FileName(), true);
  }

 private slots:
  // Order matters: the docs folder must exist before the data file is written into it, and
  // NameFile must be stored before TFMain is built, since the window opens the stored file when it
  // starts and the tests expect FileName() to be that document.
  void init() {
    Fixture = std::make_unique<TAppFixture>();
    QDir().mkpath(Fixture->Path(QStringLiteral("docs")));
    Document = Fixture->WriteDataFile(QStringLiteral("docs/Units.dat"), Units);
    Fixture->State()->setValue(QStringLiteral("NameFile"), Document);
    Window = std::make_unique<TFMain>();
    Window->show();
  }

  // The window goes first, then the fixture.
  void cleanup() {
    Window.reset();
    Fixture.reset();
  }

  // New empties the catalogue and disables the category commands that need a category. The
  // untitled name lands in the folder of the document it replaces, and the title carries " *"
  // because the new document counts as modified.
  void newStartsAnUntitledModifiedDocumentInTheSameFolder() {
    Trigger("actNew");
    QVERIFY(Window->Document().Groups().isEmpty());
    QCOMPARE(Tabs(), 0);
    QVERIFY(!Find<QAction>(*Window, QStringLiteral("actChange")).isEnabled());
    QVERIFY(!Find<QAction>(*Window, QStringLiteral("actDelCat")).isEnabled());
    QCOMPARE(Window->FileName(), Fixture->Path(QStringLiteral("docs/Beze jména.dat")));
    QVERIFY(Window->Modified());
    QCOMPARE(Window->windowTitle(), QStringLiteral("Konverze jednotek - Beze jména.dat *"));
    QVERIFY(User().Questions.isEmpty());
  }

  // The first Save runs with no file name scripted, which the dialog reports as cancelled: nothing
  // is written and the document stays modified. The second save writes an empty catalogue, so the
  // file is empty and only QFile::exists shows that it was created.
  void saveOfAnUntitledDocumentAsksForAName() {
    Trigger("actNew");
    Trigger("actSave");
    QCOMPARE(User().Presets, QStringList{Fixture->Path(QStringLiteral("docs/Beze jména.dat"))});
    QVERIFY(!QFile::exists(Window->FileName()));
    QVERIFY(Window->Modified());

    User().FileName = Fixture->Path(QStringLiteral("docs/New.dat"));
    Trigger("actSave");
    QCOMPARE(Contents(User().FileName), QByteArray());
    QVERIFY(QFile::exists(User().FileName));
    QCOMPARE(Window->FileName(), User().FileName);
    QCOMPARE(Window->windowTitle(), QStringLiteral("Konverze jednotek - New.dat"));
  }

  // A document that has a name is written straight away. Reading the file back and comparing it
  // with the catalogue shows that all of it was written.
  void saveWritesWithoutAQuestion() {
    Modify();
    Trigger("actSave");
    QVERIFY(User().Questions.isEmpty());
    QVERIFY(!Window->Modified());
    QCOMPARE(ReadDataFile(Document), Window->Document().Groups());
    QCOMPARE(Window->windowTitle(), QStringLiteral("Konverze jednotek - Units.dat"));
  }

  // Yes overwrites the other file and takes its name; No leaves the file, the window's name and
  // the modified mark as they were.
  void saveAsOntoAnExistingFileAsks_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes") << QMessageBox::Yes << true;
    QTest::newRow("No") << QMessageBox::No << false;
  }

  // The Save As dialog is preset with the current document's path. Because the other file starts
  // with a different category, its groups equal the window's only when it was overwritten.
  void saveAsOntoAnExistingFileAsks() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, written);
    const QString other =
        Fixture->WriteDataFile(QStringLiteral("docs/Other.dat"), QStringLiteral("[Old]\r\nx=1\r\n"));
    Modify();
    User().FileName = other;
    User().Answers = {answer};

    Trigger("actSaveAs");

    QCOMPARE(User().Presets, QStringList{Document});
    QCOMPARE(User().Questions.size(), 1);
    // The path in the question is written with native separators, so the expected text uses them
    // too.
    QCOMPARE(User().Questions[0].Text,
             QStringLiteral("Soubor %1 existuje. Chcete jej přepsat?").arg(QDir::toNativeSeparators(other)));
    QCOMPARE(User().Questions[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(User().Questions[0].Default, QMessageBox::No);
    QCOMPARE(ReadDataFile(other) == Window->Document().Groups(), written);
    QCOMPARE(Window->FileName(), written ? other : Document);
    QCOMPARE(Window->Modified(), !written);
  }

  // Choosing the open document's own path counts as an existing file too, so the overwrite
  // question comes even though nothing was changed.
  void saveAsOntoTheDocumentItselfAsksToo() {
    User().FileName = Document;
    Trigger("actSaveAs");
    QCOMPARE(User().Questions.size(), 1);
  }

  // Yes saves and closes, No closes without saving, Cancel keeps the window open and unsaved.
  void closingAModifiedDocumentAsks_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes") << QMessageBox::Yes << true << true;
    QTest::newRow("No") << QMessageBox::No << true << false;
    QTest::newRow("Cancel") << QMessageBox::Cancel << false << false;
  }

  void closingAModifiedDocumentAsks() {
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    Modify();
    // Moving the window to known coordinates makes the stored Left and Top values checkable after
    // the close.
    Window->move(250, 150);
    User().Answers = {answer};

    // close() returns false when the close is refused, which only Cancel does here.
    QCOMPARE(Window->close(), closed);

    QCOMPARE(User().Questions.size(), 1);
    QCOMPARE(User().Questions[0].Text, QStringLiteral("Chcete uložit Units.dat?"));
    QCOMPARE(User().Questions[0].Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(User().Questions[0].Default, QMessageBox::Yes);
    QCOMPARE(ReadDataFile(Document) == Window->Document().Groups(), saved);
    QCOMPARE(Window->Modified(), !saved);
    QCOMPARE(Window->windowTitle().endsWith(QStringLiteral(" *")), !saved);
    // The state is written whatever the answer, also when the window stays open.
    QCOMPARE(Fixture->State()->value(QStringLiteral("Top")).toInt(), 150);
    QCOMPARE(Fixture->State()->value(QStringLiteral("Left")).toInt(), 250);
  }

  // The stored file name stays the document, so the next start opens it again.
  void closingAnUnmodifiedDocumentAsksNothing() {
    QVERIFY(Window->close());
    QVERIFY(User().Questions.isEmpty());
    QCOMPARE(Fixture->State()->value(QStringLiteral("NameFile")).toString(), Document);
  }

  // An untitled document has no file yet: Yes on closing asks for one, and cancelling that dialog keeps the
  // window open with nothing written, not even a file under the untitled name.
  void closingAnUntitledDocumentWithYesAsksForAName_data() {
    // The empty path leaves the scripted user's file name empty, which the save dialog reports as
    // cancelled.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("closed");
    QTest::newRow("a name chosen") << "docs/Chosen.dat" << true;
    QTest::newRow("the dialog cancelled") << "" << false;
  }

  // Whichever row runs, the save dialog is preset with the untitled path, and no file of that name
  // is ever written. Only a chosen name closes the window, writes that file and becomes the stored
  // file name.
  void closingAnUntitledDocumentWithYesAsksForAName() {
    QFETCH(QString, chosen);
    QFETCH(bool, closed);
    Trigger("actNew");
    User().Answers = {QMessageBox::Yes};
    User().FileName = chosen.isEmpty() ? QString() : Fixture->Path(chosen);

    QCOMPARE(Window->close(), closed);

    const QString untitled = Fixture->Path(QStringLiteral("docs/Beze jména.dat"));
    QCOMPARE(User().Presets, QStringList{untitled});
    QVERIFY(!QFile::exists(untitled));
    QCOMPARE(Window->Modified(), !closed);
    if (closed) {
      QVERIFY(QFile::exists(User().FileName));
      QCOMPARE(Fixture->State()->value(QStringLiteral("NameFile")).toString(), User().FileName);
    }
  }

  // The next start opens the file the user last loaded or saved: an untitled catalogue dropped unsaved
  // is no file of theirs, while a missing file they opened stays theirs and opens empty again.
  void nextStartOpensTheLastFileLoadedOrSaved_data() {
    // Row one drops an untitled catalogue, so the stored name stays the start file with its one
    // category; row two opens a missing file, which stays stored and opens again with no
    // categories.
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<int>("tabs");
    QTest::newRow("an untitled catalogue dropped") << ""
                                                   << "docs/Units.dat" << 1;
    QTest::newRow("a missing file opened") << "Nowhere.dat"
                                           << "Nowhere.dat" << 0;
  }

  // The No answer is for the closing question after New, which leaves the catalogue modified.
  void nextStartOpensTheLastFileLoadedOrSaved() {
    QFETCH(QString, opened);
    QFETCH(QString, remembered);
    QFETCH(int, tabs);
    if (opened.isEmpty()) {
      Trigger("actNew");
    } else {
      User().FileName = Fixture->Path(opened);
      Trigger("actOpen");
    }
    User().Answers = {QMessageBox::No};
    QVERIFY(Window->close());
    Window.reset();

    const QString file = Fixture->Path(remembered);
    QCOMPARE(Fixture->State()->value(QStringLiteral("NameFile")).toString(), file);
    // Two starts in a row: the first one's close must store the same name again, so the choice
    // lasts beyond one start, and the missing file is never created along the way.
    for (int start = 0; start < 2; ++start) {
      TFMain next;
      QCOMPARE(next.FileName(), file);
      QCOMPARE(next.Document().Groups().size(), tabs);
      QVERIFY(next.close());
    }
    QVERIFY(!QFile::exists(Fixture->Path(QStringLiteral("docs/Beze jména.dat"))));
    QVERIFY(Fixture->Errors.isEmpty());
  }

  // New and Open drop the catalogue in the window: unsaved changes are offered for saving first, as on
  // closing, and Cancel abandons the command.
  void newAndOpenAskBeforeDroppingChanges_data() {
    // Six rows, three answers for each command. Yes saves and carries out the command, No carries
    // it out without saving, and Cancel does neither.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("saved");
    for (const char* command : {"actNew", "actOpen"}) {
      QTest::addRow("%s, Yes", command) << command << QMessageBox::Yes << true << true;
      QTest::addRow("%s, No", command) << command << QMessageBox::No << true << false;
      QTest::addRow("%s, Cancel", command) << command << QMessageBox::Cancel << false << false;
    }
  }

  // Exactly one question is asked, with Yes as the default. After Cancel, the window keeps its
  // file name and the changed catalogue. Otherwise the file name becomes the untitled path for New
  // or the other file for Open.
  void newAndOpenAskBeforeDroppingChanges() {
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, done);
    QFETCH(bool, saved);
    const QString other =
        Fixture->WriteDataFile(QStringLiteral("docs/Other.dat"), QStringLiteral("[Other]\r\na=1\r\n"));
    Modify();
    const TGroups changed = Window->Document().Groups();
    User().Answers = {answer};
    User().FileName = other;

    // The buffer from qPrintable lasts until the end of this full expression, which is long enough
    // because Trigger copies it into a QString.
    Trigger(qPrintable(command));

    QCOMPARE(User().QuestionTexts(), QStringList{QStringLiteral("Chcete uložit Units.dat?")});
    QCOMPARE(User().Questions[0].Default, QMessageBox::Yes);
    QCOMPARE(ReadDataFile(Document) == changed, saved);
    const QString expected = !done ? Document
                             : command == QStringLiteral("actNew")
                                 ? Fixture->Path(QStringLiteral("docs/Beze jména.dat"))
                                 : other;
    QCOMPARE(Window->FileName(), expected);
    if (!done) QCOMPARE(Window->Document().Groups(), changed);
  }

  // Open of an unmodified document leaves the newly loaded one unmodified, so the New that follows
  // asks nothing either.
  void newAndOpenAskNothingWithoutChanges() {
    User().FileName =
        Fixture->WriteDataFile(QStringLiteral("docs/Other.dat"), QStringLiteral("[Other]\r\na=1\r\n"));
    Trigger("actOpen");
    QCOMPARE(Window->FileName(), User().FileName);
    Trigger("actNew");
    QVERIFY(User().Questions.isEmpty());
  }

  // The folder of the document is gone, so the file cannot be created.
  void failedSaveOnClosingKeepsTheWindowOpen() {
    // Removing the folder makes sure it is absent. The window is then pointed at a file inside it
    // and marked modified, so answering Yes to the closing question tries a save that cannot
    // succeed.
    QDir(Fixture->Path(QStringLiteral("docs/gone"))).removeRecursively();
    Window->UpdateCaption(Fixture->Path(QStringLiteral("docs/gone/Units.dat")), true);
    User().Answers = {QMessageBox::Yes};

    QVERIFY(!Window->close());

    // The failure is reported once, starting with the path in native separators. The window stays
    // open, modified and under the same name. Unlike the Cancel row of
    // closingAModifiedDocumentAsks, the window position is not stored.
    QCOMPARE(Fixture->Errors.size(), 1);
    QVERIFY2(Fixture->Errors[0].startsWith(
                 QStringLiteral("Soubor „%1“ nelze uložit: ")
                     .arg(QDir::toNativeSeparators(Fixture->Path(QStringLiteral("docs/gone/Units.dat"))))),
             qPrintable(Fixture->Errors[0]));
    QVERIFY(Window->Modified());
    QCOMPARE(Window->FileName(), Fixture->Path(QStringLiteral("docs/gone/Units.dat")));
    QVERIFY(!Fixture->State()->contains(QStringLiteral("Top")));
  }

  // A directory in place of the file stops the writing, also for a user who may write everywhere.
  void failedSaveKeepsTheDocument() {
    // The directory takes the file's path, so opening it as a file for writing fails whatever the
    // permissions.
    const QString blocked = Fixture->Path(QStringLiteral("docs/Blocked.dat"));
    QVERIFY(QDir().mkpath(blocked));
    Window->UpdateCaption(blocked, true);

    Trigger("actSave");

    QCOMPARE(Fixture->Errors.size(), 1);
    QVERIFY2(Fixture->Errors[0].startsWith(
                 QStringLiteral("Soubor „%1“ nelze uložit: ").arg(QDir::toNativeSeparators(blocked))),
             qPrintable(Fixture->Errors[0]));

    QVERIFY(Window->Modified());
    QCOMPARE(Window->FileName(), blocked);
    // The failed save leaves the directory in place.
    QVERIFY(QFileInfo(blocked).isDir());
  }

  void namesTheFileCannotTellApartAreConfirmed_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes") << QMessageBox::Yes;
    QTest::newRow("No") << QMessageBox::No;
  }

  // A second unit spelled like metre with a capital M is the name the question must quote. No is
  // the default, and after No the file keeps its original bytes while the window stays modified.
  void namesTheFileCannotTellApartAreConfirmed() {
    QFETCH(QMessageBox::StandardButton, answer);
    TGroups groups = Window->Document().Groups();
    groups[0].Units.append({QStringLiteral("Metre"), QStringLiteral("1")});
    Window->Document().SetGroups(groups);
    // Marks the window modified under the start document, so Save writes there.
    Window->UpdateCaption(Document, true);
    User().Answers = {answer};

    Trigger("actSave");

    QCOMPARE(User().Questions.size(), 1);
    QVERIFY(User().Questions[0].Text.contains(QStringLiteral("„Metre“")));
    QCOMPARE(User().Questions[0].Default, QMessageBox::No);
    const bool saved = answer == QMessageBox::Yes;
    QCOMPARE(Window->Modified(), !saved);
    QCOMPARE(Contents(Document) == Units.toLatin1(), !saved);
  }

  // Two copies of the program on one file: saving over the other's changes asks first, No the default.
  void savingOverAFileChangedSinceItWasOpenedAsks_data() {
    // Yes overwrites the other program's text; No keeps it.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("Yes") << QMessageBox::Yes;
    QTest::newRow("No") << QMessageBox::No;
  }

  // The data file is rewritten behind the window's back after it was opened, as a second copy of
  // the program would do. The question names the path in native separators, with No as the
  // default.
  void savingOverAFileChangedSinceItWasOpenedAsks() {
    QFETCH(QMessageBox::StandardButton, answer);
    Modify();
    const QString theirs = QStringLiteral("[Theirs]\r\na=1\r\n");
    Fixture->WriteDataFile(QStringLiteral("docs/Units.dat"), theirs);
    User().Answers = {answer};

    Trigger("actSave");

    QCOMPARE(User().Questions.size(), 1);
    QCOMPARE(User().Questions[0].Text,
             QStringLiteral("Soubor %1 byl od otevření změněn jiným programem. Chcete jej přesto přepsat?")
                 .arg(QDir::toNativeSeparators(Document)));
    QCOMPARE(User().Questions[0].Default, QMessageBox::No);
    const bool saved = answer == QMessageBox::Yes;
    QCOMPARE(Contents(Document) == theirs.toLatin1(), !saved);
    QCOMPARE(Window->Modified(), !saved);
    // Once saved, the file is ours again: the next save asks nothing.
    if (saved) {
      // The window is marked modified again without another outside change, so the question count
      // staying at one shows the second save asked nothing.
      Window->UpdateCaption(Window->FileName(), true);
      Trigger("actSave");
      QCOMPARE(User().Questions.size(), 1);
    }
  }

  // The Open dialog is preset with the current document's path. A file of two categories gives two
  // tabs and an unmodified document.
  void openLoadsTheChosenFile() {
    User().FileName =
        Fixture->WriteDataFile(QStringLiteral("Other.dat"), QStringLiteral("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    Trigger("actOpen");
    QCOMPARE(User().Presets, QStringList{Document});
    QVERIFY(User().Questions.isEmpty());
    QCOMPARE(Tabs(), 2);
    QCOMPARE(Window->FileName(), User().FileName);
    QVERIFY(!Window->Modified());
  }

  // A missing file is no error: the catalogue is empty, and the title carries the file's name with
  // no modified mark.
  void openOfAMissingFileGivesAnEmptyCatalogueUnderThatName() {
    User().FileName = Fixture->Path(QStringLiteral("Nowhere.dat"));
    Trigger("actOpen");
    QCOMPARE(Tabs(), 0);
    QCOMPARE(Window->windowTitle(), QStringLiteral("Konverze jednotek - Nowhere.dat"));
  }

  // A mistyped name gives an empty catalogue: the window says why, and what Save will do.
  void openOfAMissingFileSaysItWillBeCreated() {
    // The notice reaches the user through News, naming the path with native separators.
    User().FileName = Fixture->Path(QStringLiteral("Nowhere.dat"));
    Trigger("actOpen");
    QCOMPARE(User().News,
             QStringList{"Soubor " + QDir::toNativeSeparators(User().FileName) +
                         " zatím neexistuje. Katalog je prázdný; soubor vznikne, až ho uložíte."});
    // An existing file says nothing.
    User().News.clear();
    User().FileName = Document;
    Trigger("actOpen");
    QVERIFY(User().News.isEmpty());
  }

  // An empty catalogue shows what to do next where the tabs would be, until there is a category again.
  void anEmptyCatalogueSaysWhatToDoNext() {
    // The hint is hidden while the catalogue has a category. The InDialog script types a name into
    // the category editor and clicks OK, so New Category adds one tab and the hint hides again.
    auto& hint = Find<QLabel>(*Window, QStringLiteral("lbEmptyHint"));
    QVERIFY(!hint.isVisible());
    Trigger("actNew");
    QVERIFY(hint.isVisible());
    QVERIFY2(hint.text().contains(QStringLiteral("Přidat kategorii")) &&
                 hint.text().contains(QStringLiteral("Otevřít")),
             qPrintable(hint.text()));
    User().InDialog = [](QDialog& editor) {
      editor.findChild<QLineEdit*>(QStringLiteral("edNameGroup"))->setText(QStringLiteral("Plocha"));
      editor.findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    };
    Trigger("actNewCat");
    QCOMPARE(Tabs(), 1);
    QVERIFY(!hint.isVisible());
  }

  // No file name is scripted, so Open loads nothing: the changed catalogue stays, with its one tab
  // and its modified mark.
  void cancelledOpenChangesNothing() {
    Modify();
    Trigger("actOpen");
    QCOMPARE(Tabs(), 1);
    QVERIFY(Window->Modified());
  }

  // A directory under the chosen name cannot be read as a data file. One error names it, and the
  // catalogue, the tab count and the file name all stay as they were before the command.
  void unreadableFileLeavesCatalogueAndTabsInStep() {
    const QString unreadable = Fixture->Path(QStringLiteral("Folder.dat"));
    QVERIFY(QDir().mkpath(unreadable));
    const TGroups before = Window->Document().Groups();
    User().FileName = unreadable;

    Trigger("actOpen");

    QCOMPARE(Fixture->Errors.size(), 1);
    QVERIFY2(Fixture->Errors[0].startsWith(
                 QStringLiteral("Soubor „%1“ nelze otevřít: ").arg(QDir::toNativeSeparators(unreadable))),
             qPrintable(Fixture->Errors[0]));

    QCOMPARE(Window->Document().Groups(), before);
    QCOMPARE(Tabs(), before.size());
    QCOMPARE(Window->FileName(), Document);
  }
};

VELMORA_APP_TEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
