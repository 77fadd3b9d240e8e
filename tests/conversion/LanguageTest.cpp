// The language of the texts: chosen in the saved state, installed as translators, Qt's own texts included.
#include <QCoreApplication>
#include <QSettings>
#include <QTest>
#include <QTranslator>

#include "document/CatalogueDocument.h"
#include "document/DefaultDataFile.h"
#include "settings/Language.h"
#include "settings/SavedState.h"
#include "tests/support/IsolatedFolders.h"

namespace {

// Translators installed by one case would translate the next one's texts too.
void RemoveTranslators() {
  // Deletes only the translators whose parent is the application itself, so this cleans up only
  // what InstallTranslations parents there; anything installed elsewhere would keep translating
  // the following cases.
  qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

// Has no disambiguation and no count. When no installed translator knows the text, Qt returns the
// source text unchanged, and the English case relies on this for Qt's own "&Yes".
QString Translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// Opens the same native user-scope settings that the program's saved state uses, already inside
// its group. Each caller gets its own temporary, and that temporary is destroyed at the end of the
// statement, so a setValue is written before SavedLanguage reads it.
std::unique_ptr<QSettings> State() {
  auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              QStringLiteral("Korvel"), QStringLiteral("Velmora"));
  settings->beginGroup(SavedStateKey());
  return settings;
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs cleanup after every test function, so the language one function installs never
  // carries into the next.
  void cleanup() { RemoveTranslators(); }

  void codesNameTheLanguages_data() {
    QTest::addColumn<TLanguage>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("Czech") << TLanguage::Czech << "cs";
    QTest::newRow("English") << TLanguage::English << "en";
    QTest::newRow("the system's") << TLanguage::System << "";
  }

  // Each row is checked in both directions, so the system's choice must map to an empty code and
  // an empty code back to the system's choice.
  void codesNameTheLanguages() {
    QFETCH(TLanguage, language);
    QFETCH(QString, code);
    QCOMPARE(LanguageCode(language), code);
    QCOMPARE(LanguageFromCode(code), language);
  }

  // With no choice saved yet, the language follows the system. Saving English stores the code "en"
  // under the key "Language", which State() reads directly.
  void theChoiceIsKeptBesideTheWindowsState() {
    TIsolatedFolders folders;
    QCOMPARE(SavedLanguage(), TLanguage::System);
    SaveLanguage(TLanguage::English);
    QCOMPARE(State()->value(QStringLiteral("Language")).toString(), QStringLiteral("en"));
    QCOMPARE(SavedLanguage(), TLanguage::English);
    // Saving the window's state on closing leaves the choice alone.
    WriteSavedState(ReadSavedState(DefaultDataFile()));
    QCOMPARE(SavedLanguage(), TLanguage::English);
    SaveLanguage(TLanguage::System);
    QCOMPARE(SavedLanguage(), TLanguage::System);
  }

  // Both a string that names no language ("xx") and a value that is not a string at all (7) fall
  // back to the system's language instead of failing.
  void anUnknownOrMistypedValueFollowsTheSystem() {
    TIsolatedFolders folders;
    State()->setValue(QStringLiteral("Language"), QStringLiteral("xx"));
    QCOMPARE(SavedLanguage(), TLanguage::System);
    State()->setValue(QStringLiteral("Language"), 7);
    QCOMPARE(SavedLanguage(), TLanguage::System);
  }

  void theTextsTakeTheLanguageOfATranslationOrCzech() {
    QCOMPARE(TextLanguage(TLanguage::English), QLocale::English);
    QCOMPARE(TextLanguage(TLanguage::Czech), QLocale::Czech);
  }

  // Velmora's source texts are Czech, so English needs a translation of them. Qt's texts are
  // written in English, so they must come back unchanged.
  void englishTranslatesVelmorasTextsAndLeavesQtsInEnglish() {
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), TLanguage::English), QLocale::English);
    QCOMPARE(Translated("TFMain", "&Soubor"), QStringLiteral("&File"));
    QCOMPARE(Translated("TCatalogueDocument", "Beze jména.dat"), QStringLiteral("Untitled.dat"));
    QCOMPARE(Translated("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
  }

  void czechKeepsVelmorasTextsAndTranslatesQts() {
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), TLanguage::Czech), QLocale::Czech);
    QCOMPARE(Translated("TFMain", "&Soubor"), QStringLiteral("&Soubor"));
    // The standard buttons and the line edits' context menu, from Qt's own Czech translation.
    QCOMPARE(Translated("QPlatformTheme", "&Yes"), QStringLiteral("&Ano"));
    QCOMPARE(Translated("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    QVERIFY(Translated("QLineEdit", "Select All") != QStringLiteral("Select All"));
    // Counts take Czech's three plural forms, which only a translation can give.
    QCOMPARE(QCoreApplication::translate("VelmoraCli", "%n kategorie", nullptr, 1),
             QStringLiteral("1 kategorie"));
    QCOMPARE(QCoreApplication::translate("VelmoraCli", "%n kategorie", nullptr, 4),
             QStringLiteral("4 kategorie"));
    QCOMPARE(QCoreApplication::translate("VelmoraCli", "%n kategorie", nullptr, 5),
             QStringLiteral("5 kategorií"));
    QCOMPARE(QCoreApplication::translate("VelmoraCli", "%n kategorie", nullptr, 0),
             QStringLiteral("0 kategorií"));
  }
};

// Creates a QCoreApplication with no GUI, which is the instance the translators are installed on
// and looked up from.
QTEST_GUILESS_MAIN(LanguageTest)
#include "LanguageTest.moc"
