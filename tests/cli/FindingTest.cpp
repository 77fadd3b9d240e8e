// Finding in the catalogue: one category listed, names searched, the files in use; names shown escaped.
#include "CliRunner.h"

#include <QDir>

namespace {

// The data file uses CRLF line ends. One category holds an ESC byte in its name and a unit holds a
// BEL byte in its name, so that escaping shows in both list and search.
class FindingTest : public CliTest {
 protected:
  // As a member initializer, this writes the file whenever a test of this fixture is constructed,
  // before its body runs.
  QString File =
      WriteDataFile("units.dat",
                    "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\n\r\n[Teplota]\r\nkelvin (K)=1\r\n"
                    "stupeň Celsia (°C)=X+273.15|X-273.15\r\n\r\n[Teplotní rozdíl]\r\nkelvin (K)=1\r\n"
                    "\r\n[Zlé\x1b[31m]\r\nbe\x07ll=1\r\n");
};

// A category is found by its whole name or by the start of one, ignoring case and diacritics, so
// "delka" finds Délka. "tepl" starts two names, so it exits with status 2 and names both. Neither
// this nor a missing category adds the usage; only a surplus argument does.
TEST_F(FindingTest, ListShowsOneCategoryByItsNameOrStart) {
  const QString usage =
      "Usage: velmora-cli list [--file PATH] [CATEGORY]\nTry 'velmora-cli list --help' for more.\n";
  RunTable({
      {{"list", "--file", File, "delka"}, 0, "Délka\n  metr (m) = 1\n  kilometr (km) = 1000\n", ""},
      {{"list", "--file", File, "Teplota"},
       0,
       "Teplota\n  kelvin (K) = 1\n  stupeň Celsia (°C) = X+273.15|X-273.15\n",
       ""},
      {{"list", "--file", File, "zle"}, 0, "Zlé\\e[31m\n  be\\x07ll = 1\n", ""},
      {{"list", "--file", File, "tepl"},
       2,
       "",
       "velmora-cli list: the category \"tepl\" is ambiguous: \"Teplota\", \"Teplotní rozdíl\"\n"},
      {{"list", "--file", File, "Hmotnost"},
       2,
       "",
       "velmora-cli list: no category \"Hmotnost\"; there are: \"Délka\", \"Teplota\", \"Teplotní rozdíl\", "
       "\"Zlé\\e[31m\"\n"},
      {{"list", "--file", File, "a", "b"}, 2, "", "velmora-cli list: unexpected argument \"b\"\n" + usage},
  });
}

// A category prints as [Name] and a unit as "Category / unit". "°c" finds a unit by its symbol. An
// empty or blank search text, and a search that finds nothing, exit with status 1.
TEST_F(FindingTest, SearchFindsNamesAndSymbolsWithoutCaseOrDiacritics) {
  RunTable({
      {{"search", "--file", File, "TEPLOT"}, 0, "[Teplota]\n[Teplotní rozdíl]\n", ""},
      {{"search", "--file", File, "stupen"}, 0, "Teplota / stupeň Celsia (°C)\n", ""},
      {{"search", "--file", File, "k"},
       0,
       "Teplota / kelvin (K)\nTeplotní rozdíl / kelvin (K)\nDélka / kilometr (km)\n",
       ""},
      {{"search", "--file", File, "elk"}, 0, "[Délka]\n", ""},
      {{"search", "--file", File, "°c"}, 0, "Teplota / stupeň Celsia (°C)\n", ""},
      {{"search", "--file", File, "be"}, 0, "Zlé\\e[31m / be\\x07ll\n", ""},
      {{"search", "--file", File, "míle"},
       1,
       "",
       "velmora-cli search: no category or unit answers to \"míle\"\n"},
      {{"search", "--file", File, ""}, 1, "", "velmora-cli search: the search text is empty\n"},
      {{"search", "--file", File, " "}, 1, "", "velmora-cli search: the search text is empty\n"},
  });
}

// Best matches first; inside a word only when nothing starts a word, so that a horse is not every unit
// "per second".
TEST_F(CliTest, SearchListsTheBestMatchesFirst) {
  const QString file =
      WriteDataFile("ranks.dat",
                    "[Rychlost]\r\nmetr za sekundu (m/s)=1\r\nkilometr za hodinu (km/h)=1/3.6\r\n\r\n"
                    "[Výkon]\r\nwatt (W)=1\r\nkůň (hp)=745.7\r\nkilowatt (kW)=1000\r\n\r\n"
                    "[Čas]\r\nsekunda (s)=1\r\nhodina (h)=3600\r\n");
  // "kund" starts no word, so it matches inside words. For "h", the unit whose symbol is exactly h
  // comes before km/h and hp.
  RunTable({
      {{"search", "--file", file, "kůň"}, 0, "Výkon / kůň (hp)\n", ""},
      {{"search", "--file", file, "kund"}, 0, "Rychlost / metr za sekundu (m/s)\nČas / sekunda (s)\n", ""},
      {{"search", "--file", file, "h"},
       0,
       "Čas / hodina (h)\nRychlost / kilometr za hodinu (km/h)\nVýkon / kůň (hp)\n",
       ""},
      {{"search", "--file", file, "s"}, 0, "Čas / sekunda (s)\nRychlost / metr za sekundu (m/s)\n", ""},
      {{"search", "--file", file, "čas"}, 0, "[Čas]\n", ""},
  });
}

// Labels are padded so that the values line up. Without --file, the data file named is the one
// under the test home. With --file, the given path is reported in native separators.
TEST_F(CliTest, InfoNamesTheFilesInUseAndTheVersion) {
  const QString version = QString("Version:       %1\n").arg(VELMORA_PROJECT_VERSION);
  RunTable({
      {{"info"},
       0,
       "Data file:     " + QDir::toNativeSeparators(Home() + "/data/Velmora/Velmora.dat") +
           "\nSettings file: " + SettingsLocation() + "\n" + version,
       ""},
      {{"info", "--file", BUNDLED_CATALOGUE},
       0,
       QString("Data file:     %1\nSettings file: %2\n")
               .arg(QDir::toNativeSeparators(BUNDLED_CATALOGUE), SettingsLocation()) +
           version,
       ""},
  });
}

}  // namespace
