#include "conversion/WordStems.h"

#include "conversion/DictionaryStems.h"
#include "conversion/UnitSearch.h"

#include <QHash>
#include <QString>

namespace {

struct TInflection {
  const char16_t* Base;
  const char16_t* Forms;  // separated by blanks
};

// The forms of the units' names that the dictionaries give as words of their own ("dne", "let") or do not
// know ("mil" of "míle"), and the English plurals that are not made by an ending ("feet").
const TInflection OwnInflections[] = {
    {u"den", u"dne dni dny dní dnů dnech dnům dnem dnu"},
    {u"týden", u"týdne týdny týdnů týdnech týdnům týdnem týdnu"},
    {u"rok", u"roky roků let letech letům roce"},
    {u"míle", u"mil"},
    {u"lžíce", u"lžic lžíci lžicí"},
    {u"lžička", u"lžiček"},
    {u"síla", u"sil"},
    {u"foot", u"feet"},
};

// Keyed by the forms' search keys, so that "dni" typed without its accent is "den" too.
const QMultiHash<QString, QString>& OwnTable() {
  static const QMultiHash<QString, QString> table = [] {
    QMultiHash<QString, QString> forms;
    for (const TInflection& inflection : OwnInflections)
      for (const QStringView form : QStringView(inflection.Forms).split(u' '))
        forms.insert(SearchKey(form), SearchKey(inflection.Base));
    return forms;
  }();
  return table;
}

}  // namespace

QStringList WordStems(QStringView word) {
  QStringList stems = OwnTable().values(SearchKey(word));
  for (const QString& stem : DictionaryStems(word.toString()))
    if (QString key = SearchKey(stem); !key.isEmpty() && !stems.contains(key)) stems << std::move(key);
  return stems;
}
