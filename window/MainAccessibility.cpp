// What a screen reader says of the window beyond its parts' own names: the menu bar, and what changes where
// the user is not: the result, an error, the category, the search's findings.
#include <QMenuBar>
#include <QTimer>

#include "window/Announcer.h"
#include "window/ConversionPanel.h"
#include "window/Main.h"
#include "window/SearchBar.h"

void TFMain::CreateAccessibility() {
  menuBar()->setAccessibleName(tr("Hlavní nabídka"));
  FAnnouncer = new TAnnouncer(centralWidget());
  connect(FHistoryTimer, &QTimer::timeout, FPanel, &TConversionPanel::AnnounceSettled);
  connect(FPanel, &TConversionPanel::Announce, FAnnouncer, &TAnnouncer::Announce);
  connect(FSearch, &TSearchBar::Searched, this, &TFMain::AnnounceSearch);
}

void TFMain::AnnounceSearch(const QString& typed) {
  if (typed.isEmpty()) return;
  FAnnouncer->Announce(
      FSearch->MatchesSummary().value_or(tr("Nalezeno v této kategorii: %1").arg(FPanel->UnitsShown())));
}
