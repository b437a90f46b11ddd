#!/usr/bin/env bash
# Installs the dependencies (through sudo when not root), then builds everything and runs the
# headless host program as the calling user. A wrong command line is refused before anything is
# installed or built, with the host program's own rules.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

refuse() {
    echo "run.sh: $1" >&2
    echo "run.sh: see 'bash tools/run.sh --help' for the options" >&2
    exit 2
}

returning=0 tutorial=0 quest=0 lose=0 keep=0 debug=0 stop="" run="" help=0
args=("$@")
for ((i = 0; i < ${#args[@]}; ++i)); do
    arg="${args[i]}"
    case "$arg" in
        --help | -h) help=1 ;;
        --keep) keep=1 ;;
        --debug) debug=1 ;;
        --returning) returning=1 ;;
        --tutorial) tutorial=1 ;;
        --quest) quest=1 ;;
        --lose) lose=1 ;;
        --stop-after-save)
            ((i + 1 < ${#args[@]})) || refuse "--stop-after-save needs a save number"
            stop="${args[++i]}" ;;
        --run)
            ((i + 1 < ${#args[@]})) || refuse "--run needs a number of seconds"
            run="${args[++i]}" ;;
        -*) refuse "unknown option '$arg'" ;;
        *) refuse "unexpected argument '$arg'" ;;
    esac
done
if ((help == 0)); then
    ((returning && tutorial)) && refuse "--returning and --tutorial exclude each other"
    ((quest && (returning || tutorial))) &&
        refuse "--quest goes without --returning and --tutorial (its player has finished the tutorial)"
    ((lose && !quest)) && refuse "--lose goes with --quest"
    if [[ -n "$stop" ]]; then
        ((tutorial)) || refuse "--stop-after-save goes with --tutorial"
        [[ "$stop" =~ ^[1-7]$ ]] || refuse "--stop-after-save needs a save number from 1 to 7, not '$stop'"
    fi
    if [[ -n "$run" ]]; then
        ((keep || debug || returning || tutorial || quest || lose)) && refuse "--run goes alone"
        # A decimal number above 0 and at most 3600 (the program reads it as strtod does).
        if ! [[ "$run" =~ ^[0-9]*\.?[0-9]+$ || "$run" =~ ^[0-9]+\.$ ]] ||
            ! awk -v s="$run" 'BEGIN { exit !(s + 0 > 0 && s + 0 <= 3600) }'; then
            refuse "--run needs a number of seconds above 0 and at most 3600, not '$run'"
        fi
    fi
fi

source "$root/tools/as-user.sh"
bash "$root/tools/install-deps.sh"
as_user bash "$root/tools/build.sh"
exec "${as_user_prefix[@]}" "$root/build/host/vosk_host" "$@"
