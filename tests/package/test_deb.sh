#!/usr/bin/env bash
# Makes the Debian package with CPack in the build folder and checks it
# without installing it: its name, its computed dependencies, a stripped
# binary, and lintian with no finding down to the informational ones
# (accepted findings are overridden in packaging/lintian-overrides, with
# their reasons).
#   test_deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
cd "$build"

package=quorle_${version}_$(dpkg --print-architecture).deb
rm -f "$package"
cpack -G DEB >/dev/null
[ -s "$package" ] || { echo "FAIL: cpack made no $package" >&2; exit 1; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Depends comes from dpkg-shlibdeps: the Qt libraries the binary links.
depends=$(dpkg-deb --field "$package" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  [[ ", $depends," == *", $library"[\ ,]* ]] || fail "Depends lacks $library: $depends"
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --extract "$package" "$scratch"
sections=$(readelf --sections "$scratch/usr/bin/quorle")
if grep -qE '\.symtab|\.debug_' <<<"$sections"; then
  fail "usr/bin/quorle is not stripped"
fi

# lintian warns on stderr that it runs as root; its findings go to stdout.
findings=$(lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$package" 2>/dev/null) ||
  fail "lintian: $findings"

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "$package: dependencies computed ($depends), binary stripped, lintian clean"
