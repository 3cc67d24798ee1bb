#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz and runs each of them for a while on its corpus and dictionary.
#
#   fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]     (default 600 seconds, every target)
#
# Targets: document registry profile numbertext subtree csv bulk handoff launch. The seeds in fuzz/corpus/<target>/ are
# copied into build/fuzz/corpus/<target>/, which the runs grow; the tree stays clean.
# Inputs that fail land in build/fuzz/findings/<target>/ and the full output in
# build/fuzz/logs/<target>.log. Exit code 1 when any target found something.
# JOBS sets the build's parallelism (default: all cores). KEEP_GOING=1 runs each target in
# libFuzzer's fork mode, which goes on after a finding and so collects several per run.
# Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(document registry profile numbertext subtree csv bulk handoff launch)
case "$seconds" in '' | *[!0-9]*) echo "usage: fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]" >&2; exit 2 ;; esac

fuzz/install-clang.sh
scripts/install-deps.sh

build=$root/build/fuzz
nice -n 19 cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" \
  -DPELLOR_FUZZ=ON -DPELLOR_BUILD_TESTS=OFF -DPELLOR_SANITIZE=OFF >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
nice -n 19 cmake --build "$build" -j "${JOBS:-$(nproc)}" --target "${build_targets[@]}"

# Longest input per target: documents need room for a few nodes; registry files and number
# texts room for the deep key paths and long digit runs whose cost grows faster than their
# length (a run over the 10-second -timeout is a finding).
max_len() {
  case "$1" in
    document) echo 65536 ;;
    registry) echo 65536 ;;
    profile) echo 4096 ;;
    numbertext) echo 65536 ;;
    subtree) echo 65536 ;;
    csv) echo 65536 ;;
    bulk) echo 4096 ;;
    handoff) echo 140000 ;;
    launch) echo 4096 ;;
    *) echo "unknown target $1" >&2; exit 2 ;;
  esac
}

mkdir -p "$build/tmp" "$build/home" "$build/logs"
export TMPDIR=$build/tmp HOME=$build/home QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1

found=0
summary=()
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  findings=$build/findings/$t
  log=$build/logs/$t.log
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  touch "$log.start"
  echo "== $t: ${seconds}s, log in ${log#$root/}"
  mode=()
  [ "${KEEP_GOING:-0}" = 1 ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  set +e
  nice -n 19 "$build/bin/fuzz_$t" "$corpus" \
    -dict="fuzz/dict/$t.dict" -max_len="$(max_len "$t")" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${mode[@]}" >"$log" 2>&1
  rc=$?
  set -e
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
  [ -z "$execs" ] && execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  new=$(find "$findings" -type f -newer "$log.start" | sort)
  rm -f "$log.start"
  if [ "$rc" -ne 0 ] || [ -n "$new" ]; then
    found=1
    summary+=("$t: ${execs:-?} executions, FOUND:")
    # Each failing input once more on its own for its message; inputs that fail at the same
    # place in the code are listed once, with their number.
    declare -A count=() example=()
    keys=()
    for f in $new; do
      msg=$(timeout 60 "$build/bin/fuzz_$t" -timeout=10 "$f" 2>&1 |
        grep -m1 -E '==FUZZ FINDING==|runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|ERROR: libFuzzer' |
        sed 's/^==[0-9]*== *//' | cut -c1-400 || true)
      key=$(grep -oE '[A-Za-z0-9_./-]+\.(cpp|h):[0-9]+' <<<"$msg" | head -1 || true)
      key=${key:-${msg:-exit code $rc}}
      if [ -z "${count[$key]+x}" ]; then
        keys+=("$key")
        count[$key]=0
        example[$key]="${f#$root/}: ${msg:-no message on replay (see the log)}"
      fi
      count[$key]=$((count[$key] + 1))
    done
    [ ${#keys[@]} -eq 0 ] && summary+=("    exit code $rc, no input kept (see the log)")
    for key in "${keys[@]}"; do
      summary+=("    ${count[$key]} input(s) like ${example[$key]}")
    done
    unset count example
  else
    summary+=("$t: ${execs:-?} executions, nothing found")
  fi
done

echo
echo "== Fuzzing summary"
printf '%s\n' "${summary[@]}"
exit "$found"
