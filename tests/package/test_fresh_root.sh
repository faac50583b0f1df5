#!/usr/bin/env bash
# By hand, as root: makes a fresh minimal Debian 12 root with mmdebstrap,
# installs the packages of BUILD_DIR in it with apt, opens the window under
# Xvfb, types kavI and Enter, and takes a screenshot (OUT_DIR/fresh-root.png,
# to be looked at: Gujarati legible, I and l distinct); then purges the
# packages and lists whatever they left in the root.
#   tests/package/test_fresh_root.sh BUILD_DIR OUT_DIR
# Needs mmdebstrap and the network to a Debian mirror; takes some minutes.
set -euo pipefail
build=$(realpath "$1") out=$(realpath "$2")
[ "$(id -u)" -eq 0 ] || { echo "run as root (mmdebstrap makes a root with chroot)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || { echo "mmdebstrap is not installed" >&2; exit 2; }
mapfile -t packages < <(ls "$build"/quorle_*_"$(dpkg --print-architecture)".deb "$build"/quorle-data_*_all.deb \
  "$build"/hunspell-gu-quorle_*_all.deb 2>/dev/null)
[ ${#packages[@]} -ge 2 ] || { echo "no packages in $build: run cpack -G DEB there" >&2; exit 2; }
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

# Run inside the root, with /proc and /dev mounted by mmdebstrap.
cat > "$scratch/inside.sh" <<'INSIDE'
set -eu
snapshot() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /run \
    -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log \) -prune -o -print | sort
}
snapshot > /tmp/before.txt
cd /tmp/packages
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./*.deb
dpkg-query -W -f='${Package} ${Installed-Size} kB installed\n' quorle quorle-data hunspell-gu-quorle 2>/dev/null || true
fc-list :lang=gu family | sort -u | sed 's/^/Gujarati font: /'
export HOME=/tmp/home LC_ALL=C.UTF-8
mkdir -p $HOME
xvfb-run -a -s "-screen 0 800x600x24" sh -c '
  quorle 2>/tmp/quorle-stderr & pid=$!
  window=""
  for i in $(seq 60); do
    window=$(xdotool search --name "^Quorle$" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.5
  done
  sleep 2
  xdotool mousemove --window "$window" 300 60
  xdotool type --delay 80 kavI
  xdotool key Return
  sleep 2
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > /tmp/fresh-root.png
  kill $pid
'
echo "stderr of quorle:"; cat /tmp/quorle-stderr
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quorle quorle-data hunspell-gu-quorle
DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -q >/dev/null
rm -rf /tmp/home
snapshot > /tmp/after.txt
echo "left after purge:"; comm -13 /tmp/before.txt /tmp/after.txt
INSIDE

mmdebstrap --variant=apt --include=xvfb,xauth,xdotool,x11-apps,netpbm,fontconfig \
  --customize-hook='mkdir -p "$1/tmp/packages"' \
  --customize-hook="copy-in ${packages[*]} /tmp/packages" \
  --customize-hook="copy-in $scratch/inside.sh /tmp" \
  --customize-hook='chroot "$1" sh /tmp/inside.sh' \
  --customize-hook="copy-out /tmp/fresh-root.png $out" \
  bookworm "$root"
echo "screenshot: $out/fresh-root.png"
