// The bundled catalogue's names in the other language: the Czech and the English catalogue hold the same
// units line for line, so "week" finds "týden" in a Czech catalogue and "týden" finds "week" in an
// English one.
#pragma once

#include <QHash>
#include <QString>

// The other language's names of the units of one category, by the unit's name in either language; empty
// for a category the bundled catalogues do not hold.
const QHash<QString, QString>& OtherLanguageNames(const QString& category);
