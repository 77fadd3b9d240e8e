// "Změny ▸ Aktualizovat kurzy ČNB": the one way the window ever goes to the network, and only when the
// user chooses it. The download runs while the window stays usable; the command waits disabled meanwhile,
// and a busy line with a Cancel button shows that it runs.
#pragma once

#include <QObject>

#include "document/CatalogueDocument.h"
#include "rates/RatesUpdate.h"

class QAction;
class QWidget;

class TRatesCommand : public QObject {
  Q_OBJECT

 public:
  TRatesCommand(QWidget* owner, TCatalogueDocument& document);

  // "actUpdateRates", for the menu.
  QAction* Action() const { return FAction; }
  // "pnRatesBusy": shown while the download runs, hidden otherwise.
  QWidget* BusyLine() const { return FBusyLine; }
  // The category editor works on a copy of a category: rates that arrive meanwhile wait until it is done.
  void Hold() { FUpdate.Hold(); }
  void Release() { FUpdate.Release(); }

 private:
  QWidget* CreateBusyLine();
  void Start();
  void Cancel();
  void Done(bool updated, const QString& message);

  QWidget* FOwner;
  QAction* FAction;
  TRatesUpdate FUpdate;
  QWidget* FBusyLine;
  bool FCancelled = false;
};
