// The unit a word means to the people of a locale where the catalogue holds several that answer to it
// alike: "lžíce" is the metric tablespoon to a Czech cook, "pint" the imperial pint in Britain.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QStringView>

// The names (in the Czech and the English catalogue) of the unit the typed name means in the locale;
// none when the locale prefers none.
QStringList PreferredUnitNames(QStringView typed, const QLocale& locale);
