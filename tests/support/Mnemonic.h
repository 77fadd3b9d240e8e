// The letter that Alt, or a key in an open menu, takes a control or an item with.
#pragma once

#include <QChar>
#include <QString>

// The letter behind a single "&", lower-cased; none when the text has no such letter ("&&" is a plain "&").
inline QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1].toLower();
    ++i;
  }
  return {};
}
