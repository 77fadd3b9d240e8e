#include "catalogue/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "catalogue/FileError.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinkDepth = 40;

QString SystemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX
// The replacement is a new file, created with the writer's owner and mode: it takes the old file's, so a
// read-only or private file stays so, also when root saves it. A writer who is not root may give the file
// only to themselves and to their own groups; otherwise it becomes theirs, as with any save by renaming.
void TakeOverOwnerAndMode(QSaveFile& file, const QString& path, const QString& target) {
  struct stat old {};
  if (::stat(QFile::encodeName(target).constData(), &old) != 0) return;
  const int handle = file.handle();
  if (::fchown(handle, old.st_uid, old.st_gid) != 0 &&
      ::fchown(handle, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither owner nor group may be given away: the writer's stay.
  }
  // After fchown, which clears the set-user-ID and set-group-ID bits.
  if (::fchmod(handle, old.st_mode & 07777) != 0) throw EFileError::CannotCreate(path, SystemReason(errno));
}
#endif

}  // namespace

std::optional<QString> LinkTarget(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
    if (!info.isSymLink()) return info.filePath();
    info.setFile(info.symLinkTarget());
  }
  return std::nullopt;
}

void WriteFileAtomically(const QString& path, QByteArrayView bytes) {
  // Followed here, not left to QSaveFile: on a loop it would replace the link itself by a plain file.
  const std::optional<QString> target = LinkTarget(path);
  if (!target) throw EFileError::LinkLoop(path, TFileUse::Save);
  // Renaming over a device or a FIFO would remove it instead of writing to it.
  const QFileInfo existing(*target);
  if (existing.exists() && !existing.isFile() && !existing.isDir())
    throw EFileError::NotRegularFile(path, TFileUse::Save);

  QSaveFile file(*target);
  // Unbuffered: QSaveFile::commit ignores a failing flush, and a short write (a full disk, a file size
  // limit) leaves no error of the device behind; only the count and errno tell.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EFileError::CannotCreate(path, file.errorString());
#ifdef Q_OS_UNIX
  TakeOverOwnerAndMode(file, path, *target);
#endif
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
    const int writeError = errno;
    throw EFileError::CannotCreate(
        path, file.error() != QFileDevice::NoError ? file.errorString() : SystemReason(writeError));
  }
  if (!file.commit()) throw EFileError::CannotCreate(path, file.errorString());
}
