// The per-user settings keep lists as lines of TAB-separated fields.
#pragma once

#include <QString>

// The text as one field of such a line: TABs and line ends, which would break the line, become blanks.
// No category or unit name of a data file holds them, as the file's own lines cannot either.
inline QString SavedField(QString text) {
  return text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}
