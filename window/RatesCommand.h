// "Změny ▸ Aktualizovat kurzy ČNB": the one way the window ever goes to the network, and only when the
// user chooses it. The download runs while the window stays usable; the command waits disabled meanwhile.
#pragma once

#include <QObject>

#include "conversion/CatalogueDocument.h"
#include "rates/RatesUpdate.h"

class QAction;
class QWidget;

class TRatesCommand : public QObject {
  Q_OBJECT

 public:
  TRatesCommand(QWidget* owner, TCatalogueDocument& document);

  // "actUpdateRates", for the menu.
  QAction* Action() const { return FAction; }

 private:
  void Start();
  void Done(bool updated, const QString& message);

  QWidget* FOwner;
  QAction* FAction;
  TRatesUpdate FUpdate;
};
