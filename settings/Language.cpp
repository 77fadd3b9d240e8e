#include "settings/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

const QString VelmoraTranslations = QStringLiteral(":/translations");

// The installed translator, or null when the folder holds no catalogue of that name for the locale's
// languages. The translators live as long as the application that uses them.
const QTranslator* Install(QCoreApplication& application, const QLocale& locale, const QString& name,
                           const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

// Velmora's translation for the locale, not installed; null for Czech, the language the texts are written in,
// and for a locale without a translation.
std::unique_ptr<QTranslator> VelmoraTranslator(const QLocale& locale) {
  if (locale.language() == QLocale::Czech) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("velmora"), QStringLiteral("_"), VelmoraTranslations))
    return nullptr;
  return translator;
}

// The language of a translator: the catalogue found may be for a later language of the user's list than
// the first, so the language shown is the catalogue's own.
QLocale::Language LanguageOf(const QTranslator* translator) {
  return translator ? QLocale(translator->language()).language() : QLocale::Czech;
}

// "qt" names the catalogue that pulls in each Qt module's own; some installations ship only "qtbase".
void InstallQtTranslations(QCoreApplication& application, const QLocale& locale) {
  const QStringList folders{
      QLibraryInfo::path(QLibraryInfo::TranslationsPath),
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
  for (const QString& folder : folders) {
    if (Install(application, locale, QStringLiteral("qt"), folder)) return;
    if (Install(application, locale, QStringLiteral("qtbase"), folder)) return;
  }
}

}  // namespace

QString LanguageCode(TLanguage language) {
  switch (language) {
    case TLanguage::Czech:
      return QStringLiteral("cs");
    case TLanguage::English:
      return QStringLiteral("en");
    case TLanguage::System:
      break;
  }
  return {};
}

TLanguage LanguageFromCode(const QString& code) {
  if (code == u"cs") return TLanguage::Czech;
  if (code == u"en") return TLanguage::English;
  return TLanguage::System;
}

QLocale LanguageLocale(TLanguage language) {
  switch (language) {
    case TLanguage::Czech:
      return QLocale(QLocale::Czech, QLocale::Czechia);
    case TLanguage::English:
      return QLocale(QLocale::English, QLocale::UnitedStates);
    case TLanguage::System:
      break;
  }
  return QLocale::system();
}

QLocale::Language TextLanguage(TLanguage language) {
  return LanguageOf(VelmoraTranslator(LanguageLocale(language)).get());
}

QLocale::Language InstallTranslations(QCoreApplication& application, TLanguage language) {
  const QLocale locale = LanguageLocale(language);
  // Velmora's texts are Czech as written; any other language needs its translation, or stays Czech.
  QLocale::Language shown = QLocale::Czech;
  if (std::unique_ptr<QTranslator> translator = VelmoraTranslator(locale)) {
    shown = LanguageOf(translator.get());
    // The translators live as long as the application that uses them.
    translator->setParent(&application);
    if (!QCoreApplication::installTranslator(translator.release())) shown = QLocale::Czech;
  }
  // Czech texts as written, but a count takes Czech's plural forms from a catalogue of those alone.
  if (shown == QLocale::Czech)
    Install(application, QLocale(QLocale::Czech, QLocale::Czechia), QStringLiteral("velmora"),
            VelmoraTranslations);
  // Qt's texts are English as written: they follow the language the program's texts are shown in.
  if (shown != QLocale::English) InstallQtTranslations(application, QLocale(shown, QLocale::AnyTerritory));
  return shown;
}
