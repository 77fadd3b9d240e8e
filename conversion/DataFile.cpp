#include "conversion/DataFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <optional>

#include "conversion/AtomicWrite.h"
#include "conversion/CodePage.h"
#include "conversion/FileError.h"

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// One stored line of a section. A line without "=" has no name and finds no definition of its own.
struct TUnitLine {
  QStringView Name;
  QStringView Value;
  bool HasEquals = false;
};

struct TSection {
  QStringView Name;
  QList<TUnitLine> Lines;
};

bool IsTrimmedAway(QChar c) {
  return c.unicode() <= 32;
}

TUnitLine SplitUnitLine(QStringView line) {
  const qsizetype equals = line.indexOf(u'=');
  if (equals < 0) return {};
  return {TrimmedForFile(line.first(equals)), TrimmedForFile(line.sliced(equals + 1)), true};
}

// Every line that counts, trimmed: not empty and not a comment.
template <typename Visit>
void ForEachLine(QStringView text, Visit visit) {
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    const QStringView line = TrimmedForFile(text.sliced(start, end - start));
    start = end + 1;
    if (!line.isEmpty() && line.front() != u';') visit(line);
  }
}

bool HoldsLines(QStringView text) {
  bool holds = false;
  ForEachLine(text, [&holds](QStringView) { holds = true; });
  return holds;
}

bool IsHeader(QStringView line) {
  return line.front() == u'[' && line.back() == u']';
}

// Sections in file order; lines before the first header are dropped.
QList<TSection> ReadSections(QStringView text) {
  QList<TSection> sections;
  ForEachLine(text, [&sections](QStringView line) {
    if (IsHeader(line))
      sections.append({TrimmedForFile(line.sliced(1, line.size() - 2)), {}});
    else if (!sections.isEmpty())
      sections.back().Lines.append(SplitUnitLine(line));
  });
  return sections;
}

// A unit's name as name lookup compares it: equal, and hashed alike, exactly when the names' NameKeys are
// equal, without making a folded copy of each name. Folding goes code point by code point, one to one, so
// comparing without regard to case is comparing the folded names.
struct TFoldedName {
  QStringView Name;

  bool operator==(const TFoldedName& other) const {
    return Name.compare(other.Name, Qt::CaseInsensitive) == 0;
  }
};

size_t qHash(const TFoldedName& key, size_t seed) {
  QtPrivate::QHashCombine combine;
  const QStringView name = key.Name;
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t point = name[i].unicode();
    if (QChar::isHighSurrogate(point) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
      point = QChar::surrogateToUcs4(name[i], name[i + 1]);
      ++i;
    }
    seed = combine(seed, QChar::toCaseFolded(point));
  }
  return seed;
}

// True when a line has no "=" or repeats an earlier name, so that some line's definition is another's.
bool NeedsLookUp(const QList<TUnitLine>& lines) {
  QSet<TFoldedName> names;
  names.reserve(lines.size());
  for (const TUnitLine& line : lines) {
    const qsizetype known = names.size();
    if (line.HasEquals) names.insert({line.Name});
    if (names.size() == known) return true;
  }
  return false;
}

// Each line's name gets the definition of the last line of that name, or "0" when none has one.
QList<TDataRec> UnitsOf(const TSection& section) {
  QList<TDataRec> units;
  units.reserve(section.Lines.size());
  // Usually every line has a name of its own and a definition: then each keeps its own, and no table of
  // definitions is made.
  if (!NeedsLookUp(section.Lines)) {
    for (const TUnitLine& line : section.Lines) units.append({line.Name.toString(), line.Value.toString()});
    return units;
  }
  QHash<TFoldedName, QStringView> definitions;
  definitions.reserve(section.Lines.size());
  for (const TUnitLine& line : section.Lines)
    if (line.HasEquals) definitions.insert({line.Name}, line.Value);
  for (const TUnitLine& line : section.Lines) {
    const auto found = definitions.constFind({line.Name});
    units.append(
        {line.Name.toString(), found == definitions.cend() ? QStringLiteral("0") : found->toString()});
  }
  return units;
}

QString DecodeDataFile(QByteArrayView bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes = bytes.first(zero);
  if (bytes.startsWith(Utf8Bom)) return QString::fromUtf8(bytes.sliced(Utf8Bom.size()));
  return FromCodePage(bytes);
}

TGroups GroupsOf(QStringView text) {
  const QList<TSection> sections = ReadSections(text);

  // A repeated section name hands the last section of that name to every category of the name.
  QHash<QString, qsizetype> lastSection;
  lastSection.reserve(sections.size());
  for (qsizetype i = 0; i < sections.size(); ++i) lastSection.insert(NameKey(sections[i].Name), i);

  QHash<qsizetype, QList<TDataRec>> unitsBySection;
  TGroups groups;
  groups.reserve(sections.size());
  for (const TSection& section : sections) {
    const qsizetype source = lastSection.value(NameKey(section.Name));
    auto units = unitsBySection.constFind(source);
    if (units == unitsBySection.cend()) units = unitsBySection.insert(source, UnitsOf(sections[source]));
    groups.append({section.Name.toString(), *units});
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
QString DecodeStrictly(const QString& path, QByteArrayView bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
    throw EFileError::NulCharacter(path, LineAt(bytes, zero));
  if (!bytes.startsWith(Utf8Bom)) return FromCodePage(bytes);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes.sliced(Utf8Bom.size()));
  if (decoder.hasError()) throw EFileError::NotUtf8(path, FirstLineNotUtf8(bytes));
  return text;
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

QStringView TrimmedForFile(QStringView text) {
  while (!text.isEmpty() && IsTrimmedAway(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && IsTrimmedAway(text.back())) text.chop(1);
  return text;
}

TGroups ParseDataFile(QByteArrayView bytes) {
  return GroupsOf(DecodeDataFile(bytes));
}

QList<TRepeatedSection> RepeatedSections(QByteArrayView bytes) {
  QList<TRepeatedSection> counted;
  QHash<QString, qsizetype> slot;
  const QString text = DecodeDataFile(bytes);
  for (const TSection& section : ReadSections(text)) {
    const QString key = NameKey(section.Name);
    auto found = slot.constFind(key);
    if (found == slot.cend()) {
      found = slot.insert(key, counted.size());
      counted.append({section.Name.toString(), 0});
    }
    ++counted[*found].Count;
  }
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
  const QString text = DecodeStrictly(path, *bytes);
  TGroups groups = GroupsOf(text);
  // Lines but no header: whatever the file is, it is no catalogue, and saving would put one in its place.
  if (groups.isEmpty() && HoldsLines(text)) throw EFileError::NoCategory(path);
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
