// Converting in the window: every change of the input, the precision or a unit converts at once.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "window/Main.h"
#include "window/WrappingTabControl.h"

class ConvertInWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TAppFixture> Fixture;
  std::unique_ptr<TFMain> Window;

  QLineEdit& Input() const { return Find<QLineEdit>(*Window, QStringLiteral("edIn")); }
  QString Output() const { return Find<QLineEdit>(*Window, QStringLiteral("edOut")).text(); }
  QListWidget& List(const char* name) const { return Find<QListWidget>(*Window, QString::fromLatin1(name)); }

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
    List("LBOut0").setCurrentRow(0);
    QCOMPARE(Output(), QStringLiteral("2500,00"));
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbOut")).text(), QStringLiteral("metre"));
  }

  void switchingTabsConvertsNothing() {
    Input().setText(QStringLiteral("2,5"));
    Find<TWrappingTabControl>(*Window, QStringLiteral("MainPage")).SetCurrentIndex(1);
    QCOMPARE(Output(), QStringLiteral("98425,1968503937"));
    List("LBIn1").setCurrentRow(1);
    List("LBOut1").setCurrentRow(2);
    Input().setText(QStringLiteral("100"));
    QCOMPARE(Output(), QStringLiteral("212"));
  }

  void divisionByZeroIsReportedAndLeavesTheOutputEmpty() {
    QTest::keyClicks(&Input(), QStringLiteral("1/0"));
    QCOMPARE(Fixture->Errors, QStringList{QStringLiteral("Floating point division by zero.")});
    QVERIFY(Output().isEmpty());
    QCOMPARE(Input().text(), QStringLiteral("1/0"));
    QTest::keyClick(&Input(), Qt::Key_Backspace);
    QTest::keyClick(&Input(), Qt::Key_Backspace);
    QCOMPARE(Output(), QStringLiteral("39370,0787401575"));
    QCOMPARE(Fixture->Errors.size(), 1);
  }

  void withoutCategoriesTypingChangesNothing() {
    Input().setText(QStringLiteral("1"));
    const QString before = Output();
    Window->Document().SetGroups({});
    QTest::keyClicks(&Input(), QStringLiteral("23"));
    QCOMPARE(Output(), before);
    QCOMPARE(Find<QLabel>(*Window, QStringLiteral("lbIn")).text(), QStringLiteral("kilometre"));
  }
};

VELMORA_APP_TEST_MAIN(ConvertInWindowTest)
#include "ConvertInWindowTest.moc"
