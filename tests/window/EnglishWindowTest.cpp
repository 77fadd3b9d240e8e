// In English, the windows show no Czech text of their own: every caption, hint, title and heading of the
// main window, the category editor, the About box and the help went through the translation. Only the
// user's data (category and unit names) and the name "Čeština" of the Czech language stay as they are.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include "category/UEdit.h"
#include "help/HelpWindow.h"
#include "info/About.h"
#include "settings/Language.h"
#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "window/Main.h"

namespace {

// Letters and quotes that English does not use and Czech does.
bool LooksCzech(const QString& text) {
  // One match of any of these characters anywhere is enough. The set has both cases of the Czech
  // letters and the low opening quote.
  static const QRegularExpression czech(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ„]"));
  return text.contains(czech);
}

// The Czech texts that have a translation: one of them shown as it is was never translated, even when it has
// no letter English lacks ("Vstup", "Dotaz").
QSet<QString> TranslatedSources() {
  // Failing to open the file stops the whole run with qFatal, rather than letting every check pass
  // against an empty set.
  QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/translations/velmora_en.ts"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read the English translation");
  // The lazy groups with DotMatchesEverythingOption make each match one source and its
  // translation, even when a message spans lines. A message translated to its own text is skipped,
  // since showing it unchanged in English is no fault.
  static const QRegularExpression message(
      QStringLiteral("<source>(.*?)</source>\\s*<translation>(.*?)</translation>"),
      QRegularExpression::DotMatchesEverythingOption);
  QSet<QString> sources;
  const QString content = QString::fromUtf8(file.readAll());
  for (const QRegularExpressionMatch& match : message.globalMatch(content)) {
    if (match.captured(1) == match.captured(2)) continue;
    QString source = match.captured(1);
    // The .ts file stores texts escaped as XML, while widgets show them unescaped, so the five
    // entities are turned back before sources are compared with shown texts.
    source.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    sources << source;
  }
  return sources;
}

class TTextCollector {
 public:
  // The user's data and "Čeština" are exempt; any other text is a fault if it has a Czech letter
  // or is, whole, a source that has a translation.
  TTextCollector(QSet<QString> data) : Data(std::move(data)), Sources(TranslatedSources()) {
    Data << QStringLiteral("Čeština");
  }

  void Check(const QString& where, const QString& text) {
    // Empty texts and data return before the Czech check, so a Czech category or unit name is
    // never a fault.
    if (text.isEmpty() || Data.contains(text)) return;
    if (LooksCzech(text) || Sources.contains(text)) Faults << QStringLiteral("%1: \"%2\"").arg(where, text);
  }

  // Checks the window itself and every widget below it. Titles are read only from top-level
  // windows, and each fault names the class and object name so that the failure message shows
  // where the text sits.
  void Walk(const QWidget& window) {
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
      const QString where =
          QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
      if (widget->isWindow()) Check(where + QStringLiteral(" title"), widget->windowTitle());
      Check(where + QStringLiteral(" tooltip"), widget->toolTip());
      Check(where + QStringLiteral(" status tip"), widget->statusTip());
      Check(where + QStringLiteral(" accessible name"), widget->accessibleName());
      Check(where + QStringLiteral(" accessible description"), widget->accessibleDescription());
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) Check(where, button->text());
      if (const auto* label = qobject_cast<const QLabel*>(widget)) Check(where, label->text());
      if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) Check(where, edit->placeholderText());
      if (const auto* group = qobject_cast<const QGroupBox*>(widget)) Check(where, group->title());
      if (const auto* menu = qobject_cast<const QMenu*>(widget)) Check(where, menu->title());
      // Only the horizontal headers are read, and a column without a header item is skipped.
      if (const auto* table = qobject_cast<const QTableWidget*>(widget))
        for (int column = 0; column < table->columnCount(); ++column)
          if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
            Check(where + QStringLiteral(" header"), header->text());
    }
    // Actions are not widgets, so they get a pass of their own over text, tooltip and status tip.
    for (const QAction* action : window.findChildren<QAction*>()) {
      const QString where = QStringLiteral("QAction ") + action->objectName();
      Check(where, action->text());
      Check(where + QStringLiteral(" tooltip"), action->toolTip());
      Check(where + QStringLiteral(" status tip"), action->statusTip());
    }
  }

  QStringList Faults;

 private:
  QSet<QString> Data;
  QSet<QString> Sources;
};

