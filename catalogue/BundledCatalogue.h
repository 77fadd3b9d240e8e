// The catalogues that come with the program, one per language of its texts.
#pragma once

#include <QLocale>
#include <QString>

// The catalogue bundled with the program for a language of its texts: the same units with English names
// for English, the Czech original for every other language. A resource path, readable as a file.
QString BundledCatalogue(QLocale::Language language);
