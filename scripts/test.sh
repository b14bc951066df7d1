#!/usr/bin/env bash
# Builds the game with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
cmake -S . -B build-tests -DBUILD_TESTING=ON
cmake --build build-tests --parallel "$(nproc)"
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)"
