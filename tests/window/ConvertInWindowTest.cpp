// Converting in the window: every change of the input, the precision or a unit converts at once.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <memory>

#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "tests/support/ListRows.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

class ConvertInWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  std::unique_ptr<TFMain> Window;

  QLineEdit& Input() const { return Find<QLineEdit>(*Window, QStringLiteral("edIn")); }
  QString Output() const { return Find<QLineEdit>(*Window, QStringLiteral("edOut")).text(); }
  QListView& List(const char* name) const { return Find<QListView>(*Window, QString::fromLatin1(name)); }

 private slots:
  // Kilometres to inches on the first tab, temperatures on the second, the input empty.
  void init() {
    Fixture = std::make_unique<TAppFixture>();
    const auto state = Fixture->State();
    state->setValue(
        QStringLiteral("NameFile"),
        Fixture->WriteDataFile(QStringLiteral("Units.dat"),
                               QStringLiteral("[Length]\r\nmetre=1\r\nkilometre=1000\r\ninch=0.0254\r\n\r\n"
                                              "[Temperature]\r\nkelvin=1\r\nCelsius=X+273.15|X-273.15\r\n"
                                              "Fahrenheit=(X-32)*5/9+273.15|(X-273.15)*9/5+32\r\n\r\n")));
    state->setValue(QStringLiteral("BoxIn"), 1);
    state->setValue(QStringLiteral("BoxOut"), 2);
    state->setValue(QStringLiteral("ValueIn"), QString());
    Window = std::make_unique<TFMain>();
    Window->show();
  }

  void cleanup() {
    Window.reset();
    Fixture.reset();
  }

  void typingConvertsAtOnce() {
    QTest::keyClick(&Input(), Qt::Key_2);
    QCOMPARE(Output(), QStringLiteral("78740,157480315"));
    QTest::keyClicks(&Input(), QStringLiteral(",5"));
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbIn")).text(), QStringLiteral("kilometre"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbOut")).text(), QStringLiteral("inch"));
  }

  void precisionAndUnitsConvert() {
    Input().setText(QStringLiteral("2,5"));
    Find<QComboBox>(*Window, QStringLiteral("cb_prec")).setCurrentIndex(3);
    QCOMPARE(Output(), QStringLiteral("98425,20"));
    ChooseRow(List("LBOut0"), 0);
    QCOMPARE(Output(), QStringLiteral("2500,00"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbOut")).text(), QStringLiteral("metre"));
  }

  // A click beside the units or Ctrl+click on the chosen one keeps it chosen: a list never drops its unit,
  // which would empty the result.
  void theChosenUnitStaysChosenWhateverIsClicked() {
    Input().setText(QStringLiteral("2,5"));
    QListView& list = List("LBIn0");
    QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    const QRect last = list.visualRect(list.model()->index(2, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 20));
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
    const QRect chosen = list.visualRect(list.model()->index(1, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, chosen.center());
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbIn")).text(), QStringLiteral("kilometre"));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(0, 0)).center());
    QCOMPARE(Output(), QStringLiteral("98,4251968503937"));
  }

  // Each category shows its own last units and decimals, with a fresh result, at once; the first units on a
  // first visit.
  void switchingTabsShowsTheCategorysOwnChoices() {
    auto& tabs = Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage"));
    auto& precision = Find<QComboBox>(*Window, QStringLiteral("cb_prec"));
    Input().setText(QStringLiteral("2,5"));
    tabs.SetCurrentIndex(1);
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbIn")).text(), QStringLiteral("kelvin"));
    QCOMPARE(Output(), QStringLiteral("2,5"));
    ChooseRow(List("LBIn1"), 1);
    ChooseRow(List("LBOut1"), 2);
    precision.setCurrentIndex(2);
    Input().setText(QStringLiteral("100"));
    QCOMPARE(Output(), QStringLiteral("212,0"));

    tabs.SetCurrentIndex(0);
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbIn")).text(), QStringLiteral("kilometre"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbOut")).text(), QStringLiteral("inch"));
    QCOMPARE(precision.currentIndex(), 0);
    QCOMPARE(Output(), QStringLiteral("3937007,87401575"));
    tabs.SetCurrentIndex(1);
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbOut")).text(), QStringLiteral("Fahrenheit"));
    QCOMPARE(precision.currentIndex(), 2);
    QCOMPARE(Output(), QStringLiteral("212,0"));
  }

  // What gives no number says why in the line under the fields, never in a box that would take the keys
  // still being typed; the output stays empty rather than showing a number nobody computed.
  void whatGivesNoNumberIsSaidInTheErrorLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    QTest::newRow("division by zero") << "1/0"
                                      << ""
                                      << "Vstup nelze vyhodnotit: dělení nulou";
    QTest::newRow("typed on past the zero") << "1/0,5"
                                            << "78740,157480315"
                                            << "";
    QTest::newRow("half typed") << "2*"
                                << ""
                                << "Vstup nelze vyhodnotit: výraz nečekaně končí";
    QTest::newRow("a name, as it was written") << "abc"
                                               << ""
                                               << "Vstup nelze vyhodnotit: neznámý název abc";
    QTest::newRow("an operator, as it is written") << "2=="
                                                   << ""
                                                   << "Vstup nelze vyhodnotit: operátor = zde nelze použít";
    QTest::newRow("a text") << "'abc'"
                            << ""
                            << "Vstup nelze vyhodnotit: hodnota „abc“ není číslo";
    QTest::newRow("outside the code page") << "2²"
                                           << ""
                                           << "Vstup nelze vyhodnotit: znak „²“ nelze ve výrazu použít";
    QTest::newRow("a parenthesis missing") << "(2"
                                           << ""
                                           << "Vstup nelze vyhodnotit: chybí „)“";
    QTest::newRow("a function's parameters") << "POWER(2)"
                                             << ""
                                             << "Vstup nelze vyhodnotit: chybné parametry funkce POWER";
  }

  void whatGivesNoNumberIsSaidInTheErrorLine() {
    QFETCH(QString, typed);
    QTest::keyClicks(&Input(), typed);
    QCOMPARE(Input().text(), typed);
    QTEST(Output(), "output");
    QTEST(Find<QLabel>(*Window, QStringLiteral("lbError")).text(), "error");
    QVERIFY(Fixture->Errors.isEmpty());
  }

  // A pasted direction override would turn the rest of the line around: it shows as its code.
  void aDirectionOverrideCannotTurnTheErrorLine() {
    Input().setText(QStringLiteral("2\u202E1"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbError")).text(),
             QStringLiteral("Vstup nelze vyhodnotit: znak „U+202E“ nelze ve výrazu použít"));
  }

  // Where decimals take a point, as in English, "1,000" is no 1 shown without a word: the error line says
  // how to write a thousand and a decimal. With the comma as the separator it is the decimal one.
  void aCommaOfThousandsIsRefusedWhereDecimalsTakeAPoint() {
    Find<QAction>(*Window, QStringLiteral("actSeparatorPoint")).trigger();
    Input().setText(QStringLiteral("1,000"));
    QCOMPARE(Output(), QString());
    QCOMPARE(
        Find<QLabel>(*Window, QStringLiteral("lbError")).text(),
        QStringLiteral("Vstup nelze vyhodnotit: „1,000“ je nejednoznačné: čárka může oddělovat tisíce i "
                       "desetinná místa; tisíce pište bez čárky (1000), desetinné číslo s tečkou (1.000)"));
    Input().setText(QStringLiteral("1\u202F000"));
    QCOMPARE(Output(), QStringLiteral("39370078.7401575"));
    Find<QAction>(*Window, QStringLiteral("actSeparatorComma")).trigger();
    Input().setText(QStringLiteral("1,000"));
    QCOMPARE(Output(), QStringLiteral("39370,0787401575"));
  }

  void aBrokenDefinitionIsNamedInTheErrorLine() {
    TGroups groups = Window->Document().Groups();
    groups[0].Units[2].Value = QStringLiteral("0,0254*");
    Window->Document().SetGroups(groups);
    ChooseRow(List("LBIn0"), 1);
    ChooseRow(List("LBOut0"), 2);
    Input().setText(QStringLiteral("1"));
    QVERIFY(Output().isEmpty());
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbError")).text(),
             QStringLiteral("Jednotka „%1“ má chybnou definici: výraz nečekaně končí")
                 .arg(groups[0].Units[2].Name));
    ChooseRow(List("LBOut0"), 0);
    QCOMPARE(Output(), QStringLiteral("1000"));
    QVERIFY(Find<QLabel>(*Window, QStringLiteral("lbError")).text().isEmpty());
  }

  // A new document has no category: nothing converts, and nothing of the last result stays as if it did.
  void withoutCategoriesNoResultStays() {
    QTest::keyClicks(&Input(), QStringLiteral("2,5"));
    QVERIFY(!Output().isEmpty());
    Find<QAction>(*Window, QStringLiteral("actNew")).trigger();
    QCOMPARE(Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage")).Count(), 0);
    QTest::keyClick(&Input(), Qt::Key_7);
    QCOMPARE(Input().text(), QStringLiteral("7"));
    QVERIFY(Output().isEmpty());
    for (const char* label : {"lbIn", "lbOut", "lbFactor", "lbError"})
      QVERIFY2(Find<QLabel>(*Window, QString::fromLatin1(label)).text().trimmed().isEmpty(), label);
  }
};

VELMORA_APP_TEST_MAIN(ConvertInWindowTest)
#include "ConvertInWindowTest.moc"
