#!/usr/bin/env bash
# Builds mirrel-fuzz and fuzzes each target in turn for that many seconds, or only the targets named by
# their keys (docs/fuzzing.md). Findings land in build/fuzz/findings/, the grown corpus in build/fuzz/corpus/.
#   scripts/fuzz.sh [SECONDS] [KEYS]        scripts/fuzz.sh 120 RF
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build.sh

seconds=${1:-120}
keys=${2:-EBARTFMXVNCDGK}

install_packages
build fuzz
mkdir -p build/fuzz/findings
for ((i = 0; i < ${#keys}; i++)); do
    key=${keys:i:1}
    corpus=build/fuzz/corpus/$key
    mkdir -p "$corpus"
    say "Fuzzing target $key for $seconds s"
    MIRREL_FUZZ_TARGET=$key build/fuzz/bin/mirrel-fuzz "$corpus" tools/fuzz/seeds -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/fuzz/findings/ ||
        fail "target $key found a fault; rerun it with: build/fuzz/bin/mirrel-fuzz build/fuzz/findings/FILE"
done
