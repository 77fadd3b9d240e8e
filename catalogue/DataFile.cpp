#include "catalogue/DataFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

#include "catalogue/AtomicWrite.h"
#include "catalogue/CodePage.h"
#include "catalogue/FileError.h"
#include "catalogue/FoldedName.h"
#include "catalogue/StringBlock.h"

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// A data file's text as the reader walks it: its bytes, split into lines and trimmed as they are, for every
// character that ends, trims or splits a line is one byte below 128 in both encodings a file may have.
// Only what the catalogue keeps is decoded, straight into the strings it keeps: a large file needs no
// decoded copy of itself.
class TFileText {
 public:
  TFileText(QByteArrayView bytes, bool utf8) : FBytes(bytes), FUtf8(utf8) {
    if (!utf8) return;
    FBytes = FBytes.sliced(Utf8Bom.size());
    // Decoding the whole text would drop a second mark as well, though no later one.
    if (FBytes.startsWith(Utf8Bom)) FBytes = FBytes.sliced(Utf8Bom.size());
  }

  QByteArrayView Bytes() const { return FBytes; }
  QString Decoded(QByteArrayView part) { return FUtf8 ? QString(FDecoder.decode(part)) : FromCodePage(part); }
  // The room a part takes decoded in a block of strings, its terminating zero included.
  qsizetype Room(QByteArrayView part) const {
    return (FUtf8 ? FDecoder.requiredSpace(part.size()) : part.size()) + 1;
  }
  QString Decoded(QByteArrayView part, TStringBlock& block) {
    QChar* const start = block.Next();
    const QChar* const end = FUtf8 ? FDecoder.appendToBuffer(start, part) : FromCodePage(part, start);
    return block.Take(end - start);
  }

 private:
  QByteArrayView FBytes;
  bool FUtf8;
  // Each part on its own, a mark at its start kept as the character it is within the text.
  QStringDecoder FDecoder{QStringDecoder::Utf8,
                          QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom};
};

// One line of a section. A line without "=" has no name and finds no definition of its own.
struct TUnitLine {
  QByteArrayView Name;
  QByteArrayView Value;
  bool HasEquals = false;
};

struct TSection {
  QString Name;
  QList<TDataRec> Units;
  QList<bool> HasEquals;  // per unit
  QStringList Notes;
  QList<TUnitLine> Lines;  // as read, until the units are decoded from them
};

QByteArrayView Trimmed(QByteArrayView bytes) {
  while (!bytes.isEmpty() && static_cast<uchar>(bytes.front()) <= 32) bytes = bytes.sliced(1);
  while (!bytes.isEmpty() && static_cast<uchar>(bytes.back()) <= 32) bytes.chop(1);
  return bytes;
}

TUnitLine SplitUnitLine(QByteArrayView line) {
  const qsizetype equals = line.indexOf('=');
  if (equals < 0) return {};
  return {Trimmed(line.first(equals)), Trimmed(line.sliced(equals + 1)), true};
}

bool IsComment(QByteArrayView line) {
  return line.front() == ';';
}

// Every line that is not empty, trimmed, comments included.
template <typename Visit>
void ForEachFilledLine(QByteArrayView text, Visit visit) {
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const QByteArrayView line = Trimmed(text.sliced(start, end - start));
    start = end + 1;
    if (!line.isEmpty()) visit(line);
  }
}

// Every line that counts, trimmed: not empty and not a comment.
template <typename Visit>
void ForEachLine(QByteArrayView text, Visit visit) {
  ForEachFilledLine(text, [&visit](QByteArrayView line) {
    if (!IsComment(line)) visit(line);
  });
}

bool HoldsLines(QByteArrayView text) {
  bool holds = false;
  ForEachLine(text, [&holds](QByteArrayView) { holds = true; });
  return holds;
}

bool IsHeader(QByteArrayView line) {
  return line.front() == '[' && line.back() == ']';
}

QByteArrayView HeaderName(QByteArrayView header) {
  return Trimmed(header.sliced(1, header.size() - 2));
}

// False when every unit has a name of its own to name lookup, true when two may share one. The names'
// hashes are sorted, which takes a fraction of the time and memory a set of 100,000 names would; two
// names of one hash count as one name, and the look-up that follows tells them apart.
bool MayRepeatAName(const QList<TDataRec>& units) {
  QList<size_t> hashes;
  hashes.reserve(units.size());
  for (const TDataRec& unit : units) hashes.append(qHash(TFoldedName{unit.Name}, 0));
  std::sort(hashes.begin(), hashes.end());
  return std::adjacent_find(hashes.cbegin(), hashes.cend()) != hashes.cend();
}

