#!/usr/bin/env bash
# Takes the README's two screenshots from the real program on a virtual X screen:
# docs/board.png (the board at start-up) and docs/question.png (a question open).
# The roaming picture is caught the way a patient player would: by clicking one spot
# that only the roaming picture can cover, again and again, until the panel opens.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual-screen.sh
scripts/install-dependencies.sh xvfb xdotool imagemagick
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target zabavna-igra >/dev/null
mkdir -p docs

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_virtual_screen "$work"

build/app/zabavna-igra 2>/dev/null &
game=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "ЗАБАВНА ИГРА ЗА 4 КЛАС" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not show" >&2; exit 1; }

# A point of the window's client area, given in twips as the window design gives places.
pixel() { echo "$(($1 / 15)) $(($2 / 15))"; }
click() { xdotool mousemove --window "$window" $(pixel "$1" "$2") click 1; }
colour() { import -window "$window" -crop "1x1+$(($1 / 15))+$(($2 / 15))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }

sleep 1.5 # the first looks of the roaming picture have been drawn
import -window "$window" docs/board.png

# Player 1's token starts the turn; the question panel takes player 1's colour.
click 8200 3000
# Above the tokens and the step marks and left of the fairy, so only the roaming
# picture can lie there; once the panel is open the spot is on the question's text.
for _ in $(seq 600); do
    click 8000 1500
    sleep 0.1
    # The panel's own background, beside the caught picture, in player 1's colour.
    [ "$(colour 660 4500)" = "#FFC080" ] && break
done
[ "$(colour 660 4500)" = "#FFC080" ] || { echo "the roaming picture was not caught" >&2; exit 1; }
sleep 0.3 # the panel has been drawn whole
import -window "$window" docs/question.png
echo "docs/board.png and docs/question.png taken"
