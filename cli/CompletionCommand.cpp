#include "cli/Commands.h"

#include "cli/CatalogueSource.h"
#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/Terminal.h"

#include "catalogue/UnitSearch.h"

#include <array>

namespace {

// Both scripts ask the tool itself for the names, so that they follow the user's catalogue as it is
// when Tab is pressed: "velmora-cli __complete commands", "categories PREFIX" or "units PREFIX
// [CATEGORY]". Matching the prefix there keeps case and diacritics aside, as the tool does when
// converting ("stupen" offers "stupeň Celsia (°C)").
constexpr const char* BashScript =
    R"script(# velmora-cli completion for bash: eval "$(velmora-cli completion bash)"
# A word as typed may hold the quoting that completion added ("stupeň\ C", "'Teplotní rozdíl"): the
# tool is asked with the quoting taken away.
_velmora_cli_unquoted() {
  local word=${1//\\/}
  word=${word#[\"\']}
  printf '%s' "${word%[\"\']}"
}
_velmora_cli() {
  local cur IFS=$'\n' names category
  cur=$(_velmora_cli_unquoted "${COMP_WORDS[COMP_CWORD]}")
  category=$(_velmora_cli_unquoted "${COMP_WORDS[2]}")
  if [ "$COMP_CWORD" -eq 1 ]; then
    names=$(velmora-cli __complete commands "$cur")
  else
    case ${COMP_WORDS[1]} in
      list) [ "$COMP_CWORD" -eq 2 ] && names=$(velmora-cli __complete categories "$cur") ;;
      convert)
        case $COMP_CWORD in
          2) names=$(velmora-cli __complete categories "$cur") ;;
          3 | 4) names=$(velmora-cli __complete units "$cur" "$category") ;;
        esac ;;
      completion) names=$(compgen -W $'bash\nzsh' -- "$cur") ;;
      rates) [ "$COMP_CWORD" -eq 2 ] && names=$(compgen -W update -- "$cur") ;;
      eval | search | info | check | help | -*) ;;
      *) names=$(velmora-cli __complete units "$cur") ;;
    esac
  fi
  COMPREPLY=($names)
  # Bash puts in the start the names share as written; where that is shorter than the word typed ("míle"
  # and "minuta" for "mi"), it would cut the word: each name then starts with the word as typed.
  local common=${COMPREPLY[0]} name i
  for name in "${COMPREPLY[@]}"; do
    while [[ $name != "$common"* ]]; do common=${common%?}; done
  done
  if (( ${#COMPREPLY[@]} > 1 && ${#common} < ${#cur} )); then
    for i in "${!COMPREPLY[@]}"; do COMPREPLY[i]=$cur${COMPREPLY[i]:${#cur}}; done
  fi
  # Unit names hold blanks, parentheses and slashes. Bash would quote them as file names, but it would
  # also list only what follows a name's last "/" ("l)" for "kilometr na litr (km/l)"): they are quoted
  # here instead, unless the word was begun with a quote, which then holds them as they are.
  if [[ ${COMP_WORDS[COMP_CWORD]} != [\"\']* ]]; then
    for i in "${!COMPREPLY[@]}"; do printf -v 'COMPREPLY[i]' '%q' "${COMPREPLY[i]}"; done
  fi
  return 0
}
complete -F _velmora_cli velmora-cli)script";

constexpr const char* ZshScript = R"script(#compdef velmora-cli
# velmora-cli completion for zsh: eval "$(velmora-cli completion zsh)"
# The tool is asked with the word's quoting taken away (Q), as bash's script does.
_velmora_cli() {
  local -a names
  local prefix=${(Q)PREFIX}
  if (( CURRENT == 2 )); then
    names=("${(@f)$(velmora-cli __complete commands "$prefix")}")
  else
    case ${words[2]} in
      list) (( CURRENT == 3 )) && names=("${(@f)$(velmora-cli __complete categories "$prefix")}") ;;
      convert)
        case $CURRENT in
          3) names=("${(@f)$(velmora-cli __complete categories "$prefix")}") ;;
          4|5) names=("${(@f)$(velmora-cli __complete units "$prefix" "${(Q)words[3]}")}") ;;
        esac ;;
      completion) compadd -- bash zsh; return ;;
      rates) (( CURRENT == 3 )) && compadd -- update; return ;;
      eval|search|info|check|help|-*) ;;
      *) names=("${(@f)$(velmora-cli __complete units "$prefix")}") ;;
    esac
  fi
  (( ${#names} )) && [[ -n $names[1] ]] || return 1
  # -U: the tool has matched the prefix already, without regard to case and diacritics.
  compadd -U -- "${names[@]}"
  # zsh puts in the start the matches share as written; where that is shorter than the word typed
  # ("kilometr" and "Kilopond" for "ki"), the word stays as it is and the matches are listed.
  local common=$names[1] name
  for name in "${names[@]}"; do
    while [[ $name != "$common"* ]]; do common=${common%?}; done
  done
  if (( ${#common} < ${#prefix} )); then
    compstate[insert]=
    compstate[list]='list force'
  fi
}
compdef _velmora_cli velmora-cli)script";

constexpr std::array<std::pair<const char*, const char*>, 2> Scripts{
    {{"bash", BashScript}, {"zsh", ZshScript}}};

const char* const UnknownShell =
    QT_TRANSLATE_NOOP("VelmoraCli", "pro shell „%1“ doplňování není; je pro bash a pro zsh");

TCommandSyntax CompletionSyntax() {
  return {
      "completion",
      "SHELL",
      CliText(QT_TRANSLATE_NOOP(
          "VelmoraCli",
          "Vypíše skript pro SHELL (bash nebo zsh), který po stisku Tab doplňuje příkazy, kategorie a názvy\n"
          "jednotek uživatelova datového souboru; doplňuje i začátek názvu bez diakritiky. Načtěte ho ve\n"
          "startovním souboru shellu:\n"
          "  eval \"$(velmora-cli completion bash)\"   v ~/.bashrc\n"
          "  eval \"$(velmora-cli completion zsh)\"    v ~/.zshrc, po compinit\n"
          "\n"
          "Návratový kód: 0 po vypsání; 2 pro chybné argumenty nebo shell bez skriptu.")),
      {},
      {"SHELL"},
  };
}

// Names whose key starts with the prefix's, without regard to case and diacritics.
void PrintStarting(const QStringList& names, const QString& prefix) {
  const QString key = SearchKey(prefix);
  for (const QString& name : names)
    if (SearchKey(name).startsWith(key)) PrintLine(Shown(name));
}

int RunCompletion(const TCommandLine& line) {
  for (const auto& [shell, script] : Scripts)
    if (line.Positional(0) == QLatin1String(shell)) {
      PrintLine(QString::fromUtf8(script));
      return esSuccess;
    }
  return line.UsageError(CliText(UnknownShell).arg(line.Positional(0)));
}

}  // namespace

int CompletionCommand(const QStringList& arguments) {
  return RunCommand(CompletionSyntax(), arguments, RunCompletion);
}

int CompleteCommand(const QStringList& arguments) {
  const QString what = arguments.value(0);
  const QString prefix = arguments.value(1);
  if (what == QLatin1String("commands")) {
    PrintStarting(CommandNames(), prefix);
    return esSuccess;
  }
  // A catalogue that cannot be read offers nothing; its fault is no concern of the shell's prompt.
  const std::optional<TLoadedCatalogue> catalogue = LoadCatalogue(std::nullopt, [](const QString&) {});
  if (!catalogue) return esFailure;
  const TGroups& groups = catalogue->Groups;
  QStringList names;
  if (what == QLatin1String("categories")) {
    for (const TGroupRec& group : groups) names << group.Name;
  } else if (what == QLatin1String("units")) {
    const QList<int> categories =
        arguments.size() > 2 ? TUnitIndex(groups).FindCategories(arguments[2]) : QList<int>();
    for (int c = 0; c < groups.size(); ++c)
      if (arguments.size() <= 2 || categories.contains(c))
        for (const TDataRec& unit : groups[c].Units)
          if (!names.contains(unit.Name)) names << unit.Name;
  } else {
    return esUsage;
  }
  PrintStarting(names, prefix);
  return esSuccess;
}
