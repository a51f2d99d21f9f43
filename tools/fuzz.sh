#!/usr/bin/env bash
# Builds the decoders' fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for the given seconds (60 by
# default) from the seeds in tests/fuzz_seeds. Findings are written to
# build-fuzz/findings/<target>/; keep each as a regression case in
# tests/fixtures/fuzz_regressions/<format>/ once it is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKAELMOOR_FUZZ=ON -DKAELMOOR_SANITIZE=ON -DBUILD_TESTING=OFF \
  -DKAELMOOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz --target bmp_fuzzer png_fuzzer jpeg_fuzzer x_file_fuzzer
for format in bmp png jpeg x; do
  target="${format/#x/x_file}_fuzzer"
  corpus="build-fuzz/corpus/$format"
  findings="build-fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== $target for ${seconds}s"
  dictionary=()
  [ -f "fuzz/$format.dict" ] && dictionary=(-dict="fuzz/$format.dict")
  "build-fuzz/fuzz/$target" "${dictionary[@]}" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" "$corpus" "tests/fuzz_seeds/$format" 2>&1 | tail -n 4
done
