#!/usr/bin/env bash
# The dictionary's LibreOffice extension (.oxt) and Firefox/Thunderbird add-on
# (.xpi): packed by the build's script from a small export, their members
# and fields checked, the .xpi validated by Mozilla's web-ext lint; and, when
# the build made them from its full export, the build's own two files.
# LICENCE_FILE is the text of the build's dictionary licence.
#   test_addons.sh WEB_EXT BUILDER TABLES_DIR ADDONS_SCRIPT LICENCE_FILE BUILD_DIR VERSION
# Exit status 77 (skipped) when web-ext is missing (scripts/setup.sh installs
# it into .tools/).
set -euo pipefail
web_ext=$1 builder=$2 tables=$3 addons_script=$4 licence=$5 build=$6 version=$7
here=$(dirname "$0")
[ -x "$web_ext" ] || { echo "web-ext is not installed at $web_ext (scripts/setup.sh)"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

unpack() {  # unpack ARCHIVE DIR
  mkdir -p "$2"
  (cd "$2" && cmake -E tar xf "$1")
}

# check_addons DIR VERSION EXPORT_DIR LICENCE_FILE: the two archives in DIR.
check_addons() {
  local dir=$1 version=$2 export=$3 licence=$4 oxt xpi members
  oxt=$scratch/unpacked-$RANDOM-oxt xpi=$scratch/unpacked-$RANDOM-xpi
  unpack "$dir/quorle-gu-IN.oxt" "$oxt"
  unpack "$dir/quorle-gu-IN.xpi" "$xpi"

  members=$(cd "$oxt" && find . -type f | sort | tr '\n' ' ')
  [ "$members" = "./LICENSE ./META-INF/manifest.xml ./description.xml ./dictionaries.xcu ./gu_IN.aff ./gu_IN.dic " ] ||
    fail "$dir: .oxt holds $members"
  grep -q 'manifest:full-path="dictionaries.xcu"' "$oxt/META-INF/manifest.xml" ||
    fail ".oxt manifest does not name dictionaries.xcu"
  grep -q '<value>%origin%/gu_IN.aff %origin%/gu_IN.dic</value>' "$oxt/dictionaries.xcu" ||
    fail "dictionaries.xcu does not name the files by %origin%"
  grep -q '<value>gu-IN</value>' "$oxt/dictionaries.xcu" || fail "dictionaries.xcu has no locale gu-IN"
  grep -q "<version value=\"$version\"/>" "$oxt/description.xml" || fail "description.xml has no version $version"
  grep -q '<license-text xlink:href="LICENSE"' "$oxt/description.xml" || fail "description.xml names no licence"
  grep -q '<publisher>' "$oxt/description.xml" || fail "description.xml names no publisher"
  python3 -c 'import sys, xml.dom.minidom as m; [m.parse(f) for f in sys.argv[1:]]' \
    "$oxt/META-INF/manifest.xml" "$oxt/description.xml" "$oxt/dictionaries.xcu" ||
    fail ".oxt XML is not well-formed"

  members=$(cd "$xpi" && find . -type f | sort | tr '\n' ' ')
  [ "$members" = "./LICENSE ./dictionaries/gu-IN.aff ./dictionaries/gu-IN.dic ./manifest.json " ] ||
    fail "$dir: .xpi holds $members"
  python3 - "$xpi/manifest.json" "$version" <<'PY' || fail "manifest.json is wrong"
import json, sys
manifest = json.load(open(sys.argv[1], encoding="utf-8"))
assert manifest["version"] == sys.argv[2], manifest["version"]
assert manifest["dictionaries"] == {"gu-IN": "dictionaries/gu-IN.dic"}, manifest["dictionaries"]
assert manifest["browser_specific_settings"]["gecko"]["id"], "no gecko id"
PY

  for unpacked in "$oxt" "$xpi"; do
    cmp -s "$licence" "$unpacked/LICENSE" || fail "$unpacked: LICENSE is not the licence text"
  done
  cmp -s "$export/gu_IN.aff" "$oxt/gu_IN.aff" && cmp -s "$export/gu_IN.dic" "$oxt/gu_IN.dic" ||
    fail ".oxt does not hold the export"
  cmp -s "$export/gu_IN.aff" "$xpi/dictionaries/gu-IN.aff" && cmp -s "$export/gu_IN.dic" "$xpi/dictionaries/gu-IN.dic" ||
    fail ".xpi does not hold the export"
  lint_dir=$xpi
}

bash "$here/make_sample_export.sh" "$builder" "$tables" "$scratch/export"
cmake -DEXPORT_DIR="$scratch/export" -DOUTPUT_DIR="$scratch/addons" -DVERSION=0.0.1 \
  -DLICENCE=GPL-3.0-or-later -DLICENCE_FILE="$licence" -DCONTACT=maintainers@quorle.example \
  -P "$addons_script"
check_addons "$scratch/addons" 0.0.1 "$scratch/export" "$licence"

# Mozilla's own validation of the add-on: no error, warning or notice.
report=$("$web_ext" lint --source-dir "$lint_dir" --output json --boring 2>/dev/null) || true
python3 - "$report" <<'PY' || fail "web-ext lint: $report"
import json, sys
report = json.loads(sys.argv[1])
assert report["count"] == 0, report["summary"]
PY

# The build's own, from the full export, with the licence of its word lists.
if [ -f "$build/quorle-gu-IN.oxt" ]; then
  check_addons "$build" "$version" "$build/hunspell" "$licence"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "ok: .oxt and .xpi hold the export, the licence and their fields; web-ext lint finds nothing"
