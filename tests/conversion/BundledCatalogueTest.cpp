// The catalogue that the program installs on its first start, read from its resource and converted the way
// the main window converts, against published definitions of the units.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "catalogue/Catalogue.h"
#include "catalogue/DataFile.h"
#include "catalogue/UnitSearch.h"
#include "conversion/Converter.h"
#include "numbers/Evaluation.h"
#include "numbers/NumberFormat.h"

namespace {

// Checks the two catalogues bundled as resources: the Czech one and its English twin. Each
// resource is read once into groups of categories and units, units are looked up by the names the
// user sees, and every conversion goes through RunConversion with the same options, its output
// text read back as a number. A table of references compares conversions with published
// definitions; parameterised tests hold both files to the saved byte form, to saveable names, to a
// base unit first, to unique names and to unique common symbols. A final test holds the English
// file to the Czech one, category by category and unit by unit.
const QString BundledPath = QStringLiteral(":/data/Velmora.dat");
const QString EnglishPath = QStringLiteral(":/data/Velmora_en.dat");

// Each catalogue is parsed on first use and kept for the rest of the test run, so the many lookups
// below parse nothing again. Any path other than the English one gives the Czech catalogue.
const TGroups& Catalogue(const QString& path) {
  static const TGroups czech = ReadDataFile(BundledPath);
  static const TGroups english = ReadDataFile(EnglishPath);
  return path == EnglishPath ? english : czech;
}

// The reference table and the Czech-only tests use this catalogue, so their names are the Czech
// names.
const TGroups& Bundled() {
  return Catalogue(BundledPath);
}

// Raw bytes of a resource, used for the byte-exact round trip and for counting lines; an empty
// array when the resource cannot be opened, which the callers treat as a failure.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Names are looked up as the user sees them; -1 when there is none of that name.
int CategoryIndex(const QString& name) {
  // Linear search in file order; with repeated names it would return the first match, but the
  // tests below require each name to be unique within its category.
  const TGroups& groups = Bundled();
  for (int i = 0; i < groups.size(); ++i)
    if (groups[i].Name == name) return i;
  return -1;
}

// True when the key was not in the set yet.
bool Add(QSet<QString>& keys, const QString& key) {
  // QSet::insert gives no indication that the key was new, so the size is compared before and
  // after: a growth of one means the key was new.
  const qsizetype before = keys.size();
  keys.insert(key);
  return keys.size() > before;
}

// Exact, case-sensitive match on the displayed name within one category; -1 when the category has
// no such unit.
int UnitIndex(int category, const QString& name) {
  const QList<TDataRec>& units = Bundled()[category].Units;
  for (int i = 0; i < units.size(); ++i)
    if (units[i].Name == name) return i;
  return -1;
}

// The output field's text read back as a number; nothing when the run gave no number.
std::optional<long double> OutputValue(const TConversion& run) {
  // A conversion that reports an error or leaves the output field empty counts as giving no
  // number. Otherwise the text is normalised before ReadNumber parses it as a long double.
  if (run.Error || run.Output.isEmpty()) return std::nullopt;
  return ReadNumber(NormalizeNumber(run.Output, u'.'));
}

// Every conversion in this file goes through these two overloads with the same options, so the
// reference values, the round trips and the base-unit checks all read their output in one number
// format.
TConversion Convert(const TGroups& groups, int category, int from, int to, const QString& input) {
  return RunConversion(groups, category, from, to, input, {std::nullopt, u','});
}

TConversion Convert(int category, int from, int to, const QString& input) {
  return Convert(Bundled(), category, from, to, input);
}

// One published value: the category and the two unit names as the Czech catalogue writes them, as
// UTF-8 text; the input amount as typed; and the amount of the target unit expected for that
// input.
struct TReference {
  const char* Category;
  const char* From;
  const char* To;
  const char* Input;
  double Expected;
};

// Google Test calls this to describe a parameter in failure messages and in test listings. It
// prints, for example, "1 [míle (anglická, mi)] -> [kilometr (km)] in [Délka] = 1.60934".
void PrintTo(const TReference& r, std::ostream* out) {
  *out << r.Input << " [" << r.From << "] -> [" << r.To << "] in [" << r.Category << "] = " << r.Expected;
}

class BundledReferenceTest : public testing::TestWithParam<TReference> {};

// The lookups come first and stop the test with a named message, so a renamed unit reads as a
// missing name and not as a wrong conversion.
TEST_P(BundledReferenceTest, ConvertsToThePublishedValue) {
  const TReference& r = GetParam();
  const int category = CategoryIndex(QString::fromUtf8(r.Category));
  ASSERT_GE(category, 0) << "no category " << r.Category;
  const int from = UnitIndex(category, QString::fromUtf8(r.From));
  const int to = UnitIndex(category, QString::fromUtf8(r.To));
  ASSERT_GE(from, 0) << "no unit " << r.From;
  ASSERT_GE(to, 0) << "no unit " << r.To;

  // The conversion runs from the named source unit to the named target unit, both in the Czech
  // catalogue.
  const TConversion run = Convert(category, from, to, QString::fromUtf8(r.Input));
  const std::optional<long double> value = OutputValue(run);
  // A missing number stops here, showing both the output text and any error. The tolerance that
  // follows scales with the expected value: for 1 mile to 1.609344 km it is about 1.6e-12 km, and
  // for an electronvolt in joules about 1.6e-31 J.
  ASSERT_TRUE(value) << "output \"" << run.Output.toStdString() << "\" error "
                     << run.Error.value_or("").toStdString();
  // The output carries 15 significant digits; a wrong definition is off by far more. The bound is relative,
  // so that it tells a wrong constant also in the small units (a statampere, a faraday's elementary charge).
  EXPECT_NEAR(static_cast<double>(*value), r.Expected, 1e-12 * std::abs(r.Expected))
      << "output " << run.Output.toStdString();
}

// Some inputs are scaled so that the expected value is a plain number: "1E27" daltons give
// 1.66053906892 kg, and 1000 femtometres give 1 picometre. Conversions that are not plain factors
// are here too. For temperature, -40 °C gives -40 °F and 0 K gives -459.67 °F; for fuel use, 10
// l/100 km gives 23.5214583… US mpg, and 30 mpg gives 7.8404861… l/100 km.
INSTANTIATE_TEST_SUITE_P(
    PublishedDefinitions, BundledReferenceTest,
    testing::Values(
        TReference{"Délka", "míle (anglická, mi)", "kilometr (km)", "1", 1.609344},
        TReference{"Délka", "míle (anglická, mi)", "yard (yd)", "1", 1760},
        TReference{"Délka", "námořní míle (NM)", "metr (m)", "1", 1852},
        TReference{"Délka", "palec, coul (in)", "centimetr (cm)", "1", 2.54},
        TReference{"Délka", "stopa (ft)", "palec, coul (in)", "1", 12},
        TReference{"Délka", "yard (yd)", "stopa (ft)", "1", 3},
        TReference{"Délka", "světelný rok (ly)", "kilometr (km)", "1", 9460730472580.8},
        TReference{"Délka", "parsek (pc)", "světelný rok (ly)", "1", 3.2615637771674333},
        TReference{"Délka", "sáh (vídeňský)", "stopa (vídeňská)", "1", 6},
        TReference{"Délka", "stopa (vídeňská)", "palec (vídeňský)", "1", 12},
        TReference{"Délka", "míle (rakouská poštovní)", "kilometr (km)", "1", 7.585936},
        TReference{"Délka", "sáh (staročeský, 3 české lokte)", "loket (český, pražský)", "1", 3},
        TReference{"Délka", "látro (staročeské, 4 pražské lokte)", "loket (český, pražský)", "1", 4},
        TReference{"Délka", "loket (český, pražský)", "centimetr (cm)", "1", 59.14},
        TReference{"Délka", "hektometr (hm)", "metr (m)", "1", 100},
        TReference{"Délka", "femtometr (fm)", "pikometr (pm)", "1000", 1},
        TReference{"Délka", "kabel (námořní, 1/10 NM)", "metr (m)", "1", 185.2},
        TReference{"Délka", "pica (DTP, 12 bodů)", "palec, coul (in)", "6", 1},
        TReference{"Délka", "bod (TeX)", "palec, coul (in)", "72.27", 1},
        TReference{"Délka", "bod Didotův (1/2660 m)", "typografický bod (DTP, 1/72 palce)", "1",
                   1.065656266650879},
        TReference{"Délka", "cicero (12 bodů Didotových po 1/2660 m)", "milimetr (mm)", "1",
                   4.511278195488722},
        TReference{"Délka", "kiloparsek (kpc)", "parsek (pc)", "1", 1000},
        TReference{"Délka", "megaparsek (Mpc)", "kiloparsek (kpc)", "1", 1000},
        TReference{"Délka", "sáh (vídeňský)", "metr (m)", "1", 1.896484},
        TReference{"Délka", "palec (vídeňský)", "milimetr (mm)", "1", 26.340055555555555},
        TReference{"Délka", "čárka (vídeňská)", "palec (vídeňský)", "12", 1},
        TReference{"Délka", "loket (vídeňský)", "stopa (vídeňská)", "1", 2.46},
        TReference{"Délka", "loket (vídeňský)", "centimetr (cm)", "1", 77.755844},
        TReference{"Délka", "loket (český, po 1764)", "píď (česká, 1/3 lokte)", "1", 3},
        TReference{"Délka", "střevíc (stopa česká, 1/2 lokte)", "centimetr (cm)", "1", 29.6355},
        TReference{"Délka", "sáh (český, po 1764, 3 lokte)", "střevíc (stopa česká, 1/2 lokte)", "1", 6},
        TReference{"Délka", "prut (český, 8 loktů)", "loket (český, po 1764)", "1", 8},
        TReference{"Délka", "provazec (český, 52 loktů)", "metr (m)", "1", 30.82092},
        TReference{"Délka", "míle česká (365 provazců)", "provazec (český, 52 loktů)", "1", 365},
        TReference{"Plocha", "akr (ac)", "metr čtvereční (m2)", "1", 4046.8564224},
        TReference{"Plocha", "míle čtvereční (mi2)", "akr (ac)", "1", 640},
        TReference{"Plocha", "hektar (ha)", "ar (a)", "1", 100},
        TReference{"Plocha", "sáh čtvereční (vídeňský)", "metr čtvereční (m2)", "1", 3.596651562256},
        TReference{"Plocha", "sáh čtvereční (vídeňský)", "stopa čtvereční (vídeňská)", "1", 36},
        TReference{"Plocha", "korec, strych (plošný, 800 čtverečních sáhů)", "metr čtvereční (m2)", "1",
                   2877.3212498048},
        TReference{"Plocha", "jitro (katastrální, dolnorakouské, 1600 čtverečních sáhů)",
                   "korec, strych (plošný, 800 čtverečních sáhů)", "1", 2},
        TReference{"Plocha", "korec, strych (plošný, 800 čtverečních sáhů)",
                   "věrtel (plošný, 200 čtverečních sáhů)", "1", 4},
        TReference{"Plocha", "jitro (katastrální, dolnorakouské, 1600 čtverečních sáhů)",
                   "měřice (plošná, 1/3 jitra)", "1", 3},
        TReference{"Plocha", "lán (64 korců)", "hektar (ha)", "1", 18.41485599875072},
        TReference{"Plocha", "jitro (katastrální, dolnorakouské, 1600 čtverečních sáhů)",
                   "sáh čtvereční (vídeňský)", "1", 1600},
        TReference{"Objem", "galon (US, gal)", "litr (l, L)", "1", 3.785411784},
        TReference{"Objem", "galon (UK)", "litr (l, L)", "1", 4.54609},
        TReference{"Objem", "galon (US, gal)", "tekutá unce (US, fl oz)", "1", 128},
        TReference{"Objem", "pinta (UK)", "tekutá unce (UK)", "1", 20},
        TReference{"Objem", "barel (ropný, 42 US galonů, bbl)", "galon (US, gal)", "1", 42},
        TReference{"Objem", "stopa krychlová (ft3)", "litr (l, L)", "1", 28.316846592},
        TReference{"Objem", "vědro (vídeňské)", "máz (vídeňský)", "1", 40},
        TReference{"Objem", "máz (vídeňský)", "žejdlík (vídeňský)", "1", 4},
        TReference{"Objem", "sáh krychlový (vídeňský)", "metr krychlový (m3)", "1", 6.820992141393508},
        TReference{"Objem", "gill (US)", "tekutá unce (US, fl oz)", "1", 4},
        TReference{"Objem", "gill (UK)", "mililitr (ml, mL)", "1", 142.0653125},
        TReference{"Objem", "mikrolitr (µl, µL)", "mililitr (ml, mL)", "1000", 1},
        TReference{"Objem", "šálek (250 ml)", "polévková lžíce (metrická, 15 ml)", "3", 50},
        TReference{"Objem", "čajová lžička (metrická, 5 ml)", "mililitr (ml, mL)", "1", 5},
        TReference{"Objem", "korec, strych (český)", "měřice (vídeňská)", "1000", 1522},
        TReference{"Objem", "korec, strych (český)", "věrtel (český, 1/4 korce)", "1", 4},
        TReference{"Objem", "korec, strych (český)", "litr (l, L)", "1", 93.58294004},
        TReference{"Objem", "prostorový metr (prm, dřevo v hráni)", "litr (l, L)", "1", 1000},
        TReference{"Hmotnost", "libra (lb)", "gram (g)", "1", 453.59237},
        TReference{"Hmotnost", "unce (oz)", "gram (g)", "1", 28.349523125},
        TReference{"Hmotnost", "stone (st)", "libra (lb)", "1", 14},
        TReference{"Hmotnost", "trojská unce (oz t)", "gram (g)", "1", 31.1034768},
        TReference{"Hmotnost", "tuna (UK, long ton)", "kilogram (kg)", "1", 1016.0469088},
        TReference{"Hmotnost", "libra (vídeňská)", "lot (vídeňský)", "1", 32},
        TReference{"Hmotnost", "nanogram (ng)", "mikrogram (µg)", "1000", 1},
        TReference{"Hmotnost", "pennyweight (dwt)", "gram (g)", "1", 1.55517384},
        TReference{"Hmotnost", "trojská unce (oz t)", "pennyweight (dwt)", "1", 20},
        TReference{"Hmotnost", "atomová hmotnostní jednotka (u, Da)", "kilogram (kg)", "1E27", 1.66053906892},
        TReference{"Hmotnost", "karát (metrický, ct)", "miligram (mg)", "1", 200},
        TReference{"Čas", "hodina (h)", "sekunda (s)", "1", 3600},
        TReference{"Čas", "týden", "hodina (h)", "1", 168},
        TReference{"Čas", "rok (juliánský)", "den (d)", "1", 365.25},
        TReference{"Čas", "rok (gregoriánský)", "den (d)", "1", 365.2425},
        TReference{"Čas", "pikosekunda (ps)", "nanosekunda (ns)", "1000", 1},
        TReference{"Čas", "čtrnáct dní", "týden", "1", 2},
        TReference{"Čas", "hvězdný den", "sekunda (s)", "1.002737909350795", 86400},
        TReference{"Čas", "měsíc (synodický)", "den (d)", "1", 29.530588853},
        TReference{"Čas", "rok (přestupný, 366 dní)", "den (d)", "1", 366},
        TReference{"Čas", "rok (tropický)", "den (d)", "1", 365.24219},
        TReference{"Čas", "desetiletí, dekáda (10 juliánských let)", "rok (juliánský)", "1", 10},
        TReference{"Rychlost", "kilometr za hodinu (km/h)", "metr za sekundu (m/s)", "100", 250.0 / 9},
        TReference{"Rychlost", "uzel (kn)", "kilometr za hodinu (km/h)", "1", 1.852},
        TReference{"Rychlost", "míle za hodinu (mph)", "kilometr za hodinu (km/h)", "1", 1.609344},
        TReference{"Zrychlení", "normální tíhové zrychlení (gn)", "stopa za sekundu na druhou (ft/s2)", "1",
                   32.17404855643044},
        TReference{"Síla", "kilopond (kp)", "newton (N)", "1", 9.80665},
        TReference{"Síla", "libra-síla (lbf)", "newton (N)", "1", 4.4482216152605},
        TReference{"Tlak", "fyzikální atmosféra (atm)", "pascal (Pa)", "1", 101325},
        TReference{"Tlak", "torr (Torr)", "fyzikální atmosféra (atm)", "760", 1},
        TReference{"Tlak", "bar", "kilopascal (kPa)", "1", 100},
        TReference{"Tlak", "technická atmosféra (at)", "pascal (Pa)", "1", 98066.5},
        TReference{"Tlak", "libra na čtvereční palec (psi)", "pascal (Pa)", "1", 6894.757293168361},
        TReference{"Tlak", "milimetr rtuťového sloupce (mmHg)", "pascal (Pa)", "1", 133.322387415},
        TReference{"Tlak", "centimetr vodního sloupce (cmH2O)", "pascal (Pa)", "1", 98.0665},
        TReference{"Tlak", "palec vodního sloupce (inH2O)", "pascal (Pa)", "1", 249.08891},
        TReference{"Tlak", "kilopond na čtvereční centimetr (kp/cm2, totéž co at)",
                   "technická atmosféra (at)", "1", 1},
        TReference{"Tlak", "kilopond na čtvereční milimetr (kp/mm2)", "megapascal (MPa)", "1", 9.80665},
        TReference{"Tlak", "newton na čtvereční milimetr (N/mm2)", "megapascal (MPa)", "1", 1},
        TReference{"Energie", "kilowatthodina (kWh)", "megajoule (MJ)", "1", 3.6},
        TReference{"Energie", "kalorie (IT, cal)", "joule (J)", "1", 4.1868},
        TReference{"Energie", "kalorie (termochemická, cal_th)", "joule (J)", "1", 4.184},
        TReference{"Energie", "kilokalorie (termochemická, kcal_th)", "kilojoule (kJ)", "1", 4.184},
        TReference{"Energie", "kilokalorie (IT, kcal)", "kilojoule (kJ)", "1", 4.1868},
        TReference{"Energie", "britská tepelná jednotka (IT, BTU)", "joule (J)", "1", 1055.05585262},
        TReference{"Energie", "elektronvolt (eV)", "joule (J)", "1", 1.602176634e-19},
        TReference{"Energie", "stopa-libra (ft·lbf)", "joule (J)", "1", 1.3558179483314004},
        TReference{"Energie", "gigawatthodina (GWh)", "gigajoule (GJ)", "1", 3600},
        TReference{"Energie", "terawatthodina (TWh)", "petajoule (PJ)", "1", 3.6},
        TReference{"Energie", "terajoule (TJ)", "megawatthodina (MWh)", "3.6", 1000},
        TReference{"Energie", "kiloelektronvolt (keV)", "elektronvolt (eV)", "1", 1000},
        TReference{"Energie", "gigaelektronvolt (GeV)", "joule (J)", "1E10", 1.602176634},
        TReference{"Energie", "megaelektronvolt (MeV)", "kiloelektronvolt (keV)", "1", 1000},
        TReference{"Energie", "tuna ropného ekvivalentu (toe)", "megawatthodina (MWh)", "1", 11.63},
        TReference{"Energie", "megatuna ropného ekvivalentu (Mtoe)", "petajoule (PJ)", "1", 41.868},
        TReference{"Energie", "tuna měrného paliva (tmp)", "gigajoule (GJ)", "1", 29.3076},
        TReference{"Energie", "gigakalorie (IT, Gcal)", "gigajoule (GJ)", "1", 4.1868},
        TReference{"Energie", "kilotuna TNT", "gigajoule (GJ)", "1", 4184},
        TReference{"Energie", "megatuna TNT", "kilotuna TNT", "1", 1000},
        TReference{"Výkon", "koňská síla (metrická)", "watt (W)", "1", 735.49875},
        TReference{"Výkon", "koňská síla (mechanická, hp)", "watt (W)", "1", 745.6998715822702},
        TReference{"Výkon", "kilowatt (kW)", "koňská síla (metrická)", "1", 1.3596216173039044},
        TReference{"Výkon", "mikrowatt (µW)", "miliwatt (mW)", "1000", 1},
        TReference{"Výkon", "terawatt (TW)", "gigawatt (GW)", "1", 1000},
        TReference{"Teplota", "stupeň Celsia (°C)", "stupeň Fahrenheita (°F)", "100", 212},
        TReference{"Teplota", "stupeň Celsia (°C)", "kelvin (K)", "0", 273.15},
        TReference{"Teplota", "stupeň Celsia (°C)", "stupeň Fahrenheita (°F)", "-40", -40},
        TReference{"Teplota", "kelvin (K)", "stupeň Celsia (°C)", "300", 26.85},
        TReference{"Teplota", "kelvin (K)", "stupeň Fahrenheita (°F)", "0", -459.67},
        TReference{"Teplota", "milikelvin (mK)", "stupeň Celsia (°C)", "300000", 26.85},
        TReference{"Teplota", "stupeň Fahrenheita (°F)", "stupeň Réaumura (°Ré)", "212", 80},
        TReference{"Teplota", "stupeň Celsia (°C)", "stupeň Rankina (°Ra)", "0", 491.67},
        TReference{"Teplota", "stupeň Celsia (°C)", "stupeň Delisla (°De)", "0", 150},
        TReference{"Teplota", "stupeň Celsia (°C)", "stupeň Newtona (°N)", "100", 33},
        TReference{"Teplota", "stupeň Celsia (°C)", "stupeň Römera", "100", 60},
        TReference{"Teplotní rozdíl", "stupeň Fahrenheita (°F)", "kelvin (K)", "9", 5},
        TReference{"Teplotní rozdíl", "milikelvin (mK)", "kelvin (K)", "1000", 1},
        TReference{"Úhel", "stupeň (°)", "radián (rad)", "180", 3.141592653589793},
        TReference{"Úhel", "plný úhel (otáčka)", "stupeň (°)", "1", 360},
        TReference{"Úhel", "pravý úhel", "gon (grad)", "1", 100},
        TReference{"Úhel", "stupeň (°)", "úhlová vteřina ('')", "1", 3600},
        TReference{"Frekvence", "otáčky za minutu (ot/min, rpm)", "hertz (Hz)", "60", 1},
        TReference{"Množství dat", "kibibajt (KiB)", "bajt (B)", "1", 1024},
        TReference{"Množství dat", "gibibajt (GiB)", "mebibajt (MiB)", "1", 1024},
        TReference{"Množství dat", "tebibajt (TiB)", "bajt (B)", "1", 1099511627776},
        TReference{"Množství dat", "gigabajt (GB)", "gibibajt (GiB)", "1", 0.9313225746154785},
        TReference{"Množství dat", "bajt (B)", "bit (b)", "1", 8},
        TReference{"Množství dat", "terabajt (TB)", "gigabajt (GB)", "1", 1000},
        TReference{"Přenosová rychlost", "megabajt za sekundu (MB/s)", "megabit za sekundu (Mbit/s)", "1", 8},
        TReference{"Spotřeba paliva", "litr na 100 km (l/100 km)", "míle na galon (US, mpg)", "10",
                   23.52145833333333},
        TReference{"Spotřeba paliva", "litr na 100 km (l/100 km)", "míle na galon (UK)", "10",
                   28.24809363318221},
        TReference{"Spotřeba paliva", "míle na galon (US, mpg)", "litr na 100 km (l/100 km)", "30",
                   7.84048611111111},
        TReference{"Spotřeba paliva", "litr na 100 km (l/100 km)", "kilometr na litr (km/l)", "10", 10},
        TReference{"Spotřeba paliva", "kilometr na litr (km/l)", "litr na kilometr (l/km)", "5", 0.2},
        TReference{"Spotřeba paliva", "galon (US) na 100 mil", "litr na 100 km (l/100 km)", "1",
                   2.352145833333333},
        TReference{"Hustota", "gram na centimetr krychlový (g/cm3)", "kilogram na metr krychlový (kg/m3)",
                   "1", 1000},
        TReference{"Hustota", "libra na stopu krychlovou (lb/ft3)", "kilogram na metr krychlový (kg/m3)", "1",
                   16.018463373960138},
        TReference{"Moment síly", "libra-síla stopa (lbf·ft)", "newton metr (N·m)", "1", 1.3558179483314004},
        TReference{"Objemový průtok", "galon (US) za minutu (gpm)", "litr za minutu (l/min)", "1",
                   3.785411784},
        TReference{"Osvětlení", "stopa-kandela (fc)", "lux (lx)", "1", 10.763910416709722},
        TReference{"Radioaktivita", "curie (Ci)", "gigabecquerel (GBq)", "1", 37},
        TReference{"Absorbovaná dávka", "rad (rd)", "miligray (mGy)", "1", 10},
        TReference{"Dávkový ekvivalent", "rem", "milisievert (mSv)", "1", 10},
        TReference{"Dynamická viskozita", "poise (P)", "centipoise (cP)", "1", 100},
        TReference{"Kinematická viskozita", "stokes (St)", "centistokes (cSt)", "1", 100},
        TReference{"Elektrický náboj", "ampérhodina (Ah)", "coulomb (C)", "1", 3600},
        TReference{"Elektrický náboj", "miliampérhodina (mAh)", "coulomb (C)", "1", 3.6},
        TReference{"Elektrický náboj", "elementární náboj (e)", "coulomb (C)", "1E19", 1.602176634},
        TReference{"Elektrický náboj", "faraday (náboj 1 molu elementárních nábojů)", "coulomb (C)", "1",
                   96485.33212331001},
        TReference{"Elektrický náboj", "statcoulomb (statC, Fr)", "nanocoulomb (nC)", "1",
                   0.33356409519815206},
        TReference{"Elektrický náboj", "abcoulomb (abC)", "mikrocoulomb (µC)", "1", 1E7},
        TReference{"Elektrický proud", "miliampér (mA)", "mikroampér (µA)", "1", 1000},
        TReference{"Elektrický proud", "abampér (biot, abA)", "ampér (A)", "1", 10},
        TReference{"Elektrický proud", "statampér (statA)", "pikoampér (pA)", "1", 333.56409519815206},
        TReference{"Elektrické napětí", "kilovolt (kV)", "milivolt (mV)", "1", 1000000},
        TReference{"Elektrické napětí", "statvolt (statV)", "volt (V)", "1", 299.792458},
        TReference{"Elektrické napětí", "abvolt (abV)", "mikrovolt (µV)", "1", 0.01},
        TReference{"Elektrický odpor", "megaohm", "kiloohm", "1", 1000},
        TReference{"Elektrický odpor", "statohm", "ohm", "1", 898755178736.8176},
        TReference{"Elektrický odpor", "abohm", "mikroohm", "1", 0.001},
        TReference{"Elektrická vodivost", "milisiemens (mS)", "mikrosiemens (µS)", "1", 1000},
        TReference{"Elektrická vodivost", "mho (starší název siemensu)", "siemens (S)", "1", 1},
        TReference{"Elektrická kapacita", "mikrofarad (µF)", "nanofarad (nF)", "1", 1000},
        TReference{"Elektrická kapacita", "statfarad (statF)", "pikofarad (pF)", "1", 1.1126500560536183},
        TReference{"Elektrická kapacita", "abfarad (abF)", "farad (F)", "1", 1E9},
        TReference{"Indukčnost", "milihenry (mH)", "mikrohenry (µH)", "1", 1000},
        TReference{"Magnetická indukce", "gauss (G)", "mikrotesla (µT)", "1", 100},
        TReference{"Magnetická indukce", "tesla (T)", "gauss (G)", "1", 10000},
        TReference{"Magnetická indukce", "kilogauss (kG)", "militesla (mT)", "1", 100},
        TReference{"Magnetická indukce", "miligauss (mG)", "nanotesla (nT)", "1", 100},
        TReference{"Magnetický tok", "weber (Wb)", "maxwell (Mx)", "1", 1E8},
        TReference{"Magnetický tok", "maxwell (Mx)", "mikroweber (µWb)", "1", 0.01},
        TReference{"Intenzita magnetického pole", "oersted (Oe)", "ampér na metr (A/m)", "1",
                   79.57747154594767},
        TReference{"Intenzita magnetického pole", "kiloampér na metr (kA/m)", "oersted (Oe)", "1",
                   12.566370614359172},
        TReference{"Jas", "footlambert (fL)", "kandela na metr čtvereční (cd/m2)", "1", 3.4262590996353905},
        TReference{"Jas", "lambert", "kandela na metr čtvereční (cd/m2)", "1", 3183.098861837907},
        TReference{"Jas", "stilb (sb)", "nit (nt)", "1", 10000},
        TReference{"Jas", "apostilb (asb)", "mililambert", "1", 0.1},
        TReference{"Jas", "kandela na čtvereční palec (cd/in2)", "kandela na čtvereční stopu (cd/ft2)", "1",
                   144},
        TReference{"Látková koncentrace", "milimol na litr (mmol/l)", "mikromol na litr (µmol/l)", "1", 1000},
        TReference{"Látková koncentrace", "mol na litr (mol/l)", "mol na metr krychlový (mol/m3)", "1", 1000},
        TReference{"Látková koncentrace", "nanomol na litr (nmol/l)", "pikomol na litr (pmol/l)", "1", 1000},
        TReference{"Hmotnostní průtok", "tuna za hodinu (t/h)", "kilogram za sekundu (kg/s)", "3.6", 1},
        TReference{"Hmotnostní průtok", "libra za hodinu (lb/h)", "kilogram za hodinu (kg/h)", "1",
                   0.45359237},
        TReference{"Hmotnostní průtok", "tuna za den (t/d)", "kilogram za minutu (kg/min)", "1.44", 1},
        TReference{"Výhřevnost (měrná energie)", "BTU na libru (IT, BTU/lb)", "kilojoule na kilogram (kJ/kg)",
                   "1", 2.326},
        TReference{"Výhřevnost (měrná energie)", "kilowatthodina na kilogram (kWh/kg)",
                   "megajoule na kilogram (MJ/kg)", "1", 3.6},
        TReference{"Výhřevnost (měrná energie)", "kilokalorie na kilogram (IT, kcal/kg)",
                   "kilojoule na kilogram (kJ/kg)", "1", 4.1868}));

// Both bundled catalogues: the Czech original and the same units with English names.
class BundledFileTest : public testing::TestWithParam<QString> {};

// Saving the catalogue unchanged gives the same bytes: the file is in the written form and code page, so
// the first save of a user's copy changes nothing but what the user changed.
TEST_P(BundledFileTest, IsStoredAsSavingWritesIt) {
  // An empty array means the resource is missing, which would otherwise pass the round trip
  // trivially.
  const QByteArray bytes = Bytes(GetParam());
  ASSERT_FALSE(bytes.isEmpty());
  // Parsing and formatting again must reproduce every byte, including the code page, the CRLF line
  // ends and the blank lines between categories.
  EXPECT_EQ(FormatDataFile(ParseDataFile(bytes)), bytes);
}

TEST_P(BundledFileTest, HasNamesThatSurviveSaving) {
  // UnsavableNames lists every name that would not survive saving; the expected result is an empty
  // list.
  EXPECT_EQ(UnsavableNames(Catalogue(GetParam())), QStringList());
}

// Each category starts with its base unit and names each of its units once: the lists show one item per
// name, and the file keeps one line per name without regard to letter case.
TEST_P(BundledFileTest, StartsEachCategoryWithItsBaseUnitAndNamesEachUnitOnce) {
  qsizetype units = 0;
  for (const TGroupRec& group : Catalogue(GetParam())) {
    SCOPED_TRACE(group.Name.toStdString());
    ASSERT_FALSE(group.Units.isEmpty());
    // The base unit's definition is the literal text "1"; an equivalent text such as "1.0" would
    // fail this check.
    EXPECT_EQ(group.Units.first().Value, "1");
    // The key set starts afresh in each category, so one name may stand in two categories, as a
    // unit of temperature and of temperature difference does.
    QSet<QString> keys;
    for (const TDataRec& unit : group.Units)
      EXPECT_TRUE(Add(keys, NameKey(unit.Name))) << "repeated " << unit.Name.toStdString();
    // Units are counted across all categories for the size checks that follow.
    units += group.Units.size();
  }
  // The lower bounds on categories and units catch a catalogue that was cut short or read only in
  // part.
  EXPECT_GE(Catalogue(GetParam()).size(), 33);
  EXPECT_GE(units, 520);
}

// Every definition builds and gives a positive amount of the base unit, and a formula pair undoes
// itself: one unit converted to itself passes through the base unit and back.
TEST_P(BundledFileTest, ConvertsEveryUnitToItsBaseAndBack) {
  const TGroups& groups = Catalogue(GetParam());
  for (int category = 0; category < groups.size(); ++category) {
    for (int unit = 0; unit < groups[category].Units.size(); ++unit) {
      SCOPED_TRACE(groups[category].Name.toStdString() + " / " +
                   groups[category].Units[unit].Name.toStdString());
      // Index 0 is the base unit, which the previous test requires each category to begin with. So
      // this gives how much of the base one unit is, which must exist and be positive.
      const std::optional<long double> inBase =
          OutputValue(Convert(groups, category, unit, 0, QStringLiteral("1")));
      ASSERT_TRUE(inBase);
      EXPECT_GT(*inBase, 0);
      // A unit converted to itself goes through the base and back, so a formula whose two
      // directions do not undo each other lands away from 1.
      const std::optional<long double> itself =
          OutputValue(Convert(groups, category, unit, unit, QStringLiteral("1")));
      ASSERT_TRUE(itself);
      // The bound here is absolute, 1e-9 around 1, unlike the relative bound of the reference
      // table.
      EXPECT_NEAR(static_cast<double>(*itself), 1.0, 1e-9);
    }
  }
}

// The symbols people type most find a unit, and only one: a unit of one name, which may stand in two
// categories (°C is a temperature and a temperature difference).
TEST_P(BundledFileTest, HoldsEachCommonSymbolOnce) {
  // Symbols are taken from each name by UnitSymbols and compared exactly, so "l" and "L", and "B"
  // and "b", are separate symbols.
  for (const char* symbol :
       {"°C",  "°F",   "K",  "km", "cm",  "m", "mm",  "in", "ft",  "mi",   "l",   "L",   "ml",
        "gal", "kg",   "g",  "lb", "oz",  "t", "J",   "kJ", "cal", "kcal", "kWh", "W",   "hp",
        "mph", "km/h", "kn", "Pa", "psi", "s", "min", "h",  "d",   "B",    "b",   "rpm", "Hz"}) {
    SCOPED_TRACE(symbol);
    // Holders are collected by name, so one name found in two categories counts as one holder and
    // passes. Two different names carrying the symbol make the set hold two, and both names are
    // printed.
    QSet<QString> holders;
    for (const TGroupRec& group : Catalogue(GetParam()))
      for (const TDataRec& unit : group.Units)
        if (UnitSymbols(unit.Name).contains(QString::fromUtf8(symbol))) holders << unit.Name;
    EXPECT_EQ(holders.size(), 1) << holders.values().join(" | ").toStdString();
  }
}

// The generator turns the two resource paths into the suffixes "English" and "Czech" of the test
// names, and any path other than the English one is named Czech.
INSTANTIATE_TEST_SUITE_P(CzechAndEnglish, BundledFileTest, testing::Values(BundledPath, EnglishPath),
                         [](const testing::TestParamInfo<QString>& catalogue) {
                           return catalogue.param == EnglishPath ? std::string("English")
                                                                 : std::string("Czech");
                         });

// The names people type to find the units most asked for in Czech.
TEST(BundledCatalogueTest, NamesTheCommonUnitsInCzech) {
  // The names must begin with these words; the check only counts prefix matches, so one matching
  // unit anywhere in the catalogue is enough for each word.
  for (const char* start : {"míle", "palec", "galon", "stopa"}) {
    SCOPED_TRACE(start);
    qsizetype found = 0;
    for (const TGroupRec& group : Bundled())
      for (const TDataRec& unit : group.Units)
        found += unit.Name.startsWith(QString::fromUtf8(start)) ? 1 : 0;
    EXPECT_GT(found, 0);
  }
}

// A part of a Czech name's parentheses written without blanks and without letters beyond ASCII (and µ)
// is a symbol, a code or an international name ("km", "US", "fathom"), not Czech words to translate.
bool WrittenAsSymbol(const QString& part) {
  // For example "km", "US" and "fathom" count as symbols, and "µg" does too, because µ is allowed.
  // "anglický" does not, because it has a letter beyond ASCII, and neither does any part with a
  // blank.
  return std::ranges::none_of(
      part, [](QChar c) { return c.isSpace() || (c.isLetter() && c.unicode() > 127 && c != u'µ'); });
}

// The English catalogue is the Czech one with English names: as many lines, the same categories and
// units in the same order with the same definitions, and every symbol of a Czech name in the English
// name, among its parentheses or as the name itself ("sáh (anglický, fathom)" is the "fathom").
TEST(BundledCatalogueTest, EnglishHoldsTheCzechUnitsLineForLine) {
  // Counting CRLF pairs compares the number of lines in the two raw files, blank lines and
  // comments included, and not only the parsed units.
  EXPECT_EQ(Bytes(EnglishPath).count("\r\n"), Bytes(BundledPath).count("\r\n"));
  const TGroups& czech = Bundled();
  const TGroups& english = Catalogue(EnglishPath);
  ASSERT_EQ(english.size(), czech.size());
  for (qsizetype category = 0; category < czech.size(); ++category) {
    SCOPED_TRACE(czech[category].Name.toStdString() + " / " + english[category].Name.toStdString());
    // Each category name must differ from its Czech original, which catches a category left
    // untranslated.
    EXPECT_NE(english[category].Name, czech[category].Name);
    ASSERT_EQ(english[category].Units.size(), czech[category].Units.size());
    for (qsizetype unit = 0; unit < czech[category].Units.size(); ++unit) {
      const TDataRec& original = czech[category].Units[unit];
      const TDataRec& translated = english[category].Units[unit];
      SCOPED_TRACE(original.Name.toStdString() + " / " + translated.Name.toStdString());
      // Definitions are compared as text, so the English file must write each value exactly as the
      // Czech one does.
      EXPECT_EQ(translated.Value, original.Value);
      const QStringList parts = UnitSymbols(translated.Name);
      // Only parts written as symbols are required to carry over; Czech words inside the
      // parentheses may be translated freely.
      for (const QString& symbol : UnitSymbols(original.Name)) {
        if (!WrittenAsSymbol(symbol)) continue;
        EXPECT_TRUE(parts.contains(symbol) || translated.Name.section(QStringLiteral(" ("), 0, 0) == symbol)
            << symbol.toStdString();
      }
    }
  }
}

}  // namespace
