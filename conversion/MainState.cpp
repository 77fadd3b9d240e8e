// The saved state: eight values of one key of the current user's store.
#include "Main.h"

#include "DefaultDataFile.h"
#include "KRRegistry.h"
#include "KRUtils.h"

namespace {

// A release whose version begins differently keeps its state apart.
QString StateKey() {
  return QStringLiteral("Software/Korvel/Velmora/%1/State")
      .arg(ReadVersionString(QStringLiteral("FileVersion")).left(3));
}

}  // namespace

void TFMain::LoadState(TParams& params) const {
  const QString defaultFile = DefaultDataFile();
  // The first start finds no data file yet; it gets the catalogue that comes with the program.
  InstallBundledCatalogue(defaultFile);

  TKRRegistry registry;
  registry.OpenKey(StateKey());
  params.NameFile = registry.ReadStringDef(QStringLiteral("NameFile"), defaultFile);
  params.Top = registry.ReadIntegerDef(QStringLiteral("Top"), 40);
  params.Left = registry.ReadIntegerDef(QStringLiteral("Left"), 40);
  params.TabIndex = registry.ReadIntegerDef(QStringLiteral("TabIndex"), 0);
  params.BoxIn = registry.ReadIntegerDef(QStringLiteral("BoxIn"), 0);
  params.BoxOut = registry.ReadIntegerDef(QStringLiteral("BoxOut"), 0);
  params.PrecIndex = registry.ReadIntegerDef(QStringLiteral("PrecIndex"), 0);
  params.ValueIn = registry.ReadStringDef(QStringLiteral("ValueIn"), QStringLiteral("1"));
}

void TFMain::SaveState(const TParams& params) const {
  TKRRegistry registry;
  registry.OpenKey(StateKey());
  registry.WriteString(QStringLiteral("NameFile"), params.NameFile);
  registry.WriteInteger(QStringLiteral("Top"), params.Top);
  registry.WriteInteger(QStringLiteral("Left"), params.Left);
  registry.WriteInteger(QStringLiteral("TabIndex"), params.TabIndex);
  registry.WriteInteger(QStringLiteral("BoxIn"), params.BoxIn);
  registry.WriteInteger(QStringLiteral("BoxOut"), params.BoxOut);
  registry.WriteInteger(QStringLiteral("PrecIndex"), params.PrecIndex);
  registry.WriteString(QStringLiteral("ValueIn"), params.ValueIn);
}
