#!/usr/bin/env bash
# Every Debian package Ironshift needs to build, test and run, listed once.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev
  libgles2-mesa-dev libegl1-mesa-dev libgl1-mesa-dri
  libglm-dev libbullet-dev librecast-dev
  libsqlite3-dev libtweeny-dev libstb-dev fonts-dejavu-core
  libspdlog-dev libfmt-dev libhowardhinnant-date-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
