// The unit catalogue: categories of units, in the order of the tabs and of the list items.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

class TUnitDefinition;

struct TDataRec {
  QString Name;
  QString Value;  // a factor expression, or "to base|from base" formulas with X for the value
  // What conversions make of Value, kept with the unit so that they make it once (UnitDefinition.h).
  mutable std::shared_ptr<const TUnitDefinition> Definition = {};

  // The unit is its texts; what was made of them is no part of it.
  bool operator==(const TDataRec& other) const { return Name == other.Name && Value == other.Value; }
};

struct TGroupRec {
  QString Name;
  QList<TDataRec> Units;
  // The comment lines between the section's header and its first unit, without their ";": what the
  // category says of itself (the currencies say where and from which day their rates are).
  QStringList Notes = {};

  bool operator==(const TGroupRec&) const = default;
};

// Both are moved in memory as they stand, as their strings and lists are: a growing list of 100,000 units
// is reallocated, not copied unit by unit.
Q_DECLARE_TYPEINFO(TDataRec, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TGroupRec, Q_RELOCATABLE_TYPE);

using TGroups = QList<TGroupRec>;

// Characters with codes 0 to 32 removed from both ends, as reading the data file does to lines, names and
// definitions.
QStringView TrimmedForFile(QStringView text);

// Category and unit names are one and the same name when their keys are equal: letter case does not count.
QString NameKey(QStringView name);

// A name that cannot survive saving, in terms each front end words in its own language.
struct TNameFault {
  enum class TKind {
    CategoryLooseEnds,    // blank or control characters at an end of the name
    CategoryBreaksLines,  // a line end or a zero character in the name
    CategoryRepeated,     // First: the earlier category of the same key
    UnitHasEquals,
    UnitLikeComment,  // the line would start with ";"
    UnitLikeHeader,   // the line would start with "[" and end with "]"
    UnitLooseEnds,
    UnitBreaksLines,  // in the name or the definition
    UnitRepeated,     // First: the earlier unit of the same key in the category
  };
  TKind Kind;
  QString Category;
  QString Unit;  // empty for a fault of the category's name
  QString First;

  bool operator==(const TNameFault&) const = default;
};

QList<TNameFault> NameFaults(const TGroups& groups);
// How a sentence shows a name: as it is for a window; a terminal writes control characters out.
using TNameShown = QString (*)(QStringView name);
// What is wrong with a name, one translated sentence that quotes the names concerned.
QString NameFaultSentence(const TNameFault& fault, TNameShown shown = nullptr);
// Names that cannot survive saving, one translated sentence each (for the window's warning).
QStringList UnsavableNames(const TGroups& groups);
