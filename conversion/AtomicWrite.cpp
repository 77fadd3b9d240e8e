#include "conversion/AtomicWrite.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "conversion/FileError.h"

void WriteFileAtomically(const QString& path, QByteArrayView bytes) {
  QSaveFile file(path);
  // Unbuffered: QSaveFile::commit ignores a failing flush, and a short write (a full disk, a file size
  // limit) leaves no error of the device behind; only the count and errno tell.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EFileError::CannotCreate(path, file.errorString());
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
    const int writeError = errno;
    throw EFileError::CannotCreate(path, file.error() != QFileDevice::NoError
                                             ? file.errorString()
                                             : QString::fromLocal8Bit(std::strerror(writeError)));
  }
  if (!file.commit()) throw EFileError::CannotCreate(path, file.errorString());
}
