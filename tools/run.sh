#!/usr/bin/env bash
# Installs the dependencies (through sudo when not root), then builds everything and runs the
# headless host program as the calling user. --help answers at once, and a wrong command line is
# refused before anything is installed or built, by the host program's own rules (host/main.cpp).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

refuse() {
    echo "run.sh: $1" >&2
    echo "run.sh: see 'bash tools/run.sh --help' for the options" >&2
    exit 2
}

# --help: the host program's own text, taken from its source, so it needs no build.
usage() {
    sed -n '/R"usage(/,/^)usage";$/{s/^.*R"usage(//;/^)usage";$/d;p;}' "$root/host/main.cpp"
}

# A number of seconds as the program takes it (tools/CommandLineValue.h): digits, optionally a point
# and more digits, above 0 and at most 3600, compared as written.
seconds_ok() {
    [[ "$1" =~ ^([0-9]+)(\.([0-9]+))?$ ]] || return 1
    local whole="${BASH_REMATCH[1]}" fraction="${BASH_REMATCH[3]}"
    while [[ "$whole" == 0* ]]; do whole="${whole#0}"; done
    [[ -n "$whole" || "$fraction" == *[1-9]* ]] || return 1
    ((${#whole} <= 4)) || return 1
    ((10#${whole:-0} < 3600)) || { ((10#$whole == 3600)) && [[ "$fraction" != *[1-9]* ]]; }
}

returning=0 tutorial=0 quest=0 lose=0 keep=0 debug=0 stop=0 run=0 pictures=0
args=("$@")
for ((i = 0; i < ${#args[@]}; ++i)); do
    arg="${args[i]}"
    case "$arg" in
        --help | -h) usage; exit 0 ;;
        --keep) keep=1 ;;
        --debug) debug=1 ;;
        --returning) returning=1 ;;
        --tutorial) tutorial=1 ;;
        --quest) quest=1 ;;
        --lose) lose=1 ;;
        --stop-after-save)
            ((i + 1 < ${#args[@]})) || refuse "--stop-after-save needs a save number"
            value="${args[++i]}"
            [[ "$value" =~ ^[1-7]$ ]] || refuse "--stop-after-save needs a save number from 1 to 7, not '$value'"
            stop=1 ;;
        --pictures)
            ((i + 1 < ${#args[@]})) && [[ -n "${args[i + 1]}" ]] || refuse "--pictures needs a folder"
            ((++i))
            pictures=1 ;;
        --run)
            ((i + 1 < ${#args[@]})) || refuse "--run needs a number of seconds"
            value="${args[++i]}"
            seconds_ok "$value" || refuse "--run needs a number of seconds above 0 and at most 3600, not '$value'"
            run=1 ;;
        -*) refuse "unknown option '$arg'" ;;
        *) refuse "unexpected argument '$arg'" ;;
    esac
done
# Each value was checked as it was read; what goes with what once all are known.
((returning && tutorial)) && refuse "--returning and --tutorial exclude each other"
((quest && (returning || tutorial))) &&
    refuse "--quest goes without --returning and --tutorial (its player has finished the tutorial)"
((lose && !quest)) && refuse "--lose goes with --quest"
((stop && !tutorial)) && refuse "--stop-after-save goes with --tutorial"
((run && (keep || debug || returning || tutorial || quest || lose || pictures))) && refuse "--run goes alone"

source "$root/tools/as-user.sh"
bash "$root/tools/install-deps.sh"
as_user bash "$root/tools/build.sh"
exec "${as_user_prefix[@]}" "$root/build/host/vosk_host" "$@"
