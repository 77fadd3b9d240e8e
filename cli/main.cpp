// velmora-cli: the converter's engine and catalogue from a terminal.
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "settings/Language.h"
#include "settings/SavedState.h"

#include "VelmoraVersion.h"

#include <QCoreApplication>

#include <QRegularExpression>

#include <array>

namespace {

struct TCommand {
  const char* Name;
  const char* Summary;
  int (*Run)(const QStringList& arguments);
};

constexpr std::array<TCommand, 9> CommandTable{{
    {"eval", QT_TRANSLATE_NOOP("VelmoraCli", "Vyhodnotí výraz a vypíše jeho druh a hodnotu."), EvalCommand},
    {"convert", QT_TRANSLATE_NOOP("VelmoraCli", "Převede hodnotu mezi dvěma jednotkami kategorie."),
     ConvertCommand},
    {"list",
     QT_TRANSLATE_NOOP("VelmoraCli", "Vypíše kategorie, nebo jednu, s jejich jednotkami a definicemi."),
     ListCommand},
    {"search", QT_TRANSLATE_NOOP("VelmoraCli", "Najde kategorie a jednotky podle názvu, značky nebo slova."),
     SearchCommand},
    {"info", QT_TRANSLATE_NOOP("VelmoraCli", "Zobrazí používaný datový soubor, soubor nastavení a verzi."),
     InfoCommand},
    {"check",
     QT_TRANSLATE_NOOP("VelmoraCli",
                       "Zkontroluje, že se definice každé jednotky vyhodnotí a každý název přežije uložení."),
     CheckCommand},
    {"rates",
     QT_TRANSLATE_NOOP("VelmoraCli", "Vypíše datum a zdroj kurzů měn; „rates update“ stáhne kurzy ČNB."),
     RatesCommand},
    {"completion", QT_TRANSLATE_NOOP("VelmoraCli", "Vypíše skript doplňování pro shell bash nebo zsh."),
     CompletionCommand},
    {"__complete", nullptr, CompleteCommand},
}};

const TCommand* FindCommand(const QString& name) {
  for (const TCommand& command : CommandTable)
    if (name == QLatin1String(command.Name)) return &command;
  return nullptr;
}

QString ToolHelp() {
  QString text = CliText(QT_TRANSLATE_NOOP("VelmoraCli",
                                           "Použití: %1 COMMAND [OPTIONS] [ARGUMENTS]\n"
                                           "         %1 VALUE FROM TO\n"
                                           "         %1\n"
                                           "\n"
                                           "Příkazy:"))
                     .arg(ToolName);
  for (const TCommand& command : CommandTable)
    if (command.Summary != nullptr)
      text += QString("\n  %1  %2")
                  .arg(QString::fromLatin1(command.Name).leftJustified(10), CliText(command.Summary));
  text +=
      CliText(
          QT_TRANSLATE_NOOP(
              "VelmoraCli",
              "\n"
              "\n"
              "Volby:\n"
              "  -h, --help     Zobrazí tuto nápovědu a skončí.\n"
              "  --version      Zobrazí verzi a skončí.\n"
              "\n"
              "'%1 COMMAND --help' (nebo '%1 help COMMAND') popíše příkaz.\n"
              "\n"
              "'%1 2,5 km in' (nebo '%1 \"2,5 km\" in') převede hodnotu z jednotky za ní na poslední\n"
              "jednotku: jednotky celým názvem, kteroukoli částí závorek na konci názvu („kcal“), prvním\n"
              "slovem nebo začátkem názvu či dalšího slova, bez ohledu na velikost písmen a diakritiku.\n"
              "Převede nejlépe odpovídající dvojici jednotek jedné kategorie; vybírá-li z několika stejně\n"
              "dobrých, vezme první v pořadí datového souboru a vypíše je na standardní chybový výstup.\n"
              "Kategorie před jednotkami vybere jinou ('%1 10 \"teplotni rozdil\" °C °F'). Desetinný\n"
              "oddělovač výsledku je podle národního prostředí („,“ pro češtinu). Záporná hodnota\n"
              "nepotřebuje „--“.\n"
              "Bez argumentů na terminálu se výzva ptá na převody (úpravy řádku a historie; Ctrl+D ukončí).\n"
              "Se vstupem z roury nebo souboru dá každý řádek „VALUE [CATEGORY] FROM TO“ jeden řádek "
              "výstupu:\n"
              "výsledek, nebo prázdný řádek, když řádek selže; důvod jde na standardní chybový výstup\n"
              "s číslem řádku. Řádek delší než 1 MiB selže a převody pokračují dalším řádkem.\n"
              "\n"
              "Argumenty i výstup jsou v UTF-8. Bez --file příkazy používají uživatelův vlastní datový "
              "soubor,\n"
              "ten, který program otevírá jako výchozí, vytvořený z přibaleného katalogu, když chybí.\n"
              "Řídicí znaky v názvech se zobrazují jako escape sekvence.\n"
              "\n"
              "Návratový kód: 0 po dokončení; 1, když je vstup prázdný nebo nedává číslo, převod selže nebo\n"
              "nelze číst datový soubor (z roury: rozhoduje nejhorší řádek); 2 pro chybné argumenty,\n"
              "neznámou či nejednoznačnou kategorii, neznámou jednotku nebo jednotky bez společné "
              "kategorie;\n"
              "3 (eval), když hodnotu nelze přečíst."))
          .arg(ToolName);
  return text;
}

// Not a command but a conversion: the first word starts like a value (a number, a negative one, an
// expression in parentheses), holds the quantity with its unit ("2,5 km"), or is followed by two units.
bool IsNaturalForm(const QStringList& arguments) {
  static const QRegularExpression value(R"(^[-+]?[0-9.,(])");
  const QString& first = arguments.constFirst();
  if (FindCommand(first) != nullptr || first == "help") return false;
  if (value.match(first).hasMatch() || first.trimmed().contains(u' ')) return true;
  return !first.startsWith(u'-') && arguments.size() >= 3;
}

int UnknownCommand(const QString& name) {
  PrintError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "%1: neznámý příkaz „%2“")).arg(ToolName, name));
  PrintError(CliText(QT_TRANSLATE_NOOP("VelmoraCli", "Zkuste '%1 --help'.")).arg(ToolName));
  return esUsage;
}

