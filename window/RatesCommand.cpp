#include "window/RatesCommand.h"

#include <QAction>
#include <QWidget>

#include "conversion/CurrencyRates.h"
#include "ui/UserDialogs.h"

TRatesCommand::TRatesCommand(QWidget* owner, TCatalogueDocument& document)
    : QObject(owner),
      FOwner(owner),
      FAction(new QAction(tr("&Aktualizovat kurzy ČNB"), this)),
      FUpdate(document) {
  FAction->setObjectName(QStringLiteral("actUpdateRates"));
  FAction->setStatusTip(tr("Stáhne dnešní kurzy devizového trhu České národní banky do kategorie Měny"));
  connect(FAction, &QAction::triggered, this, &TRatesCommand::Start);
  connect(&FUpdate, &TRatesUpdate::Done, this, &TRatesCommand::Done);
}

void TRatesCommand::Start() {
  FAction->setEnabled(false);
  FUpdate.Start(RatesAddress());
}

void TRatesCommand::Done(bool updated, const QString& message) {
  FAction->setEnabled(true);
  if (updated)
    UserDialogs().Inform(FOwner, message);
  else
    UserDialogs().Warn(FOwner, message);
}
