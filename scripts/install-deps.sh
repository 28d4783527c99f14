#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tolvane need.
# Only what is missing is installed; the package lists are refreshed only then.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev qt6-translations-l10n
  libsqlite3-dev sqlite3
  libquazip1-qt6-dev libpugixml-dev zlib1g-dev
  libgtest-dev
  fonts-liberation2 fonts-noto-core fonts-dejavu-core
  xvfb xauth poppler-utils
)
# Desktop themes and a calculator are nice to have but never required.

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1 || ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installation des paquets manquants : ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
