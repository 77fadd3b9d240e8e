// Whole-file writes that either replace the file completely or leave the old one whole.
#pragma once

#include <QByteArrayView>
#include <QString>

// EFileError "Cannot create file" when the file cannot be written.
void WriteFileAtomically(const QString& path, QByteArrayView bytes);
