#!/usr/bin/env bash
# Draws every picture of the game again and writes them to assets/.
# Installs what the generator needs (giflib, libjpeg, Qt SVG and the Twemoji SVG set
# from npm, the latter into the build folder), builds it and runs it.
# Usage: tools/picture_generator/make-pictures.sh [preview folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
build="$root/build-pictures"
preview="${1:-$build/preview}"

needed=(libgif-dev libjpeg62-turbo-dev qt6-svg-dev)
# Some machines bring npm with their own Node.js; Debian's npm is only wanted where there is none.
command -v npm >/dev/null || needed+=(npm)
scripts/install-dependencies.sh "${needed[@]}"

# The emoji set is pinned, so that the pictures come out the same every time.
emoji_version=16.0.1
emoji="$build/npm/node_modules/@discordapp/twemoji/dist/svg"
if [ ! -f "$build/npm/node_modules/@discordapp/twemoji/package.json" ] ||
   ! grep -q "\"version\": \"$emoji_version\"" "$build/npm/node_modules/@discordapp/twemoji/package.json"; then
    mkdir -p "$build/npm"
    npm install --prefix "$build/npm" --no-audit --no-fund --no-save "@discordapp/twemoji@$emoji_version"
fi

cmake -S . -B "$build" -DBUILD_TESTING=OFF -DBUILD_PICTURE_GENERATOR=ON -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)" --target picture_generator
"$build/tools/picture_generator/picture_generator" \
    --emoji "$emoji" \
    --font "$root/assets/fonts/DejaVuSans-Bold.ttf" \
    --out "$root/assets" \
    --preview "$preview"
