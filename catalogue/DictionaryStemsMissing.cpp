// A build without hunspell: inflected words are read through our own table alone.
#include "catalogue/DictionaryStems.h"

QStringList DictionaryStems(const QString&) {
  return {};
}

bool HaveDictionaries() {
  return false;
}
