// The base forms of a word as people inflect it ("minut" is "minuta", "dní" is "den", "feet" is "foot"),
// so that a name typed in any of its forms finds the unit named in its base form.
#pragma once

#include <QStringList>
#include <QStringView>

// The search keys of the word's base forms: our own table of the forms the dictionaries do not resolve,
// then the installed dictionaries' (DictionaryStems). The word's own key is among them only when a
// dictionary names the word as its own base form; none when the word is unknown.
QStringList WordStems(QStringView word);
