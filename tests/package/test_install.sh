#!/usr/bin/env bash
# Installs the build into a scratch folder (DESTDIR, prefix /usr) and checks
# the installed program as a person would meet it: the layout, the program
# run from its installed path on the installed data set, the desktop entry,
# the AppStream data and the manual page.
#   test_install.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$root/usr
share=$usr/share
quorle=$usr/bin/quorle

# --- Layout -----------------------------------------------------------------
[ -x "$quorle" ] || fail "no executable bin/quorle"
[ -x "$usr/libexec/quorle/quorle-qt" ] || fail "no executable libexec/quorle/quorle-qt"
for file in \
    applications/quorle.desktop \
    metainfo/example.quorle.Quorle.metainfo.xml \
    icons/hicolor/scalable/apps/quorle.svg \
    man/man1/quorle.1.gz \
    doc/quorle/copyright \
    doc/quorle/changelog.gz; do
  [ -s "$share/$file" ] || fail "missing share/$file"
done

# Each PNG icon is drawn at the size its folder names (width and height are
# the big-endian words at bytes 16 and 20 of the PNG header).
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/quorle.png
  if [ ! -s "$icon" ]; then
    fail "missing icon ${size}x${size}"
    continue
  fi
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
  height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$width x $height" = "$size x $size" ] || fail "icon ${size}x${size} is $width x $height"
done

# The data set: every file the build put beside the executable, unchanged.
data_files=(key.txt wordformat.txt longtext.txt gopika.map)
for letter in a i u e o k g c j z t d n p f b m y r l v s h; do
  data_files+=("pg$letter.txt")
done
for file in "${data_files[@]}"; do
  [ -e "$build/$file" ] || continue   # gopika.map until the data set has it
  cmp -s "$build/$file" "$share/quorle/$file" || fail "share/quorle/$file differs from the build's"
done

# The hunspell export, where the build made one (the full dictionary).
for file in gu_IN.aff gu_IN.dic; do
  [ -e "$build/hunspell/$file" ] || continue
  cmp -s "$build/hunspell/$file" "$share/hunspell/$file" || fail "share/hunspell/$file is not the build's export"
done

# --- The installed program ---------------------------------------------------
[ "$("$quorle" --version)" = "quorle $version" ] || fail "--version is not 'quorle $version'"

# A command goes through quorle-qt, which reads the data set bin/quorle found.
if output=$("$quorle" check kavi); then
  grep -qx $'status\tExact spelling' <<<"$output" || fail "installed check kavi: no exact spelling in: $output"
else
  fail "installed check kavi exited $?"
fi

# The compiled index, where the build made one (the full dictionary): the
# install keeps the page files' times, so -l uses it without a word on stderr.
if [ -e "$build/dictionary.idx" ]; then
  cmp -s "$build/dictionary.idx" "$share/quorle/dictionary.idx" || fail "share/quorle/dictionary.idx differs from the build's"
  notices=$(echo કમલ | "$quorle" -l 2>&1 >/dev/null || true)
  [ -z "$notices" ] || fail "-l on the installed data set says: $notices"
fi

# It reads the data set from share/quorle: without a page file there, it stops.
mv "$share/quorle/pgk.txt" "$root/pgk.txt"
status=0
errors=$("$quorle" check kavi 2>&1 >/dev/null) || status=$?
[ "$status" = 2 ] && [ "$errors" = "Missing: pgk.txt" ] ||
  fail "without share/quorle/pgk.txt: exit $status, '$errors'"
mv "$root/pgk.txt" "$share/quorle/pgk.txt"

# --- Desktop entry and AppStream data ---------------------------------------
desktop=$share/applications/quorle.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for key in Name Name\\[gu\\] Comment Comment\\[gu\\] Categories Keywords; do
  grep -q "^$key=." "$desktop" || fail "desktop entry has no $key"
done
grep -qx "Exec=quorle" "$desktop" || fail "desktop entry does not run quorle"
grep -qx "Icon=quorle" "$desktop" || fail "desktop entry does not name the quorle icon"

# A reverse-domain component id, its file named by it, launched by the menu
# entry's id; appstreamcli exits 0 (informational notes aside).
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
metainfo=$share/metainfo/example.quorle.Quorle.metainfo.xml
grep -q "<id>example.quorle.Quorle</id>" "$metainfo" || fail "metainfo's id is not example.quorle.Quorle"
grep -q '<launchable type="desktop-id">quorle.desktop</launchable>' "$metainfo" ||
  fail "metainfo does not launch quorle.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

# --- Manual page ------------------------------------------------------------
page=$share/man/man1/quorle.1.gz
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l failed"
[ -z "$warnings" ] || fail "man page warnings: $warnings"
manual=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
grep -q "quorle $version" <<<"$manual" || fail "man page does not name version $version"

# Every command and option that --help lists has its entry in the page.
help=$("$quorle" --help)
options=$(grep -oE '^  --[a-z-]+' <<<"$help" | tr -d ' ')
commands=$(sed -n '/^Commands:/,$p' <<<"$help" | grep -oE '^  [a-z]+' | tr -d ' ')
[ -n "$options" ] && [ -n "$commands" ] || fail "could not read --help"
for name in $options $commands; do
  grep -qE "^       $name( |$)" <<<"$manual" || fail "man page has no entry for $name"
done
# ...and in the SYNOPSIS, with the ispell options that -l and -a accept.
synopsis=$(sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' <<<"$manual")
short_options=$(grep -oE '^  -[a-z]+' <<<"$help" | tr -d ' ')
ispell_options="-d -B -C -m -S -t -n -H -x -P -T -w -i --encoding"
for option in $options $short_options $ispell_options; do
  grep -qE "(^|[[ ])$option([] =]|$)" <<<"$synopsis" || fail "SYNOPSIS lacks $option"
done
exit_section=$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$manual")
for status in 0 1 2; do
  grep -qE "^       $status " <<<"$exit_section" || fail "man page has no exit status $status"
done
for file in "${data_files[@]}"; do
  grep -qF "$file" <<<"$manual" || fail "man page does not name $file"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed layout, program, desktop entry, AppStream data and manual page: all fine"
