#!/usr/bin/env bash
# The manual page against the tool it describes: it formats without a warning, its synopsis has every
# command's usage line, each command's section names the command's options, and EXIT STATUS explains every
# status a command's help mentions. A command, option or status added to the tool fails here until the
# page describes it.
# Usage: ManualPageTest.sh VELMORA_CLI MANUAL_PAGE
set -euo pipefail
cli=$1
page=$2
# The page is in English, so the tool must speak English here: an English locale, and settings of its own,
# so that a language chosen in the window by the user running the test does not count.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export LANG=C.UTF-8 XDG_CONFIG_HOME=$settings
unset LC_ALL LC_NUMERIC LC_MESSAGES LANGUAGE
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

warnings=$("${GROFF:-groff}" -man -ww -z -Tutf8 "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about the page:"$'\n'"$warnings"

# One very long line per paragraph, so that nothing the test looks for is broken across lines.
text=$("${GROFF:-groff}" -man -Tutf8 -rLL=2000n -P -cbou "$page" 2>/dev/null)

# The lines of one section of the formatted page, to the next heading of its level or above. Headings
# (.SH) start the line; subsections (.SS) are indented by three spaces.
section() {
  awk -v heading="$1" -v level="$2" '
    /^[^ ]/ { inside = (level == "SH" && $0 == heading); next }
    level == "SS" && /^   [^ ]/ { inside = ($0 == "   " heading); next }
    inside' <<<"$text"
}
# The options a help text lists: the first column of its Options table.
options_of() {
  awk '/^Options:/ { inside = 1; next } /^$/ { inside = 0 } inside' <<<"$1" |
    sed -E 's/^ +//; s/  .*//' | grep -oE -- '--?[a-z][a-z-]*' | sort -u
}
synopsis=$(section SYNOPSIS SH | sed 's/^ *//')
exit_status=$(section "EXIT STATUS" SH)
global_options=$(section OPTIONS SH)

tool_help=$("$cli" --help)
commands=$(awk '/^Commands:/ { inside = 1; next } /^$/ { inside = 0 } inside { print $1 }' <<<"$tool_help")
[ -n "$commands" ] || fail "no commands found in '$cli --help'"

for option in $(options_of "$tool_help"); do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$global_options" || fail "OPTIONS does not describe $option"
done

for command in $commands; do
  help=$("$cli" "$command" --help)
  usage=$(sed -n 's/^Usage: [^ ]* //p' <<<"$help")
  grep -qxF -- "velmora-cli $usage" <<<"$synopsis" || fail "SYNOPSIS lacks 'velmora-cli $usage'"

  described=$(section "$command" SS)
  [ -n "$described" ] || fail "COMMANDS has no section for $command"
  for option in $(options_of "$help"); do
    case $option in -h | --help) continue ;; esac
    grep -qE -- "^ +$option( |$)" <<<"$described" || fail "the $command section does not describe $option"
  done

  # "Exit status: 0 when ...; 2 for ...; 3 when ..." may wrap across the help's lines.
  statuses=$(tr '\n' ' ' <<<"$help" | sed -n 's/.*Exit status: //p' | grep -oE '(^|; )[0-9] (when|for)' | grep -oE '[0-9]')
  [ -n "$statuses" ] || fail "'$cli $command --help' names no exit status"
  for status in $statuses; do
    grep -qE "^ +$status +[^ ]" <<<"$exit_status" || fail "EXIT STATUS does not explain $status (from $command)"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "the manual page describes $(wc -w <<<"$commands") commands, their options and exit statuses"
