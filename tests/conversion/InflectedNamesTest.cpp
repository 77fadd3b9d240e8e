// Units found by the words people write: inflected Czech and English forms, the other language's names,
// linking words in a sentence and the units a locale means.
#include <gtest/gtest.h>

#include "CataloguePrinting.h"
#include "catalogue/DataFile.h"
#include "catalogue/DictionaryStems.h"
#include "catalogue/UnitSearch.h"
#include "catalogue/WordStems.h"
#include "conversion/UnitSentence.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <optional>

// Found by the printer through the argument's namespace, the global one.
void PrintTo(const QString& text, std::ostream* stream) {
  *stream << '"' << text.toStdString() << '"';
}

namespace {

const TGroups& Czech() {
  static const TGroups groups = ReadDataFile(QStringLiteral(":/data/Velmora.dat"));
  return groups;
}

const TGroups& English() {
  static const TGroups groups = ReadDataFile(QStringLiteral(":/data/Velmora_en.dat"));
  return groups;
}

QString UnitName(const TGroups& groups, const TUnitRef& ref) {
  return groups[ref.Category].Units[ref.Unit].Name;
}

// The unit the best candidate names, or "" when none answers.
QString BestUnit(const TGroups& groups, const TUnitIndex& index, const QString& typed) {
  const QList<TUnitMatch> found = index.Candidates(typed);
  return found.isEmpty() ? QString() : UnitName(groups, found.constFirst().Ref);
}

struct TFormCase {
  const char* Typed;
  const char* Unit;
  bool NeedsDictionary;  // resolved by hunspell's dictionary rather than by our own table
};

class LocaleScope {
 public:
  explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
  ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;
};

// The rows that need a dictionary are left out where none is installed; a run that names the dictionaries'
// folder (the Windows build's tests) must read them, or those rows would pass unseen.
TEST(InflectedNamesTest, TheDictionariesNamedForTheRunAreRead) {
  const QString folder = qEnvironmentVariable("VELMORA_DICTIONARIES");
  if (folder.isEmpty()) GTEST_SKIP() << "no dictionaries' folder named";
  ASSERT_TRUE(QDir(folder).exists(QStringLiteral("cs_CZ.dic"))) << folder.toStdString();
  EXPECT_TRUE(HaveDictionaries());
  EXPECT_TRUE(DictionaryStems(QStringLiteral("kilometrů")).contains(QStringLiteral("kilometr")));
}

TEST(InflectedNamesTest, CzechFormsFindTheUnitInItsBaseForm) {
  const TUnitIndex index(Czech());
  const QList<TFormCase> table{
      // Our own table: forms the dictionary reads as words of their own or does not know.
      {"dní", "den (d)", false},
      {"dni", "den (d)", false},
      {"dne", "den (d)", false},
      {"dny", "den (d)", false},
      {"dnů", "den (d)", false},
      {"dnech", "den (d)", false},
      {"týdne", "týden", false},
      {"týdny", "týden", false},
      {"týdnů", "týden", false},
      {"roky", "rok (365 dní)", false},
      {"roků", "rok (365 dní)", false},
      {"let", "rok (365 dní)", false},
      // The dictionary's stems.
      {"kilometrů", "kilometr (km)", true},
      {"minut", "minuta (min)", false},
      {"palců", "palec, coul (in)", true},
      {"liber", "libra (lb)", true},
      {"mílí", "míle (anglická, mi)", true},
      {"metry", "metr (m)", true},
      {"metrech", "metr (m)", true},
      {"hodiny", "hodina (h)", true},
      {"hodin", "hodina (h)", false},
      {"sekund", "sekunda (s)", false},
      {"stupních Celsia", "stupeň Celsia (°C)", true},
      {"světelných let", "světelný rok (ly)", true},
      {"gramů", "gram (g)", true},
      // The English catalogue's names answer in the Czech one.
      {"week", "týden", false},
      {"acre", "akr (ac)", false},
      {"knot", "uzel (kn)", false},
      {"feet", "stopa (ft)", false},
      {"light year", "světelný rok (ly)", false},
      {"light years", "světelný rok (ly)", true},
      {"days", "den (d)", true},
      {"l/100km", "litr na 100 km (l/100 km)", false},
  };
  for (const TFormCase& row : table) {
    SCOPED_TRACE(row.Typed);
    if (row.NeedsDictionary && !HaveDictionaries()) continue;
    EXPECT_EQ(BestUnit(Czech(), index, QString::fromUtf8(row.Typed)), QString::fromUtf8(row.Unit));
  }
}

TEST(InflectedNamesTest, EnglishFormsAndCzechNamesFindTheUnitInTheEnglishCatalogue) {
  const TUnitIndex index(English());
  const QList<TFormCase> table{
      {"feet", "foot (ft)", false},
      {"days", "day (d)", true},
      {"weeks", "week", true},
      {"knots", "knot (kn)", true},
      {"acres", "acre (ac)", true},
      {"inches", "inch (in)", true},
      {"light years", "light-year (ly)", true},
      {"tablespoon", "tablespoon (US)", false},
      {"l/100km", "litre per 100 km (l/100 km)", false},
      {"týden", "week", false},
      {"týdnů", "week", false},
      {"uzel", "knot (kn)", false},
      // American spellings of the British names.
      {"liters", "litre (l, L)", true},
      {"meter", "metre (m)", true},
      {"kilometers", "kilometre (km)", true},
  };
  for (const TFormCase& row : table) {
    SCOPED_TRACE(row.Typed);
    if (row.NeedsDictionary && !HaveDictionaries()) continue;
    EXPECT_EQ(BestUnit(English(), index, QString::fromUtf8(row.Typed)), QString::fromUtf8(row.Unit));
  }
}

// "dní" is a form of "den", not the last word of "čtrnáct dní", which it finds only below it.
TEST(InflectedNamesTest, AStemRanksBelowWhatWasTypedAndAboveWordStarts) {
  const TUnitIndex index(Czech());
  const QList<TUnitMatch> found = index.Candidates(QStringLiteral("dní"));
  ASSERT_GE(found.size(), 2);
  EXPECT_EQ(UnitName(Czech(), found[0].Ref), QStringLiteral("den (d)"));
  const auto fortnight = std::find_if(found.cbegin(), found.cend(), [](const TUnitMatch& m) {
    return UnitName(Czech(), m.Ref) == QStringLiteral("čtrnáct dní");
  });
  ASSERT_NE(fortnight, found.cend());
  EXPECT_GT(fortnight->Rank, found[0].Rank);
  // A name typed as it is written still goes before a stem: "minut" starts "minuta".
  EXPECT_EQ(index.Candidates(QStringLiteral("minut")).constFirst().Rank, TMatchRank::NameStart);
}

struct TSentenceCase {
  const char* Text;
  const char* Input;
  const char* From;
  const char* To;
  bool NeedsDictionary = false;  // an inflected form that only hunspell's dictionary reads
};

TEST(InflectedNamesTest, SentencesWithLinkingWordsReadTheirValueAndUnits) {
  const TUnitIndex czechIndex(Czech());
  const TUnitIndex englishIndex(English());
  const QList<TSentenceCase> czech{
      {"5 km na metry", "5", "kilometr (km)", "metr (m)", true},
      {"5 km na m", "5", "kilometr (km)", "metr (m)"},
      {"2 míle v kilometrech", "2", "míle (anglická, mi)", "kilometr (km)", true},
      {"100 °F na °C", "100", "stupeň Fahrenheita (°F)", "stupeň Celsia (°C)"},
      {"100 EUR do CZK", "100", "euro (€, EUR)", "koruna česká (Kč, CZK)"},
      {"3 hodiny minut", "3", "hodina (h)", "minuta (min)", true},
      {"1 týden dní", "1", "týden", "den (d)"},
      {"1 rok dní", "1", "rok (365 dní)", "den (d)"},
      {"kolik minut má den", "1", "den (d)", "minuta (min)"},
      {"kolik metrů má 3 míle", "3", "míle (anglická, mi)", "metr (m)", true},
      {"2,5 km in", "2,5", "kilometr (km)", "palec, coul (in)"},
      {"10 kilometr na litr mpg", "10", "kilometr na litr (km/l)", "míle na galon (US, mpg)"},
      // Digit groups, with an ordinary or a no-break space, belong to the value.
      {"1 000 km na m", "1 000", "kilometr (km)", "metr (m)"},
      {"1\u00A0000 km m", "1 000", "kilometr (km)", "metr (m)"},
      {"12 345 678,5 m km", "12 345 678,5", "metr (m)", "kilometr (km)"},
      {"kolik metrů má 1 000 km", "1 000", "kilometr (km)", "metr (m)", true},
  };
  for (const TSentenceCase& row : czech) {
    SCOPED_TRACE(row.Text);
    if (row.NeedsDictionary && !HaveDictionaries()) continue;
    const std::optional<TSentence> sentence = ReadSentence(czechIndex, QString::fromUtf8(row.Text));
    if (!sentence) {
      ADD_FAILURE() << "not read";
      continue;
    }
    const TUnitPair& pair = sentence->Reading.Choice.Pair;
    EXPECT_EQ(sentence->Input, QString::fromUtf8(row.Input));
    EXPECT_EQ(UnitName(Czech(), {pair.Category, pair.From}), QString::fromUtf8(row.From));
    EXPECT_EQ(UnitName(Czech(), {pair.Category, pair.To}), QString::fromUtf8(row.To));
  }
  const QList<TSentenceCase> english{
      {"100 °F to °C", "100", "degree Fahrenheit (°F)", "degree Celsius (°C)"},
      {"5 km in metres", "5", "kilometre (km)", "metre (m)", true},
      {"3 feet as cm", "3", "foot (ft)", "centimetre (cm)"},
      {"2 weeks in days", "2", "week", "day (d)", true},
      {"how many minutes in a day", "1", "day (d)", "minute (min)", true},
      {"How many days are in 3 weeks", "3", "week", "day (d)", true},
      {"how many cm in one foot", "1", "foot (ft)", "centimetre (cm)"},
  };
  for (const TSentenceCase& row : english) {
    SCOPED_TRACE(row.Text);
    if (row.NeedsDictionary && !HaveDictionaries()) continue;
    const std::optional<TSentence> sentence = ReadSentence(englishIndex, QString::fromUtf8(row.Text));
    ASSERT_TRUE(sentence.has_value());
    const TUnitPair& pair = sentence->Reading.Choice.Pair;
    EXPECT_EQ(sentence->Input, QString::fromUtf8(row.Input));
    EXPECT_EQ(UnitName(English(), {pair.Category, pair.From}), QString::fromUtf8(row.From));
    EXPECT_EQ(UnitName(English(), {pair.Category, pair.To}), QString::fromUtf8(row.To));
  }
  for (const char* text :
       {"km na m", "5 km", "5", "kolik má den", "hello world again", "how many in a day"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadSentence(czechIndex, QString::fromUtf8(text)).has_value());
  }
}

struct TLocaleCase {
  const char* Locale;
  const char* Typed;
  const char* Unit;
  bool NeedsDictionary = false;  // an inflected form that only hunspell's dictionary reads
};

TEST(InflectedNamesTest, TheLocaleDecidesWhichUnitAWordMeans) {
  const QList<TLocaleCase> table{
      {"cs_CZ", "lžíce", "polévková lžíce (metrická, 15 ml)"},
      {"cs_CZ", "lžic", "polévková lžíce (metrická, 15 ml)"},
      {"cs_CZ", "šálek", "šálek (250 ml)"},
      {"cs_CZ", "kalorie", "kalorie (termochemická, cal_th)"},
      {"cs_CZ", "kcal", "kilokalorie (termochemická, kcal_th)"},
      {"cs_CZ", "pinta", "pinta (US, tekutá)"},
      {"en_GB", "pint", "pinta (UK)"},
      {"en_GB", "gallon", "galon (UK)"},
      {"en_GB", "fluid ounce", "tekutá unce (UK)"},
      {"en_US", "pint", "pinta (US, tekutá)"},
      {"en_US", "gallon", "galon (US, gal)"},
      {"en_US", "kcal", "kilokalorie (IT, kcal)"},
      // The plural of "bar" starts "barye", a unit of its own.
      {"cs_CZ", "bary", "bar"},
      {"cs_CZ", "barech", "bar"},
      {"en_GB", "tablespoon", "polévková lžíce (metrická, 15 ml)"},
      {"en_GB", "tablespoons", "polévková lžíce (metrická, 15 ml)", true},
      {"en_GB", "teaspoon", "čajová lžička (metrická, 5 ml)"},
  };
  for (const TLocaleCase& row : table) {
    SCOPED_TRACE(std::string(row.Locale) + " " + row.Typed);
    if (row.NeedsDictionary && !HaveDictionaries()) continue;
    const LocaleScope scope{QLocale(QString::fromLatin1(row.Locale))};
    const TUnitIndex index(Czech());
    EXPECT_EQ(BestUnit(Czech(), index, QString::fromUtf8(row.Typed)), QString::fromUtf8(row.Unit));
  }
  // The English catalogue alike.
  const LocaleScope scope{QLocale(QStringLiteral("en_GB"))};
  const TUnitIndex index(English());
  EXPECT_EQ(BestUnit(English(), index, QStringLiteral("pint")), QStringLiteral("pint (UK)"));
}

// Without dictionaries, names as written and our own table still find their units.
// Every word of the Czech catalogue's unit names is read as its own base form, so that its inflected forms
// find it: by the dictionary, with a prefix split off ("hektometr" is "hekto" and "metr"), or by our own
// table. The words left are foreign names people write as they are.
TEST(InflectedNamesTest, EveryUnitWordOfTheBundledCatalogueIsReadAsABaseForm) {
  if (!HaveDictionaries()) GTEST_SKIP() << "no dictionaries installed";
  // Names people write as they are, and the words of currencies' countries, which are typed by their codes.
  const QSet<QString> uninflected{
      "angström",  "Didotův",   "látro",       "kvart",        "dyn",         "gon",
      "nox",       "fot",       "rutherford",  "stokes",       "centistokes", "statcoulomb",
      "abampér",   "statampér", "statohm",     "weber",        "miliweber",   "mikroweber",
      "stilb",     "apostilb",  "footlambert", "kilopondmetr", "půlbajt",     "rozpadů",
      "rychlost",  "dánská",    "filipínské",  "chorvatská",   "indická",     "indonéská",
      "islandská", "mexické",   "norská",      "švédská",      "turecká",     "česká",
  };
  QStringList missed;
  for (const TGroupRec& group : Czech()) {
    for (const TDataRec& unit : group.Units) {
      // The first word names the unit; the words after it may stand in another case ("metr za sekundu").
      const QString first = unit.Name.section(u'(', 0, 0).section(u',', 0, 0).section(u' ', 0, 0);
      for (const QString& word : first.split(u'-', Qt::SkipEmptyParts)) {
        if (word.contains(QRegularExpression(QStringLiteral("[0-9/·%]"))) || word.size() < 3) continue;
        if (WordStems(word).contains(SearchKey(word)) || uninflected.contains(word)) continue;
        if (!missed.contains(word)) missed << word;
      }
    }
  }
  EXPECT_TRUE(missed.isEmpty()) << missed.join(u' ').toStdString();
  // Forms of prefixed units the dictionary does not list.
  const TUnitIndex index(Czech());
  for (const auto& [typed, unit] :
       {std::pair{"hektometrů", "hektometr (hm)"}, std::pair{"pikosekund", "pikosekunda (ps)"},
        std::pair{"nanogramů", "nanogram (ng)"}, std::pair{"gigapascalech", "gigapascal (GPa)"}}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(BestUnit(Czech(), index, QString::fromUtf8(typed)), QString::fromUtf8(unit));
  }
}

// "sek" is how "sekunda" starts, and "SEK" only once letter case is folded.
TEST(InflectedNamesTest, AStartAsTypedGoesBeforeASymbolFoundByFoldingCase) {
  const TUnitIndex index(Czech());
  EXPECT_EQ(BestUnit(Czech(), index, QStringLiteral("sek")), QStringLiteral("sekunda (s)"));
  EXPECT_EQ(index.Search(QStringLiteral("sek")).Units.value(0),
            index.Candidates(QStringLiteral("sek")).value(0).Ref);
  EXPECT_EQ(BestUnit(Czech(), index, QStringLiteral("SEK")), QStringLiteral("švédská koruna (SEK)"));
}

TEST(InflectedNamesTest, OwnTableWorksWithoutTheDictionaries) {
  EXPECT_EQ(WordStems(QStringLiteral("dní")).value(0), QStringLiteral("den"));
  EXPECT_EQ(WordStems(QStringLiteral("let")).value(0), QStringLiteral("rok"));
  EXPECT_EQ(WordStems(QStringLiteral("feet")).value(0), QStringLiteral("foot"));
}

}  // namespace
