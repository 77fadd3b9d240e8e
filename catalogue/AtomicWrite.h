// Whole-file writes that either replace the file completely or leave the old one whole.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// EFileError "Cannot create file" when the file cannot be written. A symbolic link is written through
// to the file it names; one that leads in a loop, or a target that is not a regular file, is refused.
// The new file keeps the old one's permissions, and its owner and group where the writer may give them.
void WriteFileAtomically(const QString& path, QByteArrayView bytes);

// The path that `path` names once symbolic links are followed, whether that file exists or not; nothing
// when the links lead in a loop.
std::optional<QString> LinkTarget(const QString& path);
