#!/usr/bin/env bash
# Installs what is missing, builds, and opens the spell-checker on the
# shipped data set. Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. To open the window on a virtual display, run:"
  echo "  xvfb-run -a build/quorle"
  echo "The command line needs no display, for example: build/quorle check kavi"
  exit 1
fi
exec build/quorle "$@"
