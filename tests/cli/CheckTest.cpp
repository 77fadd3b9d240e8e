// velmora-cli check: every definition evaluates to a number and every name survives saving.
#include "CliRunner.h"

#include <QFile>

namespace {

TEST_F(CliTest, TheBundledCataloguesHaveNoProblems) {
  for (const QStringList& arguments :
       {QStringList{"check", "--file", BUNDLED_CATALOGUE}, QStringList{"check", "--file", ENGLISH_CATALOGUE},
        QStringList{"check"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const TRun run = Run(arguments);
    EXPECT_EQ(run.Status, 0) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.endsWith(" units: no problems.\n")) << run.Out.toStdString();
    EXPECT_EQ(run.Err, "");
  }
}

TEST_F(CliTest, CheckReportsEveryDefinitionTheConversionCannotUse) {
  const QString file =
      WriteDataFile("broken.dat",
                    "[Broken]\r\ngood=1\r\nunbuilt=1+\r\nfailing=1/0\r\ntext='abc'\r\nnothing=0\r\n"
                    "comma=POWER(2,10)\r\nformula=X+|X*2\r\noneway=X/0|X\r\ntwice=X*X|X-1\r\n"
                    "back=X|X+\r\n");
  RunTable({{{"check", "--file", file},
             1,
             "Broken / unbuilt: the factor \"1+\" does not build: Unexpected end of factor\n"
             "Broken / failing: the factor \"1/0\" fails: Floating point division by zero\n"
             "Broken / text: the factor \"'abc'\" gives \"abc\", which is not a number\n"
             "Broken / nothing: the factor \"0\" is 0: converting to the unit divides by zero\n"
             "Broken / comma: the factor \"POWER(2.10)\" does not build: Invalid parameters to POWER\n"
             "Broken / formula: the formula to the base unit, with X = 1, \"1+\" does not build: "
             "Unexpected end of factor\n"
             "Broken / oneway: the formula to the base unit, with X = 1, \"1/0\" fails: "
             "Floating point division by zero\n"
             "Broken / back: the formula from the base unit, with X = 1, \"1+\" does not build: "
             "Unexpected end of factor\n"
             "Checked 1 category, 10 units: 8 problems.\n",
             ""}});
}

TEST_F(CliTest, CheckReportsWhatSavingOrReadingWouldLoseOncePerProblem) {
  const QString longDefinition = "1+" + QString("1").repeated(100);
  const QList<TCliCase> table{
      {{"check", "--file",
        WriteDataFile("names.dat",
                      "[Length]\r\nmetre=1\r\nMetre=1\r\n[Mass]\r\ngram=1\r\n[mass]\r\nkg=1000\r\n")},
       1,
       "[Mass]: the section is written 2 times (letter case aside); reading gives every copy the units of "
       "the "
       "last\n"
       "The unit “Metre” in the category “Length” has the same name as “metre” (letter case does not "
       "count); the file cannot tell them apart.\n"
       "Checked 2 categories, 3 units: 2 problems.\n",
       ""},
      {{"check", "--file",
        WriteDataFile("repeated.dat", "[A]\r\nbad=1+\r\n[B]\r\nb=1\r\n[A]\r\nbad=1+\r\n[a]\r\nbad=1+\r\n")},
       1,
       "[A]: the section is written 3 times (letter case aside); reading gives every copy the units of the "
       "last\n"
       "A / bad: the factor \"1+\" does not build: Unexpected end of factor\n"
       "Checked 2 categories, 2 units: 2 problems.\n",
       ""},
      {{"check", "--file", WriteDataFile("empty.dat", "[Empty]\r\n[Full]\r\nunit=1\r\n")},
       1,
       "Empty: the category has no units; saving drops it\nChecked 2 categories, 1 unit: 1 problem.\n",
       ""},
      {{"check", "--file", WriteDataFile("long.dat", "[Long]\r\nlong=" + longDefinition + "+\r\n")},
       1,
       "Long / long: the factor \"" + longDefinition.left(80) +
           "…\" does not build: Bad numeric format\n"
           "Checked 1 category, 1 unit: 1 problem.\n",
       ""},
      {{"check", "--file", WriteDataFile("control.dat", "[Bad\x1b]2;x\x07]\r\nzero\x1b[2J=0\r\n")},
       1,
       "Bad\\e]2;x / zero\\e[2J: the factor \"0\" is 0: converting to the unit divides by zero\n"
       "Checked 1 category, 1 unit: 1 problem.\n",
       ""},
      {{"check", "--file", WriteDataFile("control-names.dat", "[Bad]\r\nzero\x1b[2J=1\r\nZERO\x1b[2J=2\r\n")},
       1,
       "The unit “ZERO\\e[2J” in the category “Bad” has the same name as “zero\\e[2J” (letter case does not "
       "count); the file cannot tell them apart.\n"
       "Checked 1 category, 2 units: 1 problem.\n",
       ""},
  };
  RunTable(table);
}

// The summary counts in the plural forms of the language: Czech has three (1; 2 to 4; 0 and 5 on), English
// two.
TEST_F(CliTest, CheckCountsInThePluralFormsOfTheLanguage) {
  struct TCase {
    const char* Lang;
    const char* Data;
    const char* Summary;
  };
  const char* const one = "[A]\r\na=0\r\n";
  const char* const few = "[A]\r\na=0\r\nb=0\r\n[B]\r\nc=0\r\nd=1\r\n";
  const char* const many = "[A]\r\na=0\r\n[B]\r\nb=0\r\n[C]\r\nc=0\r\n[D]\r\nd=0\r\n[E]\r\ne=0\r\n";
  const char* const none = "[A]\r\na=1\r\nb=2\r\n";
  for (const TCase& row :
       {TCase{"cs_CZ.UTF-8", one, "Zkontrolováno: 1 kategorie, 1 jednotka: 1 problém.\n"},
        TCase{"cs_CZ.UTF-8", few, "Zkontrolováno: 2 kategorie, 4 jednotky: 3 problémy.\n"},
        TCase{"cs_CZ.UTF-8", many, "Zkontrolováno: 5 kategorií, 5 jednotek: 5 problémů.\n"},
        TCase{"cs_CZ.UTF-8", none, "Zkontrolováno: 1 kategorie, 2 jednotky: žádné problémy.\n"},
        TCase{"en_GB.UTF-8", one, "Checked 1 category, 1 unit: 1 problem.\n"},
        TCase{"en_GB.UTF-8", few, "Checked 2 categories, 4 units: 3 problems.\n"},
        TCase{"en_GB.UTF-8", many, "Checked 5 categories, 5 units: 5 problems.\n"}}) {
    SCOPED_TRACE(std::string(row.Lang) + " " + row.Summary);
    const TRun run =
        Run({"check", "--file", WriteDataFile("counted.dat", row.Data)}, {}, {QString("LANG=") + row.Lang});
    EXPECT_TRUE(run.Out.endsWith(QString::fromUtf8(row.Summary))) << run.Out.toStdString();
  }
}

// The first start installs the catalogue in the language of the system's locale: English names for an
// English locale, the Czech original for a Czech one and for a locale that names no language. A choice
// made in the window does not count: the catalogue is installed before the window can be asked. The
// English catalogue checks as clean as the Czech one.
TEST_F(CliTest, TheFirstStartInstallsTheCatalogueInTheSystemsLanguage) {
  struct TCase {
    const char* Lang;
    const char* Saved;
    QByteArray Start;
  };
  const QString installed = Home() + "/data/Velmora/Velmora.dat";
  for (const TCase& row : {TCase{"en_GB.UTF-8", "", "\xef\xbb\xbf[Length]\r\nmetre (m)=1\r\n"},
                           TCase{"cs_CZ.UTF-8", "", "[D\xe9lka]\r\nmetr (m)=1\r\n"},
                           TCase{"C.UTF-8", "", "[D\xe9lka]\r\nmetr (m)=1\r\n"},
                           TCase{"cs_CZ.UTF-8", "en", "[D\xe9lka]\r\nmetr (m)=1\r\n"}}) {
    SCOPED_TRACE(std::string(row.Lang) + ", chosen " + row.Saved);
    QFile::remove(installed);
    SaveLanguage(row.Saved);
    const TRun run = Run({"check"}, {}, {QString("LANG=") + row.Lang});
    EXPECT_EQ(run.Status, 0) << run.Out.toStdString();
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith(row.Start));
  }
}

// Two units of different names that share a symbol (a part of their closing parentheses, letter case
// heeded, in any category) are reported, the later against the first. Not reported: a part that units
// whose names start differently share within a category (a qualifier such as "US"), symbols that differ
// only in letter case (the SI's mS and ms), and one unit listed in two categories.
TEST_F(CliTest, CheckReportsASymbolThatTwoUnitsShare) {
  const QString file =
      WriteDataFile("symbols.dat",
                    "[Objem]\r\nlitr (l, L)=1\r\ngalon (US, gal)=3.785411784\r\ngill (US)=0.11829411825\r\n"
                    "tekutá unce (US, fl oz)=0.0295735295625\r\ntekutá unce (UK, fl oz)=0.0284130625\r\n"
                    "[Jas]\r\nkandela na metr čtvereční (cd/m2)=1\r\nlambert (L)=10000/PI\r\n"
                    "[Čas]\r\nsekunda (s)=1\r\nmilisekunda (ms)=0.001\r\n[Vodivost]\r\nsiemens (S)=1\r\n"
                    "milisiemens (mS)=0.001\r\n[Teplota]\r\nkelvin (K)=1\r\n[Teplotní rozdíl]\r\n"
                    "kelvin (K)=1\r\n[Energie]\r\njoule (J)=1\r\ntherm (US)=105480400\r\n");
  RunTable({{{"check", "--file", file},
             1,
             "Objem / tekutá unce (UK, fl oz): Objem / tekutá unce (US, fl oz) has the symbol "
             "\"fl oz\" too; typed, the symbol cannot tell them apart\n"
             "Jas / lambert (L): Objem / litr (l, L) has the symbol \"L\" too; typed, the symbol cannot tell "
             "them apart\n"
             "Checked 7 categories, 15 units: 2 problems.\n",
             ""}});
}

// A symbol is a symbol though the names start differently: "km" names one unit, unlike a word such as
// "US" or "vídeňský" that marks a system of units.
TEST_F(CliTest, CheckReportsASymbolOfTwoUnitsWhoseNamesStartDifferently) {
  const QString file = WriteDataFile("slang.dat",
                                     "[Délka]\r\nmetr (m)=1\r\nkilometr (km)=1000\r\nkilák (km)=1000\r\n"
                                     "loket (vídeňský)=0.7775586\r\nsáh (vídeňský)=1.8965\r\n");
  RunTable({{{"check", "--file", file},
             1,
             "Délka / kilák (km): Délka / kilometr (km) has the symbol \"km\" too; typed, the symbol cannot "
             "tell them apart\n"
             "Checked 1 category, 5 units: 1 problem.\n",
             ""}});
}

// Saved as UTF-8 without the mark, a file reads as windows-1250: check says so, with the name as read.
TEST_F(CliTest, CheckSaysAFileIsUtf8WithoutItsMark) {
  const QString file = Home() + "/utf8.dat";
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(QStringLiteral("[Délka]\r\nkilák (km)=1000\r\n").toUtf8());
  out.close();
  RunTable({{{"check", "--file", file},
             1,
             "the file is UTF-8 without a byte-order mark, and so it reads as windows-1250: \"[Délka]\" "
             "reads as \"[DĂ©lka]\"; save it as UTF-8 with a byte-order mark (\"UTF-8 with BOM\" in an "
             "editor), or as windows-1250\n"
             "Checked 1 category, 1 unit: 1 problem.\n",
             ""}});
  // With the mark, or in windows-1250, the same names are no problem.
  QFile marked(file);
  ASSERT_TRUE(marked.open(QIODevice::WriteOnly));
  marked.write("\xEF\xBB\xBF" + QStringLiteral("[Délka]\r\nkilák (km)=1000\r\n").toUtf8());
  marked.close();
  EXPECT_EQ(Run({"check", "--file", file}).Status, 0);
  EXPECT_EQ(Run({"check", "--file", WriteDataFile("cp.dat", "[Délka]\r\nkilák (km)=1000\r\n")}).Status, 0);
}

}  // namespace
