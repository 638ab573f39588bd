#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when
# any is missing. Runs as root, or through sudo.
set -euo pipefail

packages=(
	g++ cmake make pkg-config git
	libbullet-dev libsdl2-dev libopenal-dev libimgui-dev libstb-dev libepoxy-dev
	nlohmann-json3-dev libgl1-mesa-dri libegl1 xvfb xauth fonts-dejavu-core
	libgtest-dev libgmock-dev
)

missing=()
for package in "${packages[@]}"; do
	if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
		missing+=("$package")
	fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
