// The current user's store of named, typed values: the registry hive HKEY_CURRENT_USER on Windows,
// the per-user settings file elsewhere, with the same key paths and value names.
#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

// A value that exists with the wrong type, or a store that cannot be read.
class ERegistryException : public std::runtime_error {
 public:
  explicit ERegistryException(const QString& message);
};

class TKRRegistry {
 public:
  TKRRegistry();
  ~TKRRegistry();
  TKRRegistry(const TKRRegistry&) = delete;
  TKRRegistry& operator=(const TKRRegistry&) = delete;

  // Where the store lives, as a user would look for it: the settings file's path, or the registry hive.
  static QString Location();

  // Opens a key given as a path below the root ("Software/Korvel/..."), creating it when missing and
  // allowed to. False when it is not open: reads then give their defaults and writes do nothing.
  bool OpenKey(const QString& key, bool canCreate = true);
  void CloseKey();

  bool ValueExists(const QString& name) const;
  // Raise ERegistryException naming the value when it exists with another type.
  qint32 ReadInteger(const QString& name) const;
  QString ReadString(const QString& name) const;
  void WriteInteger(const QString& name, qint32 value);
  void WriteString(const QString& name, const QString& value);

  // The value when one of that name exists in the open key, else the default.
  qint32 ReadIntegerDef(const QString& name, qint32 defaultValue) const;
  QString ReadStringDef(const QString& name, const QString& defaultValue) const;

 private:
  class TStore;  // the registry's or the settings file's side
  std::unique_ptr<TStore> FStore;
};
