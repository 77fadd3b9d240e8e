// A large system font: the window grows with it, yet stays on the screen, and its controls keep the room
// their texts need.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/support/AppFixture.h"
#include "tests/support/AppTestMain.h"
#include "window/Main.h"

namespace {

// The application's font for the life of the object, as a user's large system font would be.
class TLargeFont {
 public:
  explicit TLargeFont(qreal factor) : FOriginal(QApplication::font()) {
    QFont large = FOriginal;
    large.setPointSizeF(FOriginal.pointSizeF() * factor);
    QApplication::setFont(large);
  }
  ~TLargeFont() { QApplication::setFont(FOriginal); }
  TLargeFont(const TLargeFont&) = delete;
  TLargeFont& operator=(const TLargeFont&) = delete;

 private:
  QFont FOriginal;
};

}  // namespace

class LargeFontTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowStaysOnTheScreen() {
    TAppFixture fixture;
    const TLargeFont font(1.6);
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(window.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(window.height()).arg(screen.height())));
    // The lists gave up height, not their use: a few rows stay in sight.
    const auto& list = Find<QListView>(window, QStringLiteral("LBIn0"));
    QVERIFY(list.height() >= 3 * list.fontMetrics().height());
  }

  void buttonsKeepRoomForTheirCaptions() {
    TAppFixture fixture;
    const TLargeFont font(1.6);
    TFMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
      const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
      QVERIFY2(button->width() >= text, qPrintable(button->objectName()));
    }
  }
};

VELMORA_APP_TEST_MAIN(LargeFontTest)
#include "LargeFontTest.moc"
