#!/bin/sh
# Throughput of formconv's conversions (through the library, in memory) next to the Free Pascal
# peer's on the same generated form, in one run. Usage: bench/formconv-vs-peer.sh [BUILD_DIR] [N]
#   BUILD_DIR  build tree with bin/bench_formats (default: build)   N  components (default: 20000)
# Prints MB/s of input per conversion (MB = 10^6 bytes) for both.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
n=${2:-20000}
shared=../shared
form=/tmp/rvx-bench-form-$n.txt
[ -f "$form" ] || python3 "$shared/tools/gen-big-form.py" "$n" 42 "$form"
peer=$(sh "$shared/tools/fpc-peer/build.sh" "$build/fpc-peer")
"$peer" t2b "$form" "/tmp/rvx-bench-form-$n.bin"
bytes=$(wc -c < "$form")
echo "form: $n components, $bytes bytes of text, $(wc -c < /tmp/rvx-bench-form-$n.bin) bytes of binary"

echo "== peer (Free Pascal), 10 conversions each"
"$peer" bench t2b "$form" 10
"$peer" bench b2t "/tmp/rvx-bench-form-$n.bin" 10

echo "== formconv's library (C++), text->binary and binary->text"
"$build/bin/bench_formats" --benchmark_filter="BM_(TextToBinary|BinaryToText)/$n/" \
  --benchmark_min_time=1 2>/dev/null | grep -E "BM_" | \
  awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^bytes_per_second=/) rate = $i; print $1 ": " rate " (bytes of input per second of wall time, M = 2^20)" }'

echo "== formconv, the program (file in, file out, 10 runs each)"
for target in binary text; do
  in=$form; [ $target = text ] && in=/tmp/rvx-bench-form-$n.bin
  start=$(date +%s.%N)
  for i in 1 2 3 4 5 6 7 8 9 10; do "$build/bin/formconv" --to $target "$in" /tmp/rvx-bench-out; done
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" -v b="$(wc -c < "$in")" -v t=$target \
    'BEGIN { printf "formconv --to %s: %.1f MB/s of input (process start and file I/O included)\n", t, 10 * b / (e - s) / 1e6 }'
done
rm -f /tmp/rvx-bench-out
