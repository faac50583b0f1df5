#!/usr/bin/env bash
# Installs the Debian packages (quorle, quorle-data and, when built,
# hunspell-gu-quorle) with apt on this machine, uses them as a person would,
# then purges them and checks that they left nothing behind.
# It changes the machine's installed packages, so it is run by hand (as root),
# not by ctest:
#   tests/package/test_apt.sh [BUILD_DIR]   (default: build; runs cpack there)
set -euo pipefail
build=$(realpath "${1:-build}")

if [ "$(id -u)" -ne 0 ]; then
  echo "test_apt.sh installs a package: run it as root" >&2
  exit 2
fi
for name in quorle quorle-data hunspell-gu-quorle; do
  if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "installed"; then
    echo "$name is already installed here; test_apt.sh leaves that copy alone" >&2
    exit 2
  fi
done

(cd "$build" && rm -f quorle_*.deb quorle-data_*.deb hunspell-gu-quorle_*.deb && cpack -G DEB >/dev/null)
mapfile -t packages < <(ls "$build"/quorle_*_"$(dpkg --print-architecture)".deb "$build"/quorle-data_*_all.deb \
  "$build"/hunspell-gu-quorle_*_all.deb 2>/dev/null)
names=()
for package in "${packages[@]}"; do
  names+=("$(dpkg-deb --field "$package" Package)")
done
echo "== packages: ${packages[*]}"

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
mapfile -t contents < <(for package in "${packages[@]}"; do
  dpkg-deb --fsys-tarfile "$package" | tar -t | sed 's|^\.||; s|/$||' | grep .
done | sort -u)
existed=()
for path in "${contents[@]}"; do
  [ -e "$path" ] && existed+=("$path")
done

# hunspell-gu-quorle takes hunspell-gu's place; it comes back at the end.
had_hunspell_gu=false
if dpkg-query -W -f='${Status}' hunspell-gu 2>/dev/null | grep -q "install ok installed"; then
  had_hunspell_gu=true
fi

echo "== apt-get install ${packages[*]}"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${packages[@]}" </dev/null
echo "== dpkg -L ${names[*]}"
dpkg -L "${names[@]}"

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
check "AppStream data is valid" appstreamcli validate --no-net /usr/share/metainfo/example.quorle.Quorle.metainfo.xml
check "a font with Gujarati letters is installed" bash -c '[ -n "$(fc-list :lang=gu family)" ]'
check "the Go face (capital I with serifs) is installed" bash -c 'fc-list : family | grep -qx Go'
if [[ " ${names[*]} " == *" hunspell-gu-quorle "* ]]; then
  hunspell_check() {
    local answer
    answer=$(echo "ભાશા" | hunspell -i utf-8 -d gu_IN -a 2>/dev/null | sed -n 2p) && [[ "$answer" == "& ભાશા "*": ભાષા"* ]]
  }
  if command -v hunspell >/dev/null; then
    check "hunspell -d gu_IN finds the dictionary in /usr/share/hunspell" hunspell_check
  fi
fi

# The packages have no configuration files, so remove already forgets them;
# purge is there for whatever dpkg still remembers.
echo "== apt-get purge ${names[*]}"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "${names[@]}" </dev/null
for name in "${names[@]}"; do
  check "dpkg no longer knows $name" bash -c "! dpkg-query -W $name 2>/dev/null"
done
left=()
for path in "${contents[@]}"; do
  if [ -e "$path" ] && ! printf '%s\n' "${existed[@]}" | grep -qxF "$path"; then
    left+=("$path")
  fi
done
check "no file or folder of the package is left (${#contents[@]} paths looked at)" test ${#left[@]} -eq 0
[ ${#left[@]} -eq 0 ] || printf 'left: %s\n' "${left[@]}" >&2
ls -d /usr/bin/quorle /usr/share/quorle /usr/share/doc/quorle* /usr/share/man/man1/quorle.1.gz \
  /usr/share/applications/quorle.desktop /usr/share/doc/hunspell-gu-quorle 2>&1 || true

if $had_hunspell_gu && ! dpkg-query -W -f='${Status}' hunspell-gu 2>/dev/null | grep -q "install ok installed"; then
  echo "== apt-get install hunspell-gu (it was installed before)"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q hunspell-gu </dev/null
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed with apt, used, purged: all fine"
