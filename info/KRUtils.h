// The program's own version information.
#pragma once

#include <QString>

// One entry of the version information's Czech string table; keys ignore letter case.
// The empty text when the entry, or the whole version information, is missing.
QString ReadVersionString(const QString& key);
