// The tool speaks the window's language: the one chosen in the window, or else the system locale's, Czech
// for a Czech locale and English otherwise; the numbers follow the locale either way.
#include "CliRunner.h"

namespace {

struct TLanguageCase {
  QStringList Arguments;
  const char* Lang;   // the locale in LANG
  const char* Saved;  // the language chosen in the window: "cs", "en", or empty for the system's
  int Status;
  QString OutHas;  // a line, or its start, that standard output must hold
  QString Err;     // all of standard error
};

TEST_F(CliTest, TheToolSpeaksTheLanguageOfTheLocaleOrTheWindowsChoice) {
  const QString noUnitCs =
      "velmora-cli: jednotka „xyzzy“ neexistuje; 'velmora-cli search TEXT' najde jednotky podle části "
      "názvu\n";
  const QString noUnitEn =
      "velmora-cli: no unit \"xyzzy\"; 'velmora-cli search TEXT' finds units by a part of their name\n";
  const QList<TLanguageCase> table{
      {{"2,5", "km", "in"}, "cs_CZ.UTF-8", "", 0, "98425,1968503937\n", ""},
      {{"2,5", "km", "in"}, "C.UTF-8", "", 0, "98425.1968503937\n", ""},
      {{"--help"},
       "cs_CZ.UTF-8",
       "",
       0,
       "  convert     Převede hodnotu mezi dvěma jednotkami kategorie.\n",
       ""},
      {{"--help"},
       "en_GB.UTF-8",
       "",
       0,
       "  convert     Convert a value between two units of a category.\n",
       ""},
      {{"convert", "--help"}, "cs_CZ.UTF-8", "", 0, "Použití: velmora-cli convert [--file PATH]", ""},
      {{"1", "km", "xyzzy"}, "cs_CZ.UTF-8", "", 2, "", noUnitCs},
      {{"1", "km", "xyzzy"}, "C.UTF-8", "", 2, "", noUnitEn},
      {{"1/0", "km", "m"},
       "cs_CZ.UTF-8",
       "",
       1,
       "",
       "velmora-cli: vstup nedává číslo: „1/0“ selže: dělení nulou\n"},
      {{"info"}, "cs_CZ.UTF-8", "", 0, "Datový soubor:    ", ""},
      {{"info"}, "cs_CZ.UTF-8", "", 0, "Verze:            " VELMORA_PROJECT_VERSION "\n", ""},
      {{"info"}, "C.UTF-8", "", 0, "Version:       " VELMORA_PROJECT_VERSION "\n", ""},
      // The window's choice outweighs the locale, and the numbers still follow the locale.
      {{"1", "km", "xyzzy"}, "cs_CZ.UTF-8", "en", 2, "", noUnitEn},
      {{"1", "km", "xyzzy"}, "C.UTF-8", "cs", 2, "", noUnitCs},
      {{"2,5", "km", "in"}, "cs_CZ.UTF-8", "en", 0, "98425,1968503937\n", ""},
  };
  for (const TLanguageCase& row : table) {
    SCOPED_TRACE((row.Arguments.join(' ') + " in " + row.Lang + ", chosen " + row.Saved).toStdString());
    SaveLanguage(row.Saved);
    const TRun run = Run(row.Arguments, {}, {QString("LANG=") + row.Lang});
    EXPECT_EQ(run.Status, row.Status);
    if (row.OutHas.isEmpty())
      EXPECT_EQ(run.Out, "");
    else
      EXPECT_TRUE(run.Out.startsWith(row.OutHas) || run.Out.contains('\n' + row.OutHas))
          << run.Out.toStdString();
    EXPECT_EQ(run.Err, row.Err);
  }
}

}  // namespace
