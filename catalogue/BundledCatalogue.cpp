/*
 * English texts get the English catalogue; every other language gets the Czech one.
 */
#include "catalogue/BundledCatalogue.h"

QString BundledCatalogue(QLocale::Language language) {
  return language == QLocale::English ? QStringLiteral(":/data/Velmora_en.dat")
                                      : QStringLiteral(":/data/Velmora.dat");
}
