#!/usr/bin/env bash
# Installs the Debian package with apt on this machine, uses it as a person
# would, then purges it and checks that it left nothing behind.
# It changes the machine's installed packages, so it is run by hand (as root),
# not by ctest:
#   tests/package/test_apt.sh [BUILD_DIR]   (default: build; runs cpack there)
set -euo pipefail
build=$(realpath "${1:-build}")

if [ "$(id -u)" -ne 0 ]; then
  echo "test_apt.sh installs a package: run it as root" >&2
  exit 2
fi
if dpkg-query -W -f='${Status}' quorle 2>/dev/null | grep -q "installed"; then
  echo "quorle is already installed here; test_apt.sh leaves that copy alone" >&2
  exit 2
fi

(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/quorle_*_"$(dpkg --print-architecture)".deb)
echo "== package: $package"

failures=0
check() {  # check DESCRIPTION COMMAND...: runs COMMAND, reports the outcome
  local description=$1
  shift
  if "$@"; then
    echo "ok   $description"
  else
    echo "FAIL $description" >&2
    failures=$((failures + 1))
  fi
}

# The folders that exist before, so that afterwards only the package's own
# are expected to be gone.
mapfile -t contents < <(dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\.||; s|/$||' | grep .)
existed=()
for path in "${contents[@]}"; do
  [ -e "$path" ] && existed+=("$path")
done

echo "== apt-get install $package"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$package" </dev/null
echo "== dpkg -L quorle"
dpkg -L quorle

# Output is taken whole before grep, which would otherwise close the pipe early.
check_from_root() {
  local output
  output=$(cd / && quorle check kavi) && grep -qx $'status\tExact spelling' <<<"$output"
}
man_page() {
  local page
  page=$(MANPAGER=cat MANWIDTH=80 man quorle 2>/dev/null | col -b) &&
    grep -q "quorle - spell-checker for Gujarati" <<<"$page"
}
check "quorle on the PATH is /usr/bin/quorle" test "$(command -v quorle)" = /usr/bin/quorle
check "'quorle check kavi' run from / gives Exact spelling" check_from_root
check "'man quorle' renders the page" man_page
check "menu entry /usr/share/applications/quorle.desktop is valid" \
  desktop-file-validate /usr/share/applications/quorle.desktop
check "icon in the hicolor theme" test -s /usr/share/icons/hicolor/48x48/apps/quorle.png
check "AppStream data is valid" appstreamcli validate --no-net \
  --override=cid-desktopapp-is-not-rdns=info /usr/share/metainfo/quorle.metainfo.xml

# The package has no configuration files, so remove already forgets it;
# purge is there for whatever dpkg still remembers.
echo "== apt-get remove quorle, then purge"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q quorle </dev/null
if dpkg-query -W quorle >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quorle </dev/null
fi
check "dpkg no longer knows quorle" bash -c '! dpkg-query -W quorle 2>/dev/null'
left=()
for path in "${contents[@]}"; do
  if [ -e "$path" ] && ! printf '%s\n' "${existed[@]}" | grep -qxF "$path"; then
    left+=("$path")
  fi
done
check "no file or folder of the package is left (${#contents[@]} paths looked at)" test ${#left[@]} -eq 0
[ ${#left[@]} -eq 0 ] || printf 'left: %s\n' "${left[@]}" >&2
ls -d /usr/bin/quorle /usr/share/quorle /usr/share/doc/quorle /usr/share/man/man1/quorle.1.gz \
  /usr/share/applications/quorle.desktop 2>&1 || true

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed with apt, used, purged: all fine"
