#include "conversion/KRRegistry.h"

#include <QSettings>

#include <limits>

namespace {

std::unique_ptr<QSettings> OpenCurrentUserStore() {
#ifdef Q_OS_WIN
  return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvel"),
                                     QStringLiteral("Velmora"));
#endif
}

ERegistryException InvalidType(const QString& name) {
  return ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

}  // namespace

ERegistryException::ERegistryException(const QString& message) : std::runtime_error(message.toStdString()) {}

TKRRegistry::TKRRegistry() : FStore(OpenCurrentUserStore()) {}

TKRRegistry::~TKRRegistry() = default;

QString TKRRegistry::Location() {
  return OpenCurrentUserStore()->fileName();
}

void TKRRegistry::OpenKey(const QString& key) {
  CloseKey();
  FStore->beginGroup(key);
}

void TKRRegistry::CloseKey() {
  while (!FStore->group().isEmpty()) FStore->endGroup();
  FStore->sync();
}

bool TKRRegistry::ValueExists(const QString& name) const {
  return FStore->contains(name);
}

qint32 TKRRegistry::ReadInteger(const QString& name) const {
  const QVariant value = FStore->value(name);
  // The registry gives a DWORD as a number, the settings file gives its decimal text.
  if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::UInt &&
      value.typeId() != QMetaType::QString)
    throw InvalidType(name);
  // A DWORD holds the 32 bits of a negative value too. A text is read whole and must fit in 32 bits:
  // QVariant's toInt would quietly keep the low bits of a larger number.
  bool ok = false;
  if (value.typeId() == QMetaType::UInt) return static_cast<qint32>(value.toUInt());
  const qlonglong number = value.toLongLong(&ok);
  if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
    throw InvalidType(name);
  return static_cast<qint32>(number);
}

QString TKRRegistry::ReadString(const QString& name) const {
  const QVariant value = FStore->value(name);
  if (value.typeId() != QMetaType::QString) throw InvalidType(name);
  return value.toString();
}

void TKRRegistry::WriteInteger(const QString& name, qint32 value) {
  FStore->setValue(name, value);
}

void TKRRegistry::WriteString(const QString& name, const QString& value) {
  FStore->setValue(name, value);
}

qint32 TKRRegistry::ReadIntegerDef(const QString& name, qint32 defaultValue) const {
  return ValueExists(name) ? ReadInteger(name) : defaultValue;
}

QString TKRRegistry::ReadStringDef(const QString& name, const QString& defaultValue) const {
  return ValueExists(name) ? ReadString(name) : defaultValue;
}
