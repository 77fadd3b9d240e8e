#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/FaultText.h"
#include "cli/Terminal.h"

#include "catalogue/Catalogue.h"
#include "catalogue/CodePage.h"
#include "catalogue/DataFile.h"
#include "catalogue/SymbolClashes.h"
#include "conversion/DefinitionCheck.h"
#include "engine/ExpEval.h"
#include "numbers/Evaluation.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The texts of this file.
const char* const ZeroFactor = QT_TRANSLATE_NOOP("VelmoraCli", "„%1“ je 0: převod na jednotku dělí nulou");
const char* const TheFactor = QT_TRANSLATE_NOOP("VelmoraCli", "koeficient ");
const char* const ToBase = QT_TRANSLATE_NOOP("VelmoraCli", "vzorec na základní jednotku, s X = 1, ");
const char* const FromBase = QT_TRANSLATE_NOOP("VelmoraCli", "vzorec ze základní jednotky, s X = 1, ");
const char* const UnitProblem = "%1 / %2: %3";
const char* const NoUnits =
    QT_TRANSLATE_NOOP("VelmoraCli", "%1: kategorie nemá žádné jednotky; uložení ji vypustí");
const char* const RepeatedSection = QT_TRANSLATE_NOOP("VelmoraCli",
                                                      "[%1]: oddíl je zapsán %2krát (bez ohledu na velikost "
                                                      "písmen); čtení dá každé kopii jednotky té poslední");
const char* const SharedSymbol = QT_TRANSLATE_NOOP(
    "VelmoraCli", "%1 / %2: značku „%3“ má i jednotka %4 / %5; napsaná značka je nerozliší");
const char* const Utf8WithoutMark = QT_TRANSLATE_NOOP(
    "VelmoraCli",
    "soubor je v UTF-8 bez značky BOM, a tak se čte jako windows-1250: „%1“ se čte jako „%2“; uložte ho "
    "jako UTF-8 se značkou BOM (v editoru „UTF-8 s BOM“), nebo jako windows-1250");
const char* const Summary = QT_TRANSLATE_NOOP("VelmoraCli", "Zkontrolováno: %1, %2: %3.");
const char* const NoProblems = QT_TRANSLATE_NOOP("VelmoraCli", "žádné problémy");
// Counts in the plural forms of the language: Czech has three (1, 2 to 4, other counts), English two.
const char* const CategoryCount = QT_TRANSLATE_N_NOOP("VelmoraCli", "%n kategorie");
const char* const UnitCount = QT_TRANSLATE_N_NOOP("VelmoraCli", "%n jednotka");
const char* const ProblemCount = QT_TRANSLATE_N_NOOP("VelmoraCli", "%n problém");

TCommandSyntax CheckSyntax() {
  return {
      "check",
      "[--file PATH]",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Zkontroluje datový soubor tak, jak ho budou používat převody. Definice každé jednotky se musí\n"
          "sestavit a vyhodnotit na číslo: koeficient nesmí být 0 (převod na jednotku by dělil nulou) a "
          "každý\n"
          "vzorec páru se zkouší s X = 1. Problémy jsou také názvy, které by nepřežily uložení (opakované "
          "bez\n"
          "ohledu na velikost písmen, „=“ v názvu jednotky a podobně), kategorie bez jednotek (uložení ji\n"
          "vypustí), oddíl zapsaný víckrát (čtení ponechá jen jednotky posledního; hlásí se jednou i s "
          "počtem)\n"
          "a značka, kterou mají dvě jednotky různých názvů (značky jsou části závorek na konci názvu, s "
          "ohledem\n"
          "na velikost písmen; část, kterou v jedné kategorii sdílejí jednotky různých názvů, jako „US“, je\n"
          "přívlastek, ne značka).\n"
          "Vypíše jeden řádek na problém a souhrn; definice se cituje nejvýše prvními 80 znaky a řídicí "
          "znaky\n"
          "se zobrazují jako escape sekvence.\n"
          "\n"
          "Návratový kód: 0, když je vše v pořádku; 1, když se našel problém nebo nelze číst datový soubor;\n"
          "2 pro chybné argumenty.")),
      {FileOption()},
      {},
  };
}

