#include <QTest>

#include "VelmoraVersion.h"
#include "info/KRUtils.h"

namespace {

// The entry as the build wrote it into the program, found by its exact key.
QString Built(const QString& key) {
  static const struct {
    const char* Key;
    const char* Value;
  } entries[] = {
#define VELMORA_VERSION_STRING(key, value) {key, value},
#include "VersionStrings.def"
#undef VELMORA_VERSION_STRING
  };
  for (const auto& entry : entries)
    if (key == QLatin1String(entry.Key)) return QString::fromUtf8(entry.Value);
  qFatal("no built entry %s", qPrintable(key));
}

}  // namespace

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
    QTest::newRow("product version is the project's") << "ProductVersion" << version;
    QTest::newRow("product comment") << "ProductComment"
                                     << "Konverze jednotek";
    QTest::newRow("Web finds web") << "Web" << Built(QStringLiteral("web"));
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
