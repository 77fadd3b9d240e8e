#include "catalogue/UnitPreferences.h"

#include "catalogue/SearchKey.h"
#include "catalogue/WordStems.h"

namespace {

struct TPreference {
  const char* Locale;     // a language ("cs") or a language and territory ("en_GB")
  const char16_t* Typed;  // search keys, separated by "|"
  const char16_t* Czech;  // the unit's name in each catalogue
  const char16_t* English;
};

// Czech recipes measure in metric spoons and cups, and Czech food labels give kilocalories of 4.184 kJ
// (data/SOURCES.md); "bary" is the plural of "bar", not the start of "barye". Britain's pint, gallon and
// fluid ounce are imperial, the United States' their own; British recipes measure in metric spoons.
const TPreference Preferences[] = {
    {"cs", u"bar|bary|baru|barech|barum|barem", u"bar", u"bar"},
    {"cs", u"lzice|polevkova lzice", u"polévková lžíce (metrická, 15 ml)", u"tablespoon (metric, 15 ml)"},
    {"cs", u"lzicka|cajova lzicka", u"čajová lžička (metrická, 5 ml)", u"teaspoon (metric, 5 ml)"},
    {"cs", u"salek|hrnek", u"šálek (250 ml)", u"cup (250 ml)"},
    {"cs", u"kalorie|cal", u"kalorie (termochemická, cal_th)", u"calorie (thermochemical, cal_th)"},
    {"cs", u"kilokalorie|kcal", u"kilokalorie (termochemická, kcal_th)",
     u"kilocalorie (thermochemical, kcal_th)"},
    {"en_GB", u"pint|pinta", u"pinta (UK)", u"pint (UK)"},
    {"en_GB", u"gallon|galon", u"galon (UK)", u"gallon (UK)"},
    {"en_GB", u"fluid ounce|fl oz|tekuta unce", u"tekutá unce (UK)", u"fluid ounce (UK)"},
    {"en_GB", u"tablespoon|tbsp", u"polévková lžíce (metrická, 15 ml)", u"tablespoon (metric, 15 ml)"},
    {"en_GB", u"teaspoon|tsp", u"čajová lžička (metrická, 5 ml)", u"teaspoon (metric, 5 ml)"},
    {"en_US", u"pint|pinta", u"pinta (US, tekutá)", u"pint (US, liquid)"},
    {"en_US", u"gallon|galon", u"galon (US, gal)", u"gallon (US, gal)"},
    {"en_US", u"fluid ounce|fl oz|tekuta unce", u"tekutá unce (US, fl oz)", u"fluid ounce (US, fl oz)"},
};

bool Applies(const char* preference, const QLocale& locale) {
  const QString name = locale.name();
  const QString wanted = QString::fromLatin1(preference);
  return name == wanted || name.section(u'_', 0, 0) == wanted;
}

}  // namespace

QStringList PreferredUnitNames(QStringView typed, const QLocale& locale) {
  // The word as typed or in its base form: "lžic" means what "lžíce" does.
  QStringList keys{SearchKey(typed)};
  bool applies = false;
  for (const TPreference& preference : Preferences) applies = applies || Applies(preference.Locale, locale);
  if (!applies) return {};
  if (!typed.contains(u' ')) keys << WordStems(typed);
  for (const TPreference& preference : Preferences) {
    if (!Applies(preference.Locale, locale)) continue;
    const QList<QStringView> typedForms = QStringView(preference.Typed).split(u'|');
    for (const QString& key : keys)
      if (typedForms.contains(QStringView(key)))
        return {QString::fromUtf16(preference.Czech), QString::fromUtf16(preference.English)};
  }
  return {};
}
