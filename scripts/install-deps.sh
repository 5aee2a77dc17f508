#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need.
# Idempotent: only packages that are missing are installed; uses sudo when not root.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev nlohmann-json3-dev
  libssl-dev openssl libcurl4-openssl-dev libcpp-httplib-dev
  libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libimgui-dev libstb-dev
  fonts-dejavu-core fonts-nanum
  xvfb xauth python3 git
  # scripts/check-format.sh (clang-format, clang-format-diff) and scripts/tidy.sh; the layout they check
  # depends on the version (14 here)
  clang-format clang-tidy
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#PACKAGES[@]} packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
