#!/usr/bin/env bash
# Builds and runs every test twice: a normal build (build/) and an AddressSanitizer +
# UndefinedBehaviorSanitizer build (build-asan/). Exits non-zero when any test fails. Each stage's
# time is printed as it ends, and all of them again at the end (failed or not).
set -euo pipefail
cd "$(dirname "$0")"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
jobs=$(nproc)

times=()
report_times() {
  [ ${#times[@]} -gt 0 ] || return 0
  echo "== stage times"
  printf '   %s\n' "${times[@]}"
}
trap report_times EXIT

# stage NAME COMMAND...: runs the command and records how long it took.
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "== $name"
  "$@" || status=$?
  local took=$((SECONDS - start))
  times+=("$(printf '%-34s %3dm%02ds%s' "$name" $((took / 60)) $((took % 60)) \
    "$([ $status -eq 0 ] || echo '  (failed)')")")
  echo "== $name: $((took / 60))m$((took % 60))s"
  return $status
}

stage "setup and build (normal)" ./setup.sh
stage "tests (normal build)" ctest --test-dir build --output-on-failure -j "$jobs"
stage "setup and build (sanitizer)" ./setup.sh --sanitize
stage "tests (sanitizer build)" ctest --test-dir build-asan --output-on-failure -j "$jobs"
