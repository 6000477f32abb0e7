#!/usr/bin/env bash
# Installs what building, running and testing Kettlewise needs on Debian 12. Idempotent:
# a second run installs nothing when everything is present.
set -euo pipefail

packages=(
  g++ clang libclang-rt-14-dev lld cmake ninja-build ccache pkg-config
  libwxgtk3.2-dev libwxgtk-webview3.2-dev libcurl4-openssl-dev libssl-dev rapidjson-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  libsecret-1-dev  # the desktop secret service keeps the cloud and proxy passwords
  libgtk-3-dev  # what the toolkit wrapper does not offer: a frame's first allocation, an entry's padding
  xvfb xauth locales
  xdotool  # the smoke tests type into the real program's window
  libxtst-dev  # the window tests turn the mouse wheel through the X server's test extension
  x11-apps  # xwd: a smoke test reads the screen to see each page it clicks shown
  openbox x11-utils  # a window manager for a smoke test, as on a desktop; xprop sees it running
  pulseaudio-utils  # paplay: plays the brew-day alarm where the toolkit has no sound backend
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The test suite also runs under a comma-decimal locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
