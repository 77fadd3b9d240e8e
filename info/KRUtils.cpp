#include "info/KRUtils.h"

#ifdef Q_OS_WIN

#include <windows.h>

#include <QCoreApplication>
#include <QDir>

#include <string>
#include <vector>

QString ReadVersionString(const QString& key) {
  const std::wstring file = QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdWString();
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  if (size == 0) return {};
  // A failed read leaves the buffer zeroed, and the look-up below then finds nothing.
  std::vector<char> buffer(size);
  GetFileVersionInfoW(file.c_str(), 0, size, buffer.data());
  const std::wstring path = (QStringLiteral("\\StringFileInfo\\040504E2\\") + key).toStdWString();
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(buffer.data(), path.c_str(), &value, &length) || value == nullptr) return {};
  return QString::fromWCharArray(static_cast<const wchar_t*>(value));
}

#else

namespace {

struct TVersionEntry {
  const char* Key;
  const char* Value;
};

// The same entries that the version resource carries on Windows.
constexpr TVersionEntry VersionTable[] = {
#define VELMORA_VERSION_STRING(key, value) {key, value},
#include "VersionStrings.def"
#undef VELMORA_VERSION_STRING
};

}  // namespace

QString ReadVersionString(const QString& key) {
  for (const TVersionEntry& entry : VersionTable)
    if (key.compare(QLatin1String(entry.Key), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(entry.Value);
  return {};
}

#endif
