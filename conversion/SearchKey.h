// Finding units by what people type: letter case and diacritics do not count ("stupen" finds "stupeň").
#pragma once

#include <QString>
#include <QStringView>

// The text folded for comparison: case-folded, accents and other combining marks dropped.
QString SearchKey(QStringView text);
// True when the typed text, folded, is part of the folded name (which holds the symbol in its parentheses).
bool MatchesSearch(QStringView name, QStringView typed);
