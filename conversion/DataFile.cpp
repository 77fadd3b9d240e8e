#include "conversion/DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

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

// Sections in file order; lines before the first header are dropped.
QList<TSection> ReadSections(QStringView text) {
  QList<TSection> sections;
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    const QStringView line = TrimmedForFile(text.sliced(start, end - start));
    start = end + 1;
    if (line.isEmpty() || line.front() == u';') continue;
    if (line.front() == u'[' && line.back() == u']')
      sections.append({TrimmedForFile(line.sliced(1, line.size() - 2)), {}});
    else if (!sections.isEmpty())
      sections.back().Lines.append(SplitUnitLine(line));
  }
  return sections;
}

// Each line's name gets the definition of the last line of that name, or "0" when none has one.
QList<TDataRec> UnitsOf(const TSection& section) {
  const qsizetype count = section.Lines.size();
  QStringList keys;
  keys.reserve(count);
  QHash<QString, QStringView> definitions;
  definitions.reserve(count);
  for (const TUnitLine& line : section.Lines) {
    keys.append(NameKey(line.Name));
    if (line.HasEquals) definitions.insert(keys.back(), line.Value);
  }
  QList<TDataRec> units;
  units.reserve(count);
  for (qsizetype i = 0; i < count; ++i) {
    const auto found = definitions.constFind(keys[i]);
    units.append({section.Lines[i].Name.toString(),
                  found == definitions.cend() ? QStringLiteral("0") : found->toString()});
  }
  return units;
}

QString DecodeDataFile(QByteArrayView bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes = bytes.first(zero);
  if (bytes.startsWith(Utf8Bom)) return QString::fromUtf8(bytes.sliced(Utf8Bom.size()));
  return FromCodePage(bytes);
}

}  // namespace

QStringView TrimmedForFile(QStringView text) {
  while (!text.isEmpty() && IsTrimmedAway(text.front())) text = text.sliced(1);
  while (!text.isEmpty() && IsTrimmedAway(text.back())) text.chop(1);
  return text;
}

TGroups ParseDataFile(QByteArrayView bytes) {
  const QString text = DecodeDataFile(bytes);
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

TGroups ReadDataFile(const QString& path) {
  if (!QFileInfo::exists(path)) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EFileError::CannotOpen(path, file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw EFileError::CannotOpen(path, file.errorString());
  return ParseDataFile(bytes);
}

void WriteDataFile(const QString& path, const TGroups& groups) {
  WriteFileAtomically(path, FormatDataFile(groups));
}
