#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Only asks apt when something is missing, so a second run costs nothing.
set -euo pipefail

packages=(
    cmake g++ make      # the build
    qt6-base-dev        # Qt 6 Widgets, Gui, Core and Qt Test
    qt6-base-dev-tools  # moc, rcc, uic for the build
    xvfb xdotool xauth  # the end-to-end test clicks the real program on a virtual screen
    x11-utils openbox   # ... reads the windows' places and states, also under a window manager
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
