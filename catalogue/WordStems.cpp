#include "catalogue/WordStems.h"

#include "catalogue/DictionaryStems.h"
#include "catalogue/SearchKey.h"

#include <QHash>
#include <QString>

namespace {

struct TInflection {
  const char16_t* Base;
  const char16_t* Forms;  // separated by blanks
};

// The forms of the units' names that the dictionaries give as words of their own ("dne", "let") or do not
// know ("mil" of "míle", "bary" of "bar"), the English plurals that are not made by an ending ("feet"),
// and the American spellings of the British names.
const TInflection OwnInflections[] = {
    {u"den", u"dne dni dny dní dnů dnech dnům dnem dnu"},
    {u"týden", u"týdne týdny týdnů týdnech týdnům týdnem týdnu"},
    {u"rok", u"roky roků let letech letům roce"},
    {u"míle", u"mil"},
    {u"lžíce", u"lžic lžíci lžicí"},
    {u"lžička", u"lžiček"},
    {u"síla", u"sil"},
    {u"otáčky", u"otáček otáčkách otáčkami otáčkám"},
    {u"watthodina", u"watthodiny watthodin watthodinách watthodinu watthodinou"},
    {u"bar", u"bary barů barech barům barem baru"},
    {u"foot", u"feet"},
    {u"litre", u"liter liters"},
    {u"metre", u"meter meters"},
};

// Keyed by the forms' search keys, so that "dni" typed without its accent is "den" too.
const QMultiHash<QString, QString>& OwnTable() {
  static const QMultiHash<QString, QString> table = [] {
    QMultiHash<QString, QString> forms;
    for (const TInflection& inflection : OwnInflections) {
      const QString base = SearchKey(inflection.Base);
      // The base form is a form of its own, which the dictionaries may not know ("watthodina").
      forms.insert(base, base);
      for (const QStringView form : QStringView(inflection.Forms).split(u' '))
        forms.insert(SearchKey(form), base);
    }
    return forms;
  }();
  return table;
}

// The prefixes of the units' names that the dictionaries do not know with the prefix: "hektometrů" is
// "hekto" and "metrů".
const char16_t* const Prefixes[] = {
    u"yotta", u"zetta", u"exa",   u"peta", u"tera",  u"giga", u"mega", u"kilo",  u"hekto",
    u"deka",  u"deci",  u"centi", u"mili", u"mikro", u"nano", u"piko", u"femto", u"atto",
    u"yobi",  u"zebi",  u"exbi",  u"pebi", u"tebi",  u"gibi", u"mebi", u"kibi",
};

QStringList DictionaryKeys(const QString& word) {
  QStringList keys;
  for (const QString& stem : DictionaryStems(word)) {
    const QString key = SearchKey(stem);
    if (key.isEmpty()) continue;
    // The dictionaries give an adjective in the masculine; the names also use the feminine and neuter
    // ("krychlových" of "stopa krychlová"). The English names are spelt as in Britain: the American
    // "liter" and "kilometer" are "litre" and "kilometre".
    QStringList forms{key};
    if (key.endsWith(u'y')) forms << key.chopped(1) + u'a' << key.chopped(1) + u'e';
    if (key.endsWith(QLatin1String("ter"))) forms << key.chopped(2) + QStringLiteral("re");
    for (const QString& form : forms)
      if (!keys.contains(form)) keys << form;
  }
  return keys;
}

}  // namespace

QStringList WordStems(QStringView word) {
  QStringList stems = OwnTable().values(SearchKey(word));
  QStringList known = DictionaryKeys(word.toString());
  if (known.isEmpty()) {
    for (const char16_t* prefix : Prefixes) {
      const QStringView start(prefix);
      if (word.size() <= start.size() + 2 || !word.startsWith(start, Qt::CaseInsensitive)) continue;
      const QStringView rest = word.sliced(start.size());
      QStringList restStems = OwnTable().values(SearchKey(rest)) + DictionaryKeys(rest.toString());
      for (const QString& stem : restStems) known << SearchKey(start) + stem;
      break;
    }
  }
  for (QString& key : known)
    if (!stems.contains(key)) stems << std::move(key);
  return stems;
}
