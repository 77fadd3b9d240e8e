// Base forms from the installed spelling dictionaries (hunspell's Czech and English): "kilometrů" gives
// "kilometr", "days" gives "day". A dictionary that is not installed, or a build without hunspell, only
// gives fewer forms.
#pragma once

#include <QString>
#include <QStringList>

// The dictionaries' base forms of one word, as they write them; none when no dictionary knows the word.
// The dictionaries are read on first use, from VELMORA_DICTIONARIES when it is set, else from the
// "dictionaries" folder beside the program and, on Linux, the system's hunspell folder.
QStringList DictionaryStems(const QString& word);

// True when at least one dictionary was found.
bool HaveDictionaries();