// Each unit gets the definition of the last line of its name, or "0" when none has one. Usually every line
// has a name of its own and a definition and keeps its own: the table of definitions is made only when a
// name may repeat or a line lacks "=".
void SettleDefinitions(TSection& section) {
  if (!section.HasEquals.contains(false) && !MayRepeatAName(section.Units)) return;
  QHash<TFoldedName, QString> definitions;
  definitions.reserve(section.Units.size());
  for (qsizetype i = 0; i < section.Units.size(); ++i)
    if (section.HasEquals[i]) definitions.insert({section.Units[i].Name}, section.Units[i].Value);
  for (TDataRec& unit : section.Units) unit.Value = definitions.value({unit.Name}, QStringLiteral("0"));
}

// The number of unit lines of each section, so that the catalogue's lists are made at their size at once:
// grown, they would keep room they never use, or be copied to give it back.
QList<qsizetype> UnitLineCounts(QByteArrayView text) {
  QList<qsizetype> counts;
  ForEachLine(text, [&counts](QByteArrayView line) {
    if (IsHeader(line))
      counts.append(0);
    else if (!counts.isEmpty())
      ++counts.back();
  });
  return counts;
}

// The units of a section from its lines, their names and definitions decoded into one block.
void DecodeUnits(TFileText& text, TSection& section) {
  qsizetype room = 0;
  for (const TUnitLine& line : section.Lines)
    room += text.Room(line.Name) + (line.HasEquals ? text.Room(line.Value) : 0);
  TStringBlock block(room);
  section.Units.reserve(section.Lines.size());
  section.HasEquals.reserve(section.Lines.size());
  for (const TUnitLine& line : section.Lines) {
    QString name = text.Decoded(line.Name, block);
    section.Units.append({std::move(name), line.HasEquals ? text.Decoded(line.Value, block) : QString()});
    section.HasEquals.append(line.HasEquals);
  }
  section.Lines = {};
}

// Sections in file order, their units read as their lines stand; lines before the first header are dropped.
// The comments that open a section are its notes; every other comment is left behind, as it always was.
QList<TSection> ReadSections(TFileText& text) {
  const QList<qsizetype> counts = UnitLineCounts(text.Bytes());
  QList<TSection> sections;
  sections.reserve(counts.size());
  ForEachFilledLine(text.Bytes(), [&sections, &text, &counts](QByteArrayView line) {
    if (IsComment(line)) {
      if (!sections.isEmpty() && sections.back().Lines.isEmpty())
        sections.back().Notes.append(text.Decoded(line.sliced(1)));
    } else if (IsHeader(line)) {
      sections.append({text.Decoded(HeaderName(line)), {}, {}, {}, {}});
      sections.back().Lines.reserve(counts[sections.size() - 1]);
    } else if (!sections.isEmpty()) {
      sections.back().Lines.append(SplitUnitLine(line));
    }
  });
  for (TSection& section : sections) {
    DecodeUnits(text, section);
    SettleDefinitions(section);
  }
  return sections;
}

// A file's text as it is, however odd: cut at a NUL byte, and what is not UTF-8 after its mark replaced.
TFileText LenientText(QByteArrayView bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes = bytes.first(zero);
  return TFileText(bytes, bytes.startsWith(Utf8Bom));
}

TGroups GroupsOf(TFileText& text) {
  const QList<TSection> sections = ReadSections(text);

  // A repeated section name hands the last section of that name to every category of the name.
  QHash<QString, qsizetype> lastSection;
  lastSection.reserve(sections.size());
  for (qsizetype i = 0; i < sections.size(); ++i) lastSection.insert(NameKey(sections[i].Name), i);

  TGroups groups;
  groups.reserve(sections.size());
  for (const TSection& section : sections) {
    const TSection& last = sections[lastSection.value(NameKey(section.Name))];
    groups.append({section.Name, last.Units, last.Notes});
  }
  return groups;
}

// The number of the line that holds the byte at `offset`; CR, LF and CR LF each end a line.
qsizetype LineAt(QByteArrayView bytes, qsizetype offset) {
  qsizetype line = 1;
  for (qsizetype i = 0; i < offset; ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
  }
  return line;
}

bool IsValidUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  // The decoder works only when its result is taken.
  const QString decoded = decoder.decode(bytes);
  return !decoder.hasError();
}

// The first line whose bytes are not UTF-8. Lines can be decoded apart: CR and LF never occur inside
// the bytes of another character.
qsizetype FirstLineNotUtf8(QByteArrayView bytes) {
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (!IsValidUtf8(bytes.sliced(start, end - start))) return LineAt(bytes, start);
    start = end + 1;
  }
  return LineAt(bytes, bytes.size());
}

