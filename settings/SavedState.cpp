#include "settings/SavedState.h"

#include "VelmoraVersion.h"
#include "settings/KRRegistry.h"

namespace {

// The store's typed reads and writes, chosen by the type of the field.
qint32 ReadValueDef(const TKRRegistry& registry, const QString& name, qint32 defaultValue) {
  return registry.ReadIntegerDef(name, defaultValue);
}
QString ReadValueDef(const TKRRegistry& registry, const QString& name, const QString& defaultValue) {
  return registry.ReadStringDef(name, defaultValue);
}
void WriteValue(TKRRegistry& registry, const QString& name, qint32 value) {
  registry.WriteInteger(name, value);
}
void WriteValue(TKRRegistry& registry, const QString& name, const QString& value) {
  registry.WriteString(name, value);
}

}  // namespace

QString SavedStateKey() {
  return SavedStateKey(VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR);
}

QString SavedStateKey(int major, int minor) {
  return QStringLiteral("Software/Korvel/Velmora/%1.%2/State").arg(major).arg(minor);
}

TParams ReadSavedState(const QString& defaultDataFile) {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  TParams state;
  state.NameFile = defaultDataFile;
  // One value of the wrong type, or beyond 32 bits, keeps its default and no further: the rest of the
  // state still counts, and the data file still opens.
  for (const TSavedValue& value : SavedValues) {
    const QString name = QLatin1String(value.Name);
    std::visit(
        [&](auto field) {
          try {
            state.*field = ReadValueDef(registry, name, state.*field);
          } catch (const ERegistryException&) {
          }
        },
        value.Field);
  }
  return state;
}

void WriteSavedState(const TParams& state) {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  for (const TSavedValue& value : SavedValues)
    std::visit([&](auto field) { WriteValue(registry, QLatin1String(value.Name), state.*field); },
               value.Field);
}

QString RatesAddress() {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  try {
    const QString address = registry.ReadStringDef(QStringLiteral("RatesAddress"), QString());
    if (!address.trimmed().isEmpty()) return address.trimmed();
  } catch (const ERegistryException&) {
  }
  return QString::fromLatin1(CnbRatesAddress);
}

TLanguage SavedLanguage() {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  try {
    return LanguageFromCode(registry.ReadStringDef(QStringLiteral("Language"), QString()));
  } catch (const ERegistryException&) {
    return TLanguage::System;
  }
}

void SaveLanguage(TLanguage language) {
  TKRRegistry registry;
  registry.OpenKey(SavedStateKey());
  registry.WriteString(QStringLiteral("Language"), LanguageCode(language));
}
