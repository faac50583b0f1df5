#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# when any is missing (apt-get as root, or through sudo).
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libicu-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2 fonts-lohit-gujr fonts-go
  hunspell-gu aspell aspell-gu tesseract-ocr tesseract-ocr-guj
  hunspell gettext python3
  emacs-nox
  xvfb xauth
  desktop-file-utils appstream dpkg-dev librsvg2-bin lintian man-db
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
  apt_get=(sudo apt-get)
else
  echo "Missing packages and neither root nor sudo: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" -o DPkg::Lock::Timeout=600 update -qq
"${apt_get[@]}" -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" </dev/null
