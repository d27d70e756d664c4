#!/usr/bin/env bash
# The bash completion of research-assistant-cli, as bash runs it on a Tab:
# COMP_WORDS and COMP_CWORD set from a command line, the function called,
# COMPREPLY compared.
#   test_completion.sh COMPLETION_FILE CLI GAME_FOLDER
set -u
completion=$1 cli=$2 game=$3
source "$completion"
failures=0

# complete LINE: the words of LINE split as bash splits them for completion
# (at blanks outside quotes and escapes, and at "=": "--game-folder=DIR" is
# three words), quotes and "\" kept in the words; the last one is the word
# being completed, empty when LINE ends in a blank. The tool's path is the
# first word.
complete_line() {
    local line=$1 word= quote= started= c i
    COMP_WORDS=()
    for (( i = 0; i < ${#line}; i++ )); do
        c=${line:i:1}
        if [[ -n $quote ]]; then
            word+=$c
            [[ $c == "$quote" ]] && quote=
            continue
        fi
        case $c in
            \\) word+=$c${line:i+1:1}; (( i++ )); started=1 ;;
            \'|\") quote=$c; word+=$c; started=1 ;;
            ' ') [[ -n $started ]] && COMP_WORDS+=("$word"); word= started= ;;
            =) [[ -n $started ]] && COMP_WORDS+=("$word"); word='=' started=1
               (( i + 1 < ${#line} )) && { COMP_WORDS+=("="); word= started=; } ;;
            *) word+=$c; started=1 ;;
        esac
    done
    COMP_WORDS+=("$word")
    COMP_WORDS[0]=$cli
    COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
    COMP_LINE=$line
    COMP_POINT=${#line}
    _research_assistant_cli research-assistant-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
}

# expect LINE WORDS...: COMPREPLY holds exactly WORDS (in any order).
expect() {
    local line=$1
    shift
    complete_line "$line"
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    want=$(printf '%s\n' "$@" | sort)
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line'"
        echo "  expected: $(echo $want)"
        echo "  got:      $(echo $got)"
        failures=$((failures + 1))
    fi
}

# includes LINE WORDS...: COMPREPLY holds at least WORDS.
includes() {
    local line=$1 word
    shift
    complete_line "$line"
    for word in "$@"; do
        if ! printf '%s\n' "${COMPREPLY[@]}" | grep -qxF -- "$word"; then
            echo "FAIL: '$line' does not offer $word (got: ${COMPREPLY[*]})"
            failures=$((failures + 1))
        fi
    done
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/games/one" "$scratch/games/other"
cp -r "$game" "$scratch/My Game"

expect "research-assistant-cli " catalogue countries days rank schedule
expect "research-assistant-cli d" days
expect "research-assistant-cli --game-folder $game r" rank
expect "research-assistant-cli --" --game-folder --help --version
expect "research-assistant-cli -" -h --game-folder --help --version
expect "research-assistant-cli --game-folder $scratch/games/o" "$scratch/games/one" "$scratch/games/other"
includes "research-assistant-cli --game-folder $game days --" --country --team --tech --year --month --day \
    --hour --blueprint --breakdown --json --help
expect "research-assistant-cli --game-folder $game rank --r" --rank --research-modifier --rocket-site
expect "research-assistant-cli --game-folder $game days --br" --breakdown
expect "research-assistant-cli days --rank" ""   # days has no --rank
expect "research-assistant-cli --game-folder $game days --country " ENG FRA GER ITA JAP NRV SOV USA VES
expect "research-assistant-cli --game-folder $game days --country g" GER
expect "research-assistant-cli days --game-folder $game --country G" GER  # the folder after the command
expect "research-assistant-cli --game-folder=$game rank --tech 5030 --country F" FRA
expect "research-assistant-cli days --country " ""                        # no game folder given
expect "research-assistant-cli --game-folder $scratch/games rank --country " ""  # not a game folder
expect "research-assistant-cli --game-folder $game days --year " ""       # a value to type
expect "research-assistant-cli --game-folder $game days --tech 5030 --y" --year
expect "research-assistant-cli --game-folder $game schedule --g" --goal
expect "research-assistant-cli --game-folder $game schedule --country g" GER
HOME=$scratch expect "research-assistant-cli --game-folder ~/'My Game' days --country E" ENG
# "--game-folder=DIR", and folders with escaped or quoted blanks.
expect "research-assistant-cli --game-folder=$game days --country " ENG FRA GER ITA JAP NRV SOV USA VES
expect "research-assistant-cli --game-folder=$game days --country i" ITA
expect "research-assistant-cli --game-folder ${scratch}/My\\ Game days --country S" SOV
expect "research-assistant-cli --game-folder=${scratch}/My\\ Game rank --country U" USA
expect "research-assistant-cli --game-folder \"$scratch/My Game\" days --country J" JAP
expect "research-assistant-cli --game-folder='$scratch/My Game' schedule --country N" NRV
expect "research-assistant-cli --game-folder=$scratch/games/o" "$scratch/games/one" "$scratch/games/other"
expect "research-assistant-cli --game-folder=" $(compgen -d -- "")

if (( failures > 0 )); then
    echo "$failures completion check(s) failed"
    exit 1
fi
echo "all completion checks passed"