// The text of a file's bytes, refused where decoding would drop or replace what the file holds: the
// next save would lose it for good.
TFileText StrictText(const QString& path, QByteArrayView bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
    throw EFileError::NulCharacter(path, LineAt(bytes, zero));
  const bool utf8 = bytes.startsWith(Utf8Bom);
  if (utf8 && !IsValidUtf8(bytes.sliced(Utf8Bom.size())))
    throw EFileError::NotUtf8(path, FirstLineNotUtf8(bytes));
  return TFileText(bytes, utf8);
}

// The whole file, or nothing when it does not exist. Only a regular file is opened: a FIFO would wait
// for a writer, a device would never end.
std::optional<QByteArray> ReadWholeFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) {
    // A dangling link is a file yet to be written; a loop can never be one.
    if (info.isSymLink() && !LinkTarget(path)) throw EFileError::LinkLoop(path, TFileUse::Open);
    return std::nullopt;
  }
  // A folder is left to open, which says what it is.
  if (!info.isFile() && !info.isDir()) throw EFileError::NotRegularFile(path, TFileUse::Open);
  if (info.size() > MaxDataFileSize) throw EFileError::TooLarge(path, info.size(), MaxDataFileSize);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EFileError::CannotOpen(path, file.errorString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw EFileError::CannotOpen(path, file.errorString());
  // It may have grown since its size was asked.
  if (bytes.size() > MaxDataFileSize) throw EFileError::TooLarge(path, bytes.size(), MaxDataFileSize);
  return bytes;
}

TDiskContent ContentOf(QByteArrayView bytes) {
  // Not kept anywhere but in memory, so any sound digest serves; BLAKE2b takes half the time of SHA-256.
  return {true, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256)};
}

}  // namespace

TGroups ParseDataFile(QByteArrayView bytes) {
  TFileText text = LenientText(bytes);
  return GroupsOf(text);
}

QList<TRepeatedSection> RepeatedSections(QByteArrayView bytes) {
  QList<TRepeatedSection> counted;
  QHash<QString, qsizetype> slot;
  TFileText text = LenientText(bytes);
  ForEachLine(text.Bytes(), [&](QByteArrayView line) {
    if (!IsHeader(line)) return;
    const QString name = text.Decoded(HeaderName(line));
    const QString key = NameKey(name);
    auto found = slot.constFind(key);
    if (found == slot.cend()) {
      found = slot.insert(key, counted.size());
      counted.append({name, 0});
    }
    ++counted[*found].Count;
  });
  counted.removeIf([](const TRepeatedSection& section) { return section.Count < 2; });
  return counted;
}

QByteArray FormatDataFile(const TGroups& groups) {
  const QString lineEnd = QStringLiteral("\r\n");
  QString text;
  for (const TGroupRec& group : groups) {
    if (group.Units.isEmpty()) continue;
    text += u'[';
    text += group.Name;
    text += u']';
    text += lineEnd;
    for (const QString& note : group.Notes) {
      text += u';';
      text += note;
      text += lineEnd;
    }
    for (const TDataRec& unit : group.Units) {
      text += unit.Name;
      text += u'=';
      text += unit.Value;
      text += lineEnd;
    }
    text += lineEnd;
  }
  if (auto bytes = ToCodePageExactly(text)) return *std::move(bytes);
  return Utf8Bom.toByteArray() + text.toUtf8();
}

TGroups ReadDataFile(const QString& path, TDiskContent* content) {
  const std::optional<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) {
    if (content) *content = {};
    return {};
  }
  TFileText text = StrictText(path, *bytes);
  TGroups groups = GroupsOf(text);
  // Lines but no header: whatever the file is, it is no catalogue, and saving would put one in its place.
  if (groups.isEmpty() && HoldsLines(text.Bytes())) throw EFileError::NoCategory(path);
  if (content) *content = ContentOf(*bytes);
  return groups;
}

void WriteDataFile(const QString& path, const TGroups& groups, TDiskContent* written) {
  const QByteArray bytes = FormatDataFile(groups);
  WriteFileAtomically(path, bytes);
  if (written) *written = ContentOf(bytes);
}

bool DiffersOnDisk(const QString& path, const TDiskContent& content) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  if (!content.Exists || !info.isFile() || info.size() != content.Size) return true;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return true;
  const QByteArray bytes = file.readAll();
  return file.error() != QFileDevice::NoError || ContentOf(bytes).Digest != content.Digest;
}
