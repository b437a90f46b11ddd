#!/usr/bin/env bash
# A profile-guided build of the battle program and its benchmark (GCC). Builds an instrumented
# training tree, plays the battle program's own fixture battles there to record a profile, then
# builds the profiled tree from it and checks that the fixtures still give their recorded checksums.
#   tools/battle/profiled-build.sh [TRAINING_TREE] [PROFILED_TREE]
# Defaults: build-battle-training/ and build-battle-profiled/ in the source tree. Each run trains
# afresh; VOSK_JOBS sets the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
refuse() {
  echo "profiled-build.sh: $1 (see bash tools/battle/profiled-build.sh --help)" >&2
  exit 2
}
trees=()
for arg in "$@"; do
  case "$arg" in
    -h | --help)
      echo "usage: bash tools/battle/profiled-build.sh [TRAINING_TREE] [PROFILED_TREE]"
      echo "A profile-guided build of the battle program and its benchmark (GCC): trains in TRAINING_TREE"
      echo "(default build-battle-training/), builds from the profile in PROFILED_TREE (default"
      echo "build-battle-profiled/) and checks the fixtures' checksums there. VOSK_JOBS sets the jobs."
      exit 0 ;;
    -*) refuse "unknown option '$arg'" ;;
    "") refuse "a build tree's name is empty" ;;
    *) trees+=("$arg") ;;
  esac
done
((${#trees[@]} <= 2)) || refuse "takes at most two build trees, not ${#trees[@]}"
source "$root/tools/jobs.sh"
train="$(realpath -m -- "${trees[0]:-$root/build-battle-training}")"
use="$(realpath -m -- "${trees[1]:-$root/build-battle-profiled}")"
if [ "$train" = "$use" ]; then
  refuse "the training tree and the profiled tree must be two folders, not both $train"
fi
# Each tree is a folder of its own, or made here: never the source tree, nor a file or under one.
for tree in "$train" "$use"; do
  [ "$tree" != "$root" ] || refuse "a build tree cannot be the source tree $root"
  way="$tree"
  while [ ! -e "$way" ]; do way="$(dirname "$way")"; done
  [ -d "$way" ] || refuse "cannot make the build tree $tree: $way is not a folder"
done
fixtures="$root/tools/battle/fixtures"
recorded="$train/battle-profile"

# The battles the program's tests play: fixture and arguments.
recorded_runs=(
  "quest_simple --seed 5 --bot --seconds 60"
  "quest_boss --seed 11 --bot --seconds 150"
  "arena --seed 7 --bot --seconds 60"
  "quest_lose --seed 3 --bot --continue 0 --seconds 60"
  "full_field --seed 5 --bot --seconds 20 --no-effects"
  "quest_conditions --seed 4 --bot --seconds 120"
  "quest_targets --seed 8 --bot --seconds 90"
)
presented_runs=(
  "quest_simple --seed 5 --bot --seconds 60"
  "quest_boss --seed 11 --bot --seconds 150"
  "arena --seed 7 --bot --seconds 60"
  "quest_lose --seed 3 --bot --continue 1 --seconds 60"
)

# Plays each recorded battle with PROGRAM and compares it with its recorded checksums.
check_recorded() {
  local program="$1" run fixture failed=0
  for run in "${recorded_runs[@]}"; do
    fixture="${run%% *}"
    # shellcheck disable=SC2086
    if ! "$program" "$fixtures/$fixture.json" ${run#* } 2>/dev/null | cmp -s - "$fixtures/$fixture.expected"; then
      echo "$program: $fixture does not give its recorded checksums" >&2
      failed=1
    fi
  done
  return "$failed"
}

echo "== training tree $train"
cmake -S "$root" -B "$train" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_BATTLE_PROFILE=generate \
      -DVOSK_BATTLE_PROFILE_DIR="$recorded" >/dev/null
cmake --build "$train" -j"$vosk_jobs" --target vosk_battle layouts resources
# The build's own tools may have run instrumented code: the profile holds the battles below only.
rm -rf "$recorded"
check_recorded "$train/vosk_battle"
# Plays one more battle for the profile only.
train_on() {
  if ! "$train/vosk_battle" "$fixtures/$1.json" "${@:2}" >/dev/null 2>"$train/training.log"; then
    cat "$train/training.log" >&2
    echo "the training battle $* failed" >&2
    exit 1
  fi
}
for run in "${presented_runs[@]}"; do
  # shellcheck disable=SC2086
  train_on $run
  # shellcheck disable=SC2086
  train_on $run --presented
done
# A long full field at the benchmark's frame rate, effects off.
train_on full_field --seed 9 --bot --seconds 600 --fps 60 --no-effects
if ! compgen -G "$recorded/*.gcda" >/dev/null; then
  echo "the training recorded no profile in $recorded" >&2
  exit 1
fi
touch "$recorded/trained.stamp"

echo "== profiled tree $use"
mkdir -p "$use"
rm -rf "$use/battle-profile"
cp -r "$recorded" "$use/battle-profile"
cmake -S "$root" -B "$use" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOSK_BATTLE_PROFILE=use \
      -DVOSK_BATTLE_PROFILE_DIR="$use/battle-profile" >/dev/null
targets=(vosk_battle layouts resources)
# The benchmark is there when Google Benchmark is installed.
bench=0
if cmake --build "$use" --target help | grep -w battle_bench >/dev/null; then
  targets+=(battle_bench)
  bench=1
fi
cmake --build "$use" -j"$vosk_jobs" --target "${targets[@]}"
check_recorded "$use/vosk_battle"

echo "The profiled battle program in $use gives the recorded checksums."
if [ "$bench" = 1 ]; then
  echo "The benchmark:"
  echo "  cd $use && ./battle_bench --benchmark_filter='BM_(Empty|TenAgainstTen/|Fifty)' --benchmark_repetitions=3"
else
  echo "Google Benchmark is not installed: no benchmark was built."
fi
