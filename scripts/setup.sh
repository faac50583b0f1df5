#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# when any is missing (apt-get as root, or through sudo).
set -euo pipefail

packages=(
  cmake g++ make pkg-config ccache
  qt6-base-dev libgl-dev
  libgtest-dev libbenchmark-dev libicu-dev libxxhash-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2 fonts-lohit-gujr fonts-go
  hunspell-gu aspell aspell-gu tesseract-ocr tesseract-ocr-guj
  hunspell gettext python3 time
  emacs-nox
  neovim elpa-eglot
  xvfb xauth
  desktop-file-utils appstream dpkg-dev librsvg2-bin lintian man-db
  enchant-2 libreoffice-writer-nogui python3-uno
)
# npm, for web-ext below; a node.js from elsewhere may bring its own.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

# Mozilla's web-ext (its lint checks the dictionary's Firefox add-on), from
# the npm registry into the clone's own .tools/, which git ignores.
install_web_ext() {
  local tools
  tools="$(dirname "$0")/../.tools/web-ext"
  [ -x "$tools/node_modules/.bin/web-ext" ] && return 0
  npm install --prefix "$tools" --no-audit --no-fund --loglevel=error web-ext@8.10.0
}

if [ ${#missing[@]} -eq 0 ]; then
  install_web_ext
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
install_web_ext
