#!/usr/bin/env bash
# Builds the game with its tests and runs every test; then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer in a second folder and runs every test there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
cmake -S . -B build-tests -DBUILD_TESTING=ON
cmake --build build-tests --parallel "$(nproc)"
ctest --test-dir build-tests --output-on-failure --parallel "$(nproc)"

cmake -S . -B build-sanitize -DBUILD_TESTING=ON -DGAME_SANITIZE=ON
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
