#include "window/LanguageMenu.h"

#include <QActionGroup>

#include "settings/Language.h"
#include "settings/SavedState.h"

TLanguageMenu::TLanguageMenu(QWidget* parent) : QMenu(tr("&Jazyk"), parent) {
  setObjectName(QStringLiteral("Language1"));
  menuAction()->setObjectName(QStringLiteral("actLanguage"));
  // The texts are made once, with the window: a new language shows when the program starts again.
  const QString hint = tr("Jazyk programu; změna platí od příštího spuštění");
  menuAction()->setStatusTip(hint);
  setToolTipsVisible(true);

  auto* choices = new QActionGroup(this);
  const TLanguage saved = SavedLanguage();
  const auto add = [&](const char* name, const QString& caption, TLanguage language) {
    QAction* action = addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(language == saved);
    action->setStatusTip(hint);
    action->setToolTip(hint);
    choices->addAction(action);
    connect(action, &QAction::triggered, this, [language] { SaveLanguage(language); });
  };
  // Each language is named in itself, so that a user who cannot read the current one still finds their own.
  add("actLanguageCzech", QStringLiteral("Čeština"), TLanguage::Czech);
  add("actLanguageEnglish", QStringLiteral("English"), TLanguage::English);
  addSeparator();
  add("actLanguageSystem", tr("Podle systému"), TLanguage::System);
}
