#include "window/RatesCommand.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include "currency/CurrencyRates.h"
#include "settings/SavedState.h"
#include "ui/UserDialogs.h"

TRatesCommand::TRatesCommand(QWidget* owner, TCatalogueDocument& document)
    : QObject(owner),
      FOwner(owner),
      FAction(new QAction(tr("&Aktualizovat kurzy ČNB"), this)),
      FUpdate(document),
      FBusyLine(CreateBusyLine()) {
  FAction->setObjectName(QStringLiteral("actUpdateRates"));
  FAction->setStatusTip(tr("Stáhne dnešní kurzy devizového trhu České národní banky do kategorie Měny"));
  connect(FAction, &QAction::triggered, this, &TRatesCommand::Start);
  connect(&FUpdate, &TRatesUpdate::Done, this, &TRatesCommand::Done);
}

// A download may take its time (up to the time limit): the window says that it runs, and lets it go.
QWidget* TRatesCommand::CreateBusyLine() {
  auto* line = new QWidget;
  line->setObjectName(QStringLiteral("pnRatesBusy"));
  auto* label = new QLabel(tr("Stahují se kurzy ČNB…"));
  auto* progress = new QProgressBar;
  progress->setObjectName(QStringLiteral("pbRates"));
  // No end known: the bar shows that something runs, not how far it got.
  progress->setRange(0, 0);
  progress->setTextVisible(false);
  progress->setMaximumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
  progress->setAccessibleName(label->text());
  auto* cancel = new QPushButton(tr("Zrušit"));
  cancel->setObjectName(QStringLiteral("btCancelRates"));
  cancel->setToolTip(tr("Zastaví stahování kurzů ČNB; katalog zůstane, jak je"));
  cancel->setAccessibleName(tr("Zrušit stahování kurzů ČNB"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &TRatesCommand::Cancel);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 4, 0);
  layout->addWidget(label);
  layout->addWidget(progress);
  layout->addWidget(cancel);
  line->hide();
  return line;
}

void TRatesCommand::Start() {
  FAction->setEnabled(false);
  FCancelled = false;
  FBusyLine->show();
  FUpdate.Start(RatesAddress());
}

void TRatesCommand::Cancel() {
  FCancelled = true;
  FUpdate.Cancel();
}

void TRatesCommand::Done(bool updated, const QString& message) {
  FAction->setEnabled(true);
  FBusyLine->hide();
  // The user stopped it: nothing to tell.
  if (FCancelled) return;
  if (updated)
    UserDialogs().Inform(FOwner, message);
  else
    UserDialogs().Warn(FOwner, message);
}
