// The language of the program's texts: Czech, the language they are written in, or a translation loaded
// from the program's resources, with Qt's own texts (standard buttons, file dialogs, context menus) in the
// same language. The window and velmora-cli choose it the same way.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

enum class TLanguage {
  System,  // the language of the system's locale
  Czech,
  English,
};

// The saved state's value for a language and back: "cs", "en", or empty for the system's language.
QString LanguageCode(TLanguage language);
TLanguage LanguageFromCode(const QString& code);

// The locale whose language the texts take; the system's locale for System.
QLocale LanguageLocale(TLanguage language);

// The language the program's texts take for the choice: the language of the translation found for its
// locale, or Czech, the language they are written in, when there is none.
QLocale::Language TextLanguage(TLanguage language);

// Installs the translators of the language on the application, Velmora's and Qt's, and gives the language
// the texts take: Czech when there is no translation for the locale, since the texts are written in Czech.
// Qt's translations come from Qt's translations folder, or the "translations" folder beside the program
// where Qt is shipped with it.
QLocale::Language InstallTranslations(QCoreApplication& application, TLanguage language);
