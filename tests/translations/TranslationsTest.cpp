// Every text the sources mark for translation has a translation in every language, today's sources and not
// only those the .ts files were last updated from: lupdate gathers the texts again into a scratch copy of
// each file, and what it leaves without a finished translation fails here with its context and text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct TMessage {
  QString Context;
  QString Source;
  QString Translation;
  QString Type;  // "unfinished", "vanished", "obsolete" or empty for a finished translation
};

QList<TMessage> ReadMessages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  QList<TMessage> messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      TMessage message{context, {}, {}, {}};
      while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
          message.Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
          message.Type = xml.attributes().value(QStringLiteral("type")).toString();
          message.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
          xml.skipCurrentElement();
        }
      }
      messages << message;
    }
  }
  if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  return messages;
}

QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
  return found;
}

// A single "&" marks the keyboard accelerator; "&&" is a plain ampersand.
bool HasAccelerator(QString text) {
  text.replace(QStringLiteral("&&"), QString());
  return text.contains(u'&');
}

QString Described(const TMessage& message) {
  return QStringLiteral("%1: \"%2\"").arg(message.Context, message.Source);
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

  // The .ts file updated from today's sources, in a scratch folder.
  QList<TMessage> Gathered(const QString& tsFile) {
    const QString copy = Scratch.filePath(QFileInfo(tsFile).fileName());
    QFile::remove(copy);
    if (!QFile::copy(tsFile, copy)) qFatal("cannot copy %s", qPrintable(tsFile));
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments{
        QStringLiteral("-silent"),          QStringLiteral("-locations"), QStringLiteral("none"),
        QStringLiteral("-source-language"), QStringLiteral("cs_CZ"),      QStringLiteral("-I"),
        QStringLiteral(VELMORA_SOURCE_DIR)};
    for (const QString& source : QStringLiteral(VELMORA_TRANSLATED_SOURCES).split(u','))
      arguments << QDir(QStringLiteral(VELMORA_SOURCE_DIR)).filePath(source);
    arguments << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VELMORA_LUPDATE), arguments);
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0)
      qFatal("lupdate failed: %s", lupdate.readAll().constData());
    return ReadMessages(copy);
  }

 private slots:
  void everyTextHasAFinishedTranslation_data() {
    QTest::addColumn<QString>("tsFile");
    for (const QString& file : QStringLiteral(VELMORA_TS_FILES).split(u','))
      QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
  }

  void everyTextHasAFinishedTranslation() {
    QFETCH(QString, tsFile);
    const QList<TMessage> messages = Gathered(tsFile);
    QVERIFY2(!messages.isEmpty(), "lupdate found no texts at all");
    QStringList missing;
    for (const TMessage& message : messages) {
      if (message.Type == u"vanished" || message.Type == u"obsolete") continue;
      if (message.Type == u"unfinished" || message.Translation.isEmpty()) missing << Described(message);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("texts without a finished translation in %1 (build the target "
                                       "update_translations, then translate them):\n  %2")
                            .arg(QFileInfo(tsFile).fileName(), missing.join(QStringLiteral("\n  ")))));
  }

  // A translation that drops a placeholder loses the name or number it stands for, and one that drops the
  // accelerator leaves the control without its key.
  void translationsKeepPlaceholdersAndAccelerators_data() { everyTextHasAFinishedTranslation_data(); }

  void translationsKeepPlaceholdersAndAccelerators() {
    QFETCH(QString, tsFile);
    QStringList faults;
    for (const TMessage& message : ReadMessages(tsFile)) {
      if (!message.Type.isEmpty()) continue;
      if (Placeholders(message.Source) != Placeholders(message.Translation))
        faults << Described(message) + QStringLiteral(" placeholders differ");
      if (HasAccelerator(message.Source) != HasAccelerator(message.Translation))
        faults << Described(message) + QStringLiteral(" accelerator differs");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  }

 private:
  QTemporaryDir Scratch;
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
