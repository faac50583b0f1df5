#!/usr/bin/env bash
# Makes the Debian packages with CPack in the build folder and checks each
# without installing it: its architecture, its dependencies and relations,
# the files it holds, a stripped binary, and lintian with no finding down to
# the informational ones (an accepted finding is overridden in
# packaging/lintian-overrides, with its reason).
#   test_deb.sh BUILD_DIR VERSION WITH_HUNSPELL(ON|OFF)
set -euo pipefail
build=$1 version=$2 with_hunspell=$3
cd "$build"

architecture=$(dpkg --print-architecture)
program=quorle_${version}_${architecture}.deb
data=quorle-data_${version}_all.deb
hunspell=hunspell-gu-quorle_${version}_all.deb
packages=("$program" "$data")
case "$with_hunspell" in
  ON|on|1|TRUE|true) packages+=("$hunspell") ;;
esac
rm -f quorle_*.deb quorle-data_*.deb hunspell-gu-quorle_*.deb
cpack -G DEB >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# has_relation FIELD_VALUE ITEM: ITEM is one of the comma-separated entries.
has_relation() { [[ ", $1," == *", $2"[\ ,]* ]]; }
files_of() { dpkg-deb --fsys-tarfile "$1" | tar -t | sed 's|^\./|/|' | grep -v '/$'; }

for package in "${packages[@]}"; do
  if [ ! -s "$package" ]; then
    fail "cpack made no $package"
    continue
  fi
  # lintian warns on stderr that it runs as root; its findings go to stdout.
  findings=$(lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$package" 2>/dev/null) ||
    fail "lintian on $package: $findings"
  echo "$package: $(du -k "$package" | cut -f1) kB, installed $(dpkg-deb --field "$package" Installed-Size) kB"
done
[ "$failures" -eq 0 ] || exit 1

# --- quorle: the program -----------------------------------------------------
[ "$(dpkg-deb --field "$program" Architecture)" = "$architecture" ] || fail "$program is not $architecture"
depends=$(dpkg-deb --field "$program" Depends)
# dpkg-shlibdeps: the libraries the binary links; then the data set of the
# same version and the fonts the window asks for.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  has_relation "$depends" "$library" || fail "quorle Depends lacks $library: $depends"
done
has_relation "$depends" "quorle-data (= $version)" || fail "quorle does not depend on quorle-data (= $version): $depends"
has_relation "$depends" "fonts-go" || fail "quorle does not depend on fonts-go (capital I with serifs): $depends"
has_relation "$depends" "fonts-lohit-gujr | fonts-gujr | fonts-noto-core" ||
  fail "quorle does not depend on a Gujarati font: $depends"
files=$(files_of "$program")
for binary in /usr/bin/quorle /usr/libexec/quorle/quorle-qt; do
  grep -qx "$binary" <<<"$files" || fail "quorle holds no $binary"
done
grep -q '^/usr/share/quorle/' <<<"$files" && fail "quorle holds the data set"
grep -q '^/usr/share/lintian/' <<<"$files" && fail "quorle carries lintian overrides"
dpkg-deb --extract "$program" "$scratch/program"
for binary in usr/bin/quorle usr/libexec/quorle/quorle-qt; do
  if readelf --sections "$scratch/program/$binary" | grep -qE '\.symtab|\.debug_'; then
    fail "$binary is not stripped"
  fi
done

# --- quorle-data: the data set, for every architecture ----------------------
[ "$(dpkg-deb --field "$data" Architecture)" = all ] || fail "$data is not Architecture: all"
files=$(files_of "$data")
for file in key.txt wordformat.txt longtext.txt gopika.map pga.txt pgh.txt; do
  grep -qx "/usr/share/quorle/$file" <<<"$files" || fail "quorle-data lacks /usr/share/quorle/$file"
done
outside=$(grep -vE '^/usr/share/(quorle|doc/quorle-data|lintian/overrides)/' <<<"$files" || true)
[ -z "$outside" ] || fail "quorle-data holds files outside its folders: $outside"
dpkg-deb --extract "$data" "$scratch/data"
for file in key.txt pga.txt pgk.txt; do
  cmp -s "$file" "$scratch/data/usr/share/quorle/$file" || fail "quorle-data's $file differs from the build's"
done
# The compiled index, where the build made one: the package keeps the page
# files' times, so the unpacked data set's index is used without a word.
if [ -e dictionary.idx ]; then
  grep -qx /usr/share/quorle/dictionary.idx <<<"$files" || fail "quorle-data lacks /usr/share/quorle/dictionary.idx"
  notices=$(echo કમલ | ./quorle --data-dir "$scratch/data/usr/share/quorle" -l 2>&1 >/dev/null || true)
  [ -z "$notices" ] || fail "-l on quorle-data's data set says: $notices"
fi

# --- hunspell-gu-quorle: the export where hunspell's users look -------------
if [[ " ${packages[*]} " == *" $hunspell "* ]]; then
  [ "$(dpkg-deb --field "$hunspell" Architecture)" = all ] || fail "$hunspell is not Architecture: all"
  field() { dpkg-deb --field "$hunspell" "$1"; }
  has_relation "$(field Depends)" dictionaries-common || fail "hunspell-gu-quorle Depends: $(field Depends)"
  for virtual in hunspell-dictionary hunspell-dictionary-gu; do
    has_relation "$(field Provides)" "$virtual" || fail "hunspell-gu-quorle does not provide $virtual"
  done
  has_relation "$(field Conflicts)" hunspell-gu || fail "hunspell-gu-quorle does not conflict with hunspell-gu"
  has_relation "$(field Replaces)" hunspell-gu || fail "hunspell-gu-quorle does not replace hunspell-gu"
  files=$(files_of "$hunspell")
  expected=$(printf '%s\n' /usr/share/doc/hunspell-gu-quorle/changelog.gz \
    /usr/share/doc/hunspell-gu-quorle/copyright /usr/share/hunspell/gu_IN.aff /usr/share/hunspell/gu_IN.dic)
  [ "$(sort <<<"$files")" = "$expected" ] || fail "hunspell-gu-quorle holds: $files"
  dpkg-deb --extract "$hunspell" "$scratch/hunspell"
  for file in gu_IN.aff gu_IN.dic; do
    cmp -s "hunspell/$file" "$scratch/hunspell/usr/share/hunspell/$file" ||
      fail "hunspell-gu-quorle's $file is not the build's export"
  done
  grep -q '^Files: usr/share/hunspell/gu_IN.aff' "$scratch/hunspell/usr/share/doc/hunspell-gu-quorle/copyright" ||
    fail "the copyright file has no stanza for the hunspell files"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "${packages[*]}: architectures, relations and files right, binary stripped, lintian clean"
