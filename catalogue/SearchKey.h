// The text as the unit search compares it, and the symbols a unit's name ends with: what both the search
// and its table of names read a name by.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// The text as searching compares it: decomposed, diacritics dropped, letter case folded ("Stupeň" and
// "STUPEN" give the same key).
QString SearchKey(QStringView text);

// True when the typed text, as a key, is part of the name's key (which holds the symbol in its
// parentheses).
bool MatchesSearch(QStringView name, QStringView typed);

// The symbol of a unit's name: the last comma-separated part inside the parentheses that end the name,
// trimmed ("míle (anglická, mi)" gives "mi"); empty when the name does not end in parentheses.
QString UnitSymbol(QStringView name);

// Every comma-separated part, trimmed, of the parentheses that end the name ("kilokalorie (kcal, IT)"
// gives "kcal" and "IT"); none when the name does not end in parentheses.
QStringList UnitSymbols(QStringView name);
// The same parts as views into the name, without a copy of each: for passes over every unit of a catalogue.
QVarLengthArray<QStringView, 4> UnitSymbolViews(QStringView name);
