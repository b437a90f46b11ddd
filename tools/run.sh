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

# An argument as a message quotes it, as the program does (tools/InputFile.h): printable ASCII and
# whole UTF-8 characters kept, tab and line ends as \t, \n, \r, every other byte as \xNN, and past
# 80 columns cut short with "...".
printable() {
    local LC_ALL=C
    local text="$1" out="" shown=0 i=0 n c b code len k d width piece
    n=${#text}
    while ((i < n)); do
        c="${text:i:1}"
        printf -v b '%d' "'$c"
        ((b < 0)) && ((b += 256))
        len=1 piece=""
        if ((b >= 0x20 && b < 0x7f)); then piece="$c"
        elif ((b == 9)); then piece='\t'
        elif ((b == 10)); then piece='\n'
        elif ((b == 13)); then piece='\r'
        else
            len=0
            if ((b >= 0xc2 && b <= 0xdf)); then len=2; elif ((b >= 0xe0 && b <= 0xef)); then len=3
            elif ((b >= 0xf0 && b <= 0xf4)); then len=4; fi
            if ((len > 0 && i + len <= n)); then
                code=$((b & (0x7f >> len)))
                for ((k = 1; k < len; ++k)); do
                    printf -v d '%d' "'${text:i+k:1}"
                    ((d < 0)) && ((d += 256))
                    if (((d & 0xc0) != 0x80)); then len=0; break; fi
                    code=$(((code << 6) | (d & 0x3f)))
                done
                local least=(0 0 0x80 0x800 0x10000)
                if ((len > 0)) && ((code < least[len] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || code < 0xa0)); then len=0; fi
            else
                len=0
            fi
            if ((len > 0)); then piece="${text:i:len}"; else printf -v piece '\\x%02x' "$b"; len=1; fi
        fi
        width=${#piece}
        ((len > 1)) && width=1
        if ((shown + width > 80)); then printf '%s...' "$out"; return; fi
        out+="$piece"
        ((shown += width, i += len))
    done
    printf '%s' "$out"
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
            [[ "$value" =~ ^[1-7]$ ]] || refuse "--stop-after-save needs a save number from 1 to 7, not '$(printable "$value")'"
            stop=1 ;;
        --pictures)
            ((i + 1 < ${#args[@]})) && [[ -n "${args[i + 1]}" ]] || refuse "--pictures needs a folder"
            ((++i))
            pictures=1 ;;
        --run)
            ((i + 1 < ${#args[@]})) || refuse "--run needs a number of seconds"
            value="${args[++i]}"
            seconds_ok "$value" || refuse "--run needs a number of seconds above 0 and at most 3600, not '$(printable "$value")'"
            run=1 ;;
        -*) refuse "unknown option '$(printable "$arg")'" ;;
        *) refuse "unexpected argument '$(printable "$arg")'" ;;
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
