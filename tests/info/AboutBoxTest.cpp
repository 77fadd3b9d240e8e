#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "VelmoraVersion.h"
#include "help/HelpWindow.h"
#include "info/About.h"
#include "info/KRUtils.h"
#include "tests/support/IsolatedFolders.h"

class AboutBoxTest : public QObject {
  Q_OBJECT

  TIsolatedFolders Folders;

  static QString LabelText(const TAboutBox& box, const char* name) {
    const auto* label = box.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
  }

 private slots:
  void labelsShowTheVersionInformation_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("product name") << "ProductName" << ReadVersionString(QStringLiteral("ProductName"));
    QTest::newRow("product comment") << "ProductComment"
                                     << "Konverze jednotek";
    QTest::newRow("version ends with one blank") << "Version"
                                                 << "Verze: " VELMORA_VERSION " ";
    QTest::newRow("copyright") << "Copyright" << ReadVersionString(QStringLiteral("LegalCopyright"));
    QTest::newRow("comments") << "Comments" << ReadVersionString(QStringLiteral("Comments"));
    QTest::newRow("web") << "Web" << ReadVersionString(QStringLiteral("web"));
    QTest::newRow("email") << "email" << ReadVersionString(QStringLiteral("email"));
  }

  void labelsShowTheVersionInformation() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    const TAboutBox box;
    QCOMPARE(LabelText(box, label.toLatin1().constData()), text);
    QVERIFY(!text.isEmpty());
  }

  void captionAndCommentsArea() {
    const TAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("O Aplikaci"));
    const auto* comments = box.findChild<QLabel*>(QStringLiteral("Comments"));
    QVERIFY(comments != nullptr);
    QCOMPARE(comments->size(), QSize(265, 52));
    QVERIFY(comments->wordWrap());
  }

  void pictureIsOnePixelLargerThanTheBitmap() {
    const TAboutBox box;
    const auto* image = box.findChild<QLabel*>(QStringLiteral("AboutImage"));
    QVERIFY(image != nullptr);
    QCOMPARE(image->size(), QSize(106, 106));
    const QImage bitmap(QStringLiteral(":/ABOUT"));
    QCOMPARE(bitmap.size(), QSize(105, 105));
    const QImage picture = image->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(106, 106));
    // The bitmap sits at the top-left corner; the extra column and row stay empty.
    QCOMPARE(picture.pixelColor(52, 52), bitmap.pixelColor(52, 52));
    QCOMPARE(picture.pixelColor(104, 60), bitmap.pixelColor(104, 60));
    QCOMPARE(picture.pixelColor(105, 60).alpha(), 0);
  }

  void linksOpenTheWebAndAMailMessage_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::newRow("web") << "Web" << ReadVersionString(QStringLiteral("web"));
    QTest::newRow("email") << "email"
                           << QStringLiteral("mailto:") + ReadVersionString(QStringLiteral("email"));
  }

  void linksOpenTheWebAndAMailMessage() {
    QFETCH(QString, label);
    QFETCH(QString, address);
    TAboutBox box;
    QList<QUrl> opened;
    box.OpenUrl = [&opened](const QUrl& url) { opened.append(url); };
    box.show();
    auto* link = box.findChild<QLabel*>(label);
    QVERIFY(link != nullptr);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl(address)});
    QCOMPARE(opened.constFirst().toString(), address);
  }

  void okButtonClosesWithOk() {
    TAboutBox box;
    box.show();
    auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
    QVERIFY(ok != nullptr);
    QVERIFY(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
  }

  void f1ShowsTheHelpOfTheBox() {
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_F1);
    const auto* help = box.findChild<THelpWindow*>();
    QVERIFY(help != nullptr);
    QCOMPARE(help->CurrentPage(), HelpTopic(hcAbout));
  }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
