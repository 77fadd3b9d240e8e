#include "catalogue/DictionaryStems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <hunspell/hunspell.hxx>

#include <memory>
#include <string>
#include <vector>

namespace {

// Czech first: a word both languages know keeps the Czech base forms ahead.
const char* const Languages[] = {"cs_CZ", "en_GB", "en_US"};

QStringList DictionaryFolders() {
  const QString chosen = qEnvironmentVariable("VELMORA_DICTIONARIES");
  if (!chosen.isEmpty()) return {chosen};
  QStringList folders;
  if (QCoreApplication::instance() != nullptr)
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/dictionaries");
#ifdef VELMORA_SYSTEM_DICTIONARIES
  folders << QStringLiteral(VELMORA_SYSTEM_DICTIONARIES);
#endif
  return folders;
}

// A file's path as hunspell opens it. On Windows a narrow path is read in the ANSI code page, which cannot
// write every folder's name (a user's name in another script); after the prefix \\?\ it is read as UTF-8.
QByteArray PathForHunspell(const QString& path) {
#ifdef Q_OS_WIN
  const QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
  if (native.startsWith(QStringLiteral("\\\\")))
    return QStringLiteral("\\\\?\\UNC\\%1").arg(native.mid(2)).toUtf8();
  return (QStringLiteral("\\\\?\\") + native).toUtf8();
#else
  return QFile::encodeName(path);
#endif
}

std::vector<std::unique_ptr<Hunspell>> LoadDictionaries() {
  std::vector<std::unique_ptr<Hunspell>> dictionaries;
  const QStringList folders = DictionaryFolders();
  for (const char* language : Languages) {
    for (const QString& folder : folders) {
      const QString base = QDir(folder).filePath(QString::fromLatin1(language));
      const QString affix = base + QStringLiteral(".aff");
      const QString words = base + QStringLiteral(".dic");
      if (!QFileInfo::exists(affix) || !QFileInfo::exists(words)) continue;
      auto dictionary =
          std::make_unique<Hunspell>(PathForHunspell(affix).constData(), PathForHunspell(words).constData());
      // Words pass to the dictionary as UTF-8, which is how Debian ships these three.
      if (dictionary->get_dict_encoding() == "UTF-8") dictionaries.push_back(std::move(dictionary));
      break;
    }
  }
  return dictionaries;
}

const std::vector<std::unique_ptr<Hunspell>>& Dictionaries() {
  static const std::vector<std::unique_ptr<Hunspell>> dictionaries = LoadDictionaries();
  return dictionaries;
}

}  // namespace

QStringList DictionaryStems(const QString& word) {
  QStringList stems;
  if (word.isEmpty()) return stems;
  const std::string typed = word.toStdString();
  for (const std::unique_ptr<Hunspell>& dictionary : Dictionaries())
    for (const std::string& stem : dictionary->stem(typed))
      if (const QString form = QString::fromStdString(stem); !stems.contains(form)) stems << form;
  return stems;
}

bool HaveDictionaries() {
  return !Dictionaries().empty();
}
