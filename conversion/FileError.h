// Failures of reading and writing files, with the texts the user sees. what() is UTF-8.
#pragma once

#include <QDir>
#include <QString>
#include <stdexcept>

class EFileError : public std::runtime_error {
 public:
  explicit EFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

  static EFileError CannotOpen(const QString& fileName, const QString& reason) {
    return EFileError(Text("Cannot open file", fileName, reason));
  }
  static EFileError CannotCreate(const QString& fileName, const QString& reason) {
    return EFileError(Text("Cannot create file", fileName, reason));
  }
  static EFileError CannotCreateFolder(const QString& folder, const QString& reason) {
    return EFileError(Text("Cannot create folder", folder, reason));
  }

 private:
  static QString Text(const char* what, const QString& name, const QString& reason) {
    return QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), QDir::toNativeSeparators(name), reason);
  }
};
