// The data file (*.dat): one section per category, one "name=definition" line per unit.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include "catalogue/Catalogue.h"

// Reading needs about ten times a file's size in memory, so larger files are refused rather than let
// them exhaust it. 100,000 units with long Czech names and formulas take under 9 MiB.
constexpr qint64 MaxDataFileSize = 32 * 1024 * 1024;

// What a data file held when it was read or written: its size and a digest of its bytes, kept instead of
// a copy so that a later look can tell whether someone else has written the file since.
struct TDiskContent {
  bool Exists = false;
  qint64 Size = 0;
  QByteArray Digest;
};

// Read as windows-1250, or as UTF-8 when the bytes begin with its byte-order mark.
TGroups ParseDataFile(QByteArrayView bytes);
// A section header that occurs more than once (letter case aside): the name as first written and how often.
struct TRepeatedSection {
  QString Name;
  qsizetype Count = 0;

  bool operator==(const TRepeatedSection&) const = default;
};
// Reading merges repeated sections into categories that all hold the last one's units, so only the
// file's own bytes still tell how often a section was written; in the order of first appearance.
QList<TRepeatedSection> RepeatedSections(QByteArrayView bytes);
// Lines end with CR LF and every section with an empty line; categories without units are left out. A
// category's notes are comment lines right below its header, where reading finds them again.
// Written in windows-1250 when every character fits, otherwise in UTF-8 with a byte-order mark.
QByteArray FormatDataFile(const TGroups& groups);

// A missing file, and one of nothing but blanks and comments, is an empty catalogue. EFileError for a file
// that cannot be read, is not a regular file (a FIFO would wait for a writer, a device never ends), is
// larger than MaxDataFileSize, holds a NUL byte or, marked as UTF-8, bytes that are not, or holds lines but
// no category: each would open as a catalogue that the next save writes over what the file really held.
// The result is built apart and given back only once the whole file has been read.
TGroups ReadDataFile(const QString& path, TDiskContent* content = nullptr);
// Replaces the file atomically: on EFileError the old file is left whole. The old file is not read
// first: its content would be thrown away, and an old file that cannot be read must not stop the save.
void WriteDataFile(const QString& path, const TGroups& groups, TDiskContent* written = nullptr);
// True when the file now holds other bytes than `content`, or exists when it did not. A file deleted
// since is unchanged: nothing of anyone's would be lost, saving only creates it again. The file is read
// only when its size has stayed the same.
bool DiffersOnDisk(const QString& path, const TDiskContent& content);
