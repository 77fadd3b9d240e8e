// A conversion written as people write it: "5 km na metry", "100 °F to °C", "3 hodiny minut",
// "kolik minut má den". One reading for every front end, so that the window's search field and the
// command line understand the same sentence alike.
#pragma once

#include "catalogue/UnitPairs.h"
#include "catalogue/UnitSearch.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// How the words after the value name the units: FROM and TO, the category if words before them name it,
// and the pair of units they stand for.
struct TReading {
  QString From;
  QString To;
  int Category = -1;
  TUnitChoice Choice;
};

// The split of the words into FROM and TO whose pair of units ranks best, the first of equal ones
// ("stupeň fahr" "K" as well as "stupeň" "fahr" "K"). A linking word between them ("na", "v", "ve", "do",
// "in", "to", "as") may part them and belongs to neither. Words before them may name the category when
// the units alone find no pair ("Teplota" "°C" "°F").
std::optional<TReading> ReadUnitWords(const TUnitIndex& index, const QStringList& words);

// A whole sentence: its value and the reading of its units.
struct TSentence {
  QString Input;
  TReading Reading;
};

// True when the text gives a number, written with either decimal separator (the conversion reads the
// user's own).
bool GivesNumber(const QString& input);

// "1 000 km m": the groups of three digits that follow the value's first word belong to the value, as long
// as `keep` words remain for the units. The value with its groups, and the words that remain.
std::pair<QString, QStringList> WithDigitGroups(const QString& value, const QStringList& words,
                                                qsizetype keep);

// A question whose value is not its first word: "kolik TO má [VALUE] FROM", "how many TO [are] in
// [a|an|one|VALUE] FROM"; the words of TO, and of FROM with its value.
struct TUnitQuestion {
  QStringList To;
  QStringList From;
};
std::optional<TUnitQuestion> Question(const QStringList& words);
bool IsQuestion(const QStringList& words);

// "VALUE FROM [linking word] TO", or a question (the value 1 when none is written). The
// value is the first word when it gives a number, with the digit groups that follow it ("1 000"); none
// when the text is no such sentence.
std::optional<TSentence> ReadSentence(const TUnitIndex& index, const QString& text);
