#!/bin/sh
# Throughput of formconv's conversions (through the library, in memory) next to the Free Pascal
# peer's on the same generated form, in one run; then both as whole processes
# (bench/formconv-process.py, which generates its form with seed 7). Usage: bench/formconv-vs-peer.sh [BUILD_DIR] [N]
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

echo "== formconv and the peer as whole processes (file in, file out)"
python3 bench/formconv-process.py "$build" "$n"
