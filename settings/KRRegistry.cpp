#include "settings/KRRegistry.h"

#include <limits>

namespace {

ERegistryException InvalidType(const QString& name) {
  return ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

}  // namespace

#ifdef _WIN32

#include <windows.h>

#include <string>

// The registry itself, through the Win32 API: integers as REG_DWORD, texts as REG_SZ.
class TKRRegistry::TStore {
 public:
  TStore() = default;
  ~TStore() { Close(); }
  TStore(const TStore&) = delete;
  TStore& operator=(const TStore&) = delete;

  static QString Location() { return QStringLiteral("HKEY_CURRENT_USER\\Software\\Korvel\\Velmora"); }

  bool Open(const QString& key, bool canCreate) {
    Close();
    const std::wstring path = QString(key).replace(u'/', u'\\').toStdWString();
    const LSTATUS status = canCreate ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                                       KEY_READ | KEY_WRITE, nullptr, &FKey, nullptr)
                                     : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &FKey);
    if (status != ERROR_SUCCESS) FKey = nullptr;
    return FKey != nullptr;
  }

  void Close() {
    if (FKey != nullptr) RegCloseKey(FKey);
    FKey = nullptr;
  }

  bool Exists(const QString& name) const { return Query(name, nullptr, nullptr); }

  qint32 ReadInteger(const QString& name) const {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    if (!Query(name, &type, nullptr) || type != REG_DWORD) throw InvalidType(name);
    if (RegQueryValueExW(FKey, Wide(name).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS)
      throw InvalidType(name);
    // A DWORD holds the 32 bits of a negative value too.
    return static_cast<qint32>(value);
  }

  // A REG_EXPAND_SZ text is read as it is stored, its %VARIABLES% left unexpanded.
  QString ReadString(const QString& name) const {
    DWORD type = 0;
    DWORD size = 0;
    if (!Query(name, &type, &size) || (type != REG_SZ && type != REG_EXPAND_SZ)) throw InvalidType(name);
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(FKey, Wide(name).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                         &read) != ERROR_SUCCESS)
      throw InvalidType(name);
    // The stored text may or may not carry its terminating zero; it ends at the first.
    text.resize(read / sizeof(wchar_t));
    return QString::fromStdWString(text.substr(0, text.find(L'\0')));
  }

  void WriteInteger(const QString& name, qint32 value) {
    const auto dword = static_cast<DWORD>(value);
    Set(name, REG_DWORD, reinterpret_cast<const BYTE*>(&dword), sizeof dword);
  }

  void WriteString(const QString& name, const QString& value) {
    const std::wstring text = value.toStdWString();
    Set(name, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }

 private:
  static std::wstring Wide(const QString& text) { return text.toStdWString(); }

  bool Query(const QString& name, DWORD* type, DWORD* size) const {
    return FKey != nullptr &&
           RegQueryValueExW(FKey, Wide(name).c_str(), nullptr, type, nullptr, size) == ERROR_SUCCESS;
  }

  // Nothing is written when the key did not open; a value that cannot be written in an open key is an error.
  void Set(const QString& name, DWORD type, const BYTE* data, DWORD size) {
    if (FKey == nullptr) return;
    if (RegSetValueExW(FKey, Wide(name).c_str(), 0, type, data, size) != ERROR_SUCCESS)
      throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
  }

  HKEY FKey = nullptr;
};

#else

#include <QSettings>

// The per-user settings file, with the registry's key paths as its groups.
class TKRRegistry::TStore {
 public:
  static QString Location() { return TStore().FSettings.fileName(); }

  bool Open(const QString& key, bool canCreate) {
    Close();
    FSettings.beginGroup(key);
    FOpen = canCreate || !FSettings.childKeys().isEmpty() || !FSettings.childGroups().isEmpty();
    return FOpen;
  }

  void Close() {
    while (!FSettings.group().isEmpty()) FSettings.endGroup();
    FSettings.sync();
    FOpen = false;
  }

  bool Exists(const QString& name) const { return FOpen && FSettings.contains(name); }

  qint32 ReadInteger(const QString& name) const {
    const QVariant value = FSettings.value(name);
    if (value.typeId() != QMetaType::Int && value.typeId() != QMetaType::UInt &&
        value.typeId() != QMetaType::QString)
      throw InvalidType(name);
    // A text is read whole and must fit in 32 bits: QVariant's toInt would quietly keep the low bits of a
    // larger number.
    bool ok = false;
    if (value.typeId() == QMetaType::UInt) return static_cast<qint32>(value.toUInt());
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
      throw InvalidType(name);
    return static_cast<qint32>(number);
  }

  QString ReadString(const QString& name) const {
    const QVariant value = FSettings.value(name);
    if (value.typeId() != QMetaType::QString) throw InvalidType(name);
    return value.toString();
  }

  void WriteInteger(const QString& name, qint32 value) {
    if (FOpen) FSettings.setValue(name, value);
  }

  void WriteString(const QString& name, const QString& value) {
    if (FOpen) FSettings.setValue(name, value);
  }

 private:
  QSettings FSettings{QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Korvel"),
                      QStringLiteral("Velmora")};
  bool FOpen = false;
};

#endif

ERegistryException::ERegistryException(const QString& message) : std::runtime_error(message.toStdString()) {}

TKRRegistry::TKRRegistry() : FStore(std::make_unique<TStore>()) {}

TKRRegistry::~TKRRegistry() = default;

QString TKRRegistry::Location() {
  return TStore::Location();
}

bool TKRRegistry::OpenKey(const QString& key, bool canCreate) {
  return FStore->Open(key, canCreate);
}

void TKRRegistry::CloseKey() {
  FStore->Close();
}

bool TKRRegistry::ValueExists(const QString& name) const {
  return FStore->Exists(name);
}

qint32 TKRRegistry::ReadInteger(const QString& name) const {
  return FStore->ReadInteger(name);
}

QString TKRRegistry::ReadString(const QString& name) const {
  return FStore->ReadString(name);
}

void TKRRegistry::WriteInteger(const QString& name, qint32 value) {
  FStore->WriteInteger(name, value);
}

void TKRRegistry::WriteString(const QString& name, const QString& value) {
  FStore->WriteString(name, value);
}

qint32 TKRRegistry::ReadIntegerDef(const QString& name, qint32 defaultValue) const {
  return ValueExists(name) ? ReadInteger(name) : defaultValue;
}

QString TKRRegistry::ReadStringDef(const QString& name, const QString& defaultValue) const {
  return ValueExists(name) ? ReadString(name) : defaultValue;
}
