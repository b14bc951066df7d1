#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-dependencies.sh
cmake -S . -B build -DBUILD_TESTING=OFF
cmake --build build --parallel "$(nproc)" --target zabavna-igra
exec build/app/zabavna-igra
