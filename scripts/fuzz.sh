#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60) over
# a scratch copy of its seed corpus. Exits non-zero on the first finding: a crash, an input
# that runs for 10 seconds, or one that takes 2 GB. A finding worth keeping goes into
# fuzz/corpus/<target>/ (for the help file, as damaged-<what>.chm, which tst_helpfilereader reads).
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=$(for f in fuzz/fuzz_*.cpp; do [ -e "$f" ] && basename "$f" .cpp; done)
[ -n "$targets" ] || { echo "fuzz: no targets"; exit 0; }
# Only the targets and the help file (a seed) are built: the rest of the program is not fuzzed.
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DHEARTHWISE_FUZZ=ON \
    -DHEARTHWISE_BUILD_TESTS=OFF -DHEARTHWISE_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >/dev/null
fi
# shellcheck disable=SC2086
cmake --build build-fuzz --parallel "$(nproc)" --target hearthwise_help $targets >/dev/null
for t in $targets; do
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$t" ] && cp -r "fuzz/corpus/$t/." "$work/"
  # Some seeds are made by the build (the compiled help file, for one).
  [ -d "build-fuzz/fuzz/corpus/$t" ] && cp -r "build-fuzz/fuzz/corpus/$t/." "$work/"
  echo "fuzz: $t for ${seconds}s"
  # An input that runs 10 seconds or takes 2 GB counts as a finding, like a crash.
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$OLDPWD/fuzz/lsan-suppressions.txt" "$OLDPWD/build-fuzz/bin/$t" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$OLDPWD/build-fuzz/$t-" "$work" 2>&1 | tail -n 5)
  rm -rf "$work"
done
