#!/usr/bin/env bash
# On a system whose fonts have no Gujarati (fontconfig told to see DejaVu
# only), the program says so once on standard error when its window opens,
# instead of drawing boxes without a word. The window runs on the offscreen
# platform and is ended once the message is in (or after a minute).
#   test_fonts.sh QUORLE DATA_DIR
set -euo pipefail
quorle=$1 data=$2
dejavu=/usr/share/fonts/truetype/dejavu
[ -d "$dejavu" ] || { echo "no $dejavu (package fonts-dejavu-core)"; exit 77; }

scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
cat > "$scratch/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$scratch/cache</cachedir>
</fontconfig>
CONF

FONTCONFIG_FILE=$scratch/fonts.conf QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch \
  "$quorle" --data-dir "$data" 2> "$scratch/stderr" &
pid=$!
message="No installed font has Gujarati letters"
for _ in $(seq 600); do
  grep -q "$message" "$scratch/stderr" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=

count=$(grep -c "$message" "$scratch/stderr" || true)
if [ "$count" -ne 1 ]; then
  echo "FAIL: the message came $count times; standard error was:" >&2
  cat "$scratch/stderr" >&2
  exit 1
fi
grep -q "fonts-lohit-gujr" "$scratch/stderr" || { echo "FAIL: the message names no package" >&2; exit 1; }
echo "ok: without a Gujarati font the window says so once: $(grep "$message" "$scratch/stderr")"