int Dispatch(QStringList arguments) {
  if (arguments.isEmpty()) return ConversionLoop();
  if (arguments.constFirst() == "--") return NaturalForm(arguments.sliced(1));
  if (IsNaturalForm(arguments)) return NaturalForm(arguments);
  const QString word = arguments.takeFirst();
  if (word == "-h" || word == "--help" || (word == "help" && arguments.isEmpty())) {
    PrintLine(ToolHelp());
    return esSuccess;
  }
  if (word == "--version") {
    PrintLine(QString("%1 %2").arg(ToolName, VELMORA_VERSION));
    return esSuccess;
  }
  if (word == "help") {
    const TCommand* command = FindCommand(arguments.constFirst());
    return command ? command->Run({"--help"}) : UnknownCommand(arguments.constFirst());
  }
  const TCommand* command = FindCommand(word);
  return command ? command->Run(arguments) : UnknownCommand(word);
}

}  // namespace

QStringList CommandNames() {
  QStringList names;
  for (const TCommand& command : CommandTable)
    if (command.Summary != nullptr) names << QString::fromLatin1(command.Name);
  return names;
}

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  // The language the window would speak: the saved choice, or the system's locale. The C locale names no
  // language; scripts and services run in it, and the tool answers them in English, as its manual page is.
  TLanguage language = SavedLanguage();
  if (language == TLanguage::System && QLocale::system().language() == QLocale::C)
    language = TLanguage::English;
  InstallTranslations(application, language);
  return WithOutputWritten(Dispatch(QCoreApplication::arguments().mid(1)));
}
