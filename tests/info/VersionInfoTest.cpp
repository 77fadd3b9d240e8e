#include <QTest>

#include "VelmoraVersion.h"
#include "info/KRUtils.h"

class VersionInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void readsEntriesIgnoringLetterCase_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QString version = QStringLiteral(VELMORA_VERSION);
    QTest::newRow("file version is the project's") << "FileVersion" << version;
    QTest::newRow("lower case key") << "fileversion" << version;
    QTest::newRow("upper case key") << "FILEVERSION" << version;
    QTest::newRow("product version") << "ProductVersion"
                                     << "1.0.0.0";
    QTest::newRow("product comment") << "ProductComment"
                                     << "Konverze jednotek";
    QTest::newRow("Web finds web") << "Web" << ReadVersionString(QStringLiteral("web"));
    QTest::newRow("no version comment") << "VersionComment"
                                        << "";
    QTest::newRow("empty entry") << "FileDescription"
                                 << "";
    QTest::newRow("missing key") << "NoSuchKey"
                                 << "";
    QTest::newRow("a path is no key") << "StringFileInfo\\040504E2\\FileVersion"
                                      << "";
  }

  void readsEntriesIgnoringLetterCase() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QCOMPARE(ReadVersionString(key), value);
  }

  void makerDataIsFilledIn_data() {
    QTest::addColumn<QString>("key");
    for (const char* key : {"CompanyName", "ProductName", "LegalCopyright", "Comments", "web", "email"})
      QTest::newRow(key) << QString::fromLatin1(key);
  }

  void makerDataIsFilledIn() {
    QFETCH(QString, key);
    QVERIFY(!ReadVersionString(key).isEmpty());
  }

  void addressesHaveTheirForms() {
    QVERIFY(ReadVersionString(QStringLiteral("web")).startsWith(QLatin1String("https://")));
    const QString email = ReadVersionString(QStringLiteral("email"));
    QVERIFY(email.contains(u'@'));
    QVERIFY(!email.contains(u':'));
    QVERIFY(ReadVersionString(QStringLiteral("LegalCopyright")).startsWith(u'©'));
  }
};

QTEST_GUILESS_MAIN(VersionInfoTest)
#include "VersionInfoTest.moc"