// Collects every category and unit name, the texts a check must let through as data.
QSet<QString> Names(const TGroups& groups) {
  QSet<QString> names;
  for (const TGroupRec& group : groups) {
    names << group.Name;
    for (const TDataRec& unit : group.Units) names << unit.Name;
  }
  return names;
}

}  // namespace

class EnglishWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Installs English once for every test in this class; the returned locale shows which language
  // was actually loaded.
  void initTestCase() {
    QCOMPARE(InstallTranslations(*QCoreApplication::instance(), TLanguage::English), QLocale::English);
  }

  void mainWindowShowsNoCzech() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Unit converter - Velmora.dat"));
    TTextCollector texts(Names(window.Document().Groups()));
    texts.Walk(window);
    QVERIFY2(texts.Faults.isEmpty(), qPrintable(texts.Faults.join(u'\n')));
  }

  void messagesOfTheConversionAreEnglish() {
    TAppFixture fixture;
    TFMain window;
    window.show();
    // An unfinished expression, so the error line must show its English message.
    Find<QLineEdit>(window, QStringLiteral("edIn")).setText(QStringLiteral("2*"));
    QVERIFY(Find<QLabel>(window, QStringLiteral("lbError"))
                .text()
                .startsWith(u"The input cannot be evaluated: "));
  }

  void categoryEditorShowsNoCzech() {
    // The editor is given a Czech category, so its fields show data that must pass the check.
    TGroupRec length{QStringLiteral("Délka"), {{QStringLiteral("metr"), QStringLiteral("1")}}};
    TFEdit editor(length);
    editor.show();
    TTextCollector texts(Names({length}));
    texts.Walk(editor);
    QVERIFY2(texts.Faults.isEmpty(), qPrintable(texts.Faults.join(u'\n')));
  }

  void aboutBoxShowsNoCzech() {
    TAboutBox about(nullptr);
    about.show();
    TTextCollector texts({});
    texts.Walk(about);
    QVERIFY2(texts.Faults.isEmpty(), qPrintable(texts.Faults.join(u'\n')));
  }

  void helpPagesAreEnglish_data() {
    QTest::addColumn<int>("context");
    // One row per help topic, named after the topic's file.
    for (const int context : {hcContents, hcMainWindow, hcFileAndData, hcAbout, hcExpressions})
      QTest::newRow(qPrintable(HelpTopic(context).fileName())) << context;
  }

  void helpPagesAreEnglish() {
    QFETCH(int, context);
    THelpWindow help(nullptr);
    help.ShowTopic(context);
    QVERIFY(help.CurrentPage().path().startsWith(u"/help/en/"));
    const auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    QVERIFY(browser->toPlainText().size() > 100);
    // Category and unit names in the examples are data and stay Czech; the prose around them does not.
    const QStringList words = browser->toPlainText().split(QRegularExpression(QStringLiteral("\\W+")));
    qsizetype czech = 0;
    for (const QString& word : words) czech += LooksCzech(word) ? 1 : 0;
    // Fewer than one word in twenty may look Czech: with 300 words, 14 pass and 15 fail.
    QVERIFY2(czech * 20 < words.size(),
             qPrintable(QStringLiteral("%1 of %2 words look Czech").arg(czech).arg(words.size())));
    TTextCollector texts({});
    texts.Walk(help);
    QVERIFY2(texts.Faults.isEmpty(), qPrintable(texts.Faults.join(u'\n')));
  }
};

VELMORA_APP_TEST_MAIN(EnglishWindowTest)
#include "EnglishWindowTest.moc"
