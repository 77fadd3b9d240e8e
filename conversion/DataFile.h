// The data file (*.dat): one section per category, one "name=definition" line per unit.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include "conversion/Catalogue.h"

// Read as windows-1250, or as UTF-8 when the bytes begin with its byte-order mark.
TGroups ParseDataFile(QByteArrayView bytes);
// Lines end with CR LF and every section with an empty line; categories without units are left out.
// Written in windows-1250 when every character fits, otherwise in UTF-8 with a byte-order mark.
QByteArray FormatDataFile(const TGroups& groups);

// A missing file is an empty catalogue; one that cannot be read raises EFileError. The result is
// built apart and given back only once the whole file has been read.
TGroups ReadDataFile(const QString& path);
// Replaces the file atomically: on EFileError the old file is left whole. The old file is not read
// first: its content would be thrown away, and an old file that cannot be read must not stop the save.
void WriteDataFile(const QString& path, const TGroups& groups);

// Characters with codes 0 to 32 removed from both ends, as reading does to lines, names and definitions.
QStringView TrimmedForFile(QStringView text);