QStringList DefinitionProblemTexts(const QString& text) {
  QStringList problems;
  for (const TDefinitionProblem& problem : DefinitionProblems(text)) {
    if (!problem.Fault) {
      problems << CliText(TheFactor) + CliText(ZeroFactor).arg(Excerpt(text));
      continue;
    }
    const char* part = problem.Part == TDefinitionProblem::TPart::Factor   ? TheFactor
                       : problem.Part == TDefinitionProblem::TPart::ToBase ? ToBase
                                                                           : FromBase;
    problems << CliText(part) + FaultText(*problem.Fault);
  }
  return problems;
}

QString Counted(const char* text, qsizetype count) {
  return QCoreApplication::translate(CliTextContext, text, nullptr, static_cast<int>(count));
}

// Reading gives every copy of a repeated section the same units; checking the first copy alone keeps
// their problems from being reported once per copy, and the repetition is reported on its own.
TGroups FirstOfEachName(const TGroups& groups) {
  TGroups first;
  QSet<QString> seen;
  for (const TGroupRec& group : groups)
    if (!seen.contains(NameKey(group.Name))) {
      seen.insert(NameKey(group.Name));
      first << group;
    }
  return first;
}

// Each clash of symbols, in the tool's words.
QStringList SymbolClashTexts(const TGroups& groups) {
  QStringList problems;
  for (const TSymbolClash& clash : SymbolClashes(groups))
    problems << CliText(SharedSymbol)
                    .arg(Shown(clash.Category), Shown(clash.Unit), Shown(clash.Symbol),
                         Shown(clash.FirstCategory), Shown(clash.FirstUnit));
  return problems;
}

// A file saved as UTF-8 without the byte-order mark reads as windows-1250, every accented letter as two
// others: said with the first line that shows it.
QStringList EncodingProblems(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return {};
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  const QString decoded = utf8.decode(bytes);
  const bool onlyAscii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (utf8.hasError() || onlyAscii) return {};
  for (const QByteArray& line : bytes.split('\n')) {
    const QString meant = QString::fromUtf8(line).trimmed();
    const QString read = FromCodePage(line).trimmed();
    if (meant != read) return {CliText(Utf8WithoutMark).arg(Excerpt(meant), Excerpt(read))};
  }
  return {};
}

QStringList FileProblems(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QStringList problems = EncodingProblems(bytes);
  for (const TRepeatedSection& section : RepeatedSections(bytes))
    problems << CliText(RepeatedSection).arg(Shown(section.Name)).arg(section.Count);
  return problems;
}

int RunCheck(const TCommandLine& line) {
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(line);
  if (!catalogue) return esFailure;
  const TGroups groups = FirstOfEachName(catalogue->Groups);

  SetDecimalSeparator('.');
  QStringList problems = FileProblems(catalogue->FileName);
  qsizetype units = 0;
  for (const TGroupRec& group : groups) {
    units += group.Units.size();
    if (group.Units.isEmpty()) problems << CliText(NoUnits).arg(Shown(group.Name));
    for (const TDataRec& unit : group.Units)
      for (const QString& problem : DefinitionProblemTexts(unit.Value))
        problems << QString(UnitProblem).arg(Shown(group.Name), Shown(unit.Name), problem);
  }
  for (const TNameFault& fault : NameFaults(groups)) problems << NameFaultSentence(fault, Shown);
  problems << SymbolClashTexts(groups);

  for (const QString& problem : problems) PrintLine(problem);
  PrintLine(CliText(Summary).arg(
      Counted(CategoryCount, groups.size()), Counted(UnitCount, units),
      problems.isEmpty() ? CliText(NoProblems) : Counted(ProblemCount, problems.size())));
  return problems.isEmpty() ? esSuccess : esFailure;
}

}  // namespace

int CheckCommand(const QStringList& arguments) {
  return RunCommand(CheckSyntax(), arguments, RunCheck);
}
