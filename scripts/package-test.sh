#!/usr/bin/env bash
# Installs the Debian packages the way a user does and checks that the
# program starts: builds vantoro_*.deb and vantoro-devserver_*.deb, makes a
# fresh Debian 12 root (debootstrap, minbase), installs both files there with
# apt-get, then starts the installed development server and the installed
# `vantoro` under Xvfb inside that root and waits for the home screen.
#
# Needs root (debootstrap, chroot, mounts) and the Debian mirror.
#   OUT=<folder>        where the logs and home.png go (default build/package-test)
#   KEEP_ROOT=1         keep the root afterwards (its path is printed)
#   PACKAGE_CACHE=<dir> downloaded packages kept between runs
#                       (default /var/cache/vantoro-package-test)
# Exit code 0 when the home screen appeared; the phases' times are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
OUT="$(realpath -m "${OUT:-$BUILD_DIR/package-test}")"
CACHE="${PACKAGE_CACHE:-/var/cache/vantoro-package-test}"
MIRROR="http://deb.debian.org/debian"
T0=$(date +%s)
phase() { echo "package-test: $* ($(($(date +%s) - T0)) s)"; }
[ "$(id -u)" -eq 0 ] || { echo "package-test: needs root (debootstrap, chroot)" >&2; exit 2; }
for tool in debootstrap unshare ip ffmpeg; do
  command -v "$tool" >/dev/null || { echo "package-test: $tool is missing (scripts/install-deps.sh)" >&2; exit 2; }
done

# 1. The packages, from only the targets they hold.
phase "building the packages"
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target vantoro vantoro-devserver vantoro-desktop-files
rm -f "$BUILD_DIR"/vantoro_*.deb "$BUILD_DIR"/vantoro-devserver_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
DEBS=("$BUILD_DIR"/vantoro_*.deb "$BUILD_DIR"/vantoro-devserver_*.deb)
ls -l "${DEBS[@]}"

# 2. A fresh root. Everything mounted inside it is unmounted on the way out,
# and only then is it removed (never across a mount).
ROOT="$(mktemp -d /tmp/vantoro-root.XXXXXX)"
chmod 755 "$ROOT"
rm -rf "$OUT" && mkdir -p "$OUT" "$CACHE/debootstrap" "$CACHE/apt"
cleanup() {
  local code=$?
  for m in var/cache/apt/archives dev/pts dev/shm dev proc; do
    mountpoint -q "$ROOT/$m" 2>/dev/null && umount -l "$ROOT/$m"
  done
  if [ "${KEEP_ROOT:-0}" = "1" ]; then
    echo "package-test: root kept in $ROOT"
  elif ! findmnt -rn -o TARGET | grep -q "^$ROOT"; then
    rm -rf --one-file-system "$ROOT"
  else
    echo "package-test: $ROOT still has mounts; not removed" >&2
  fi
  exit "$code"
}
trap cleanup EXIT
phase "debootstrap --variant=minbase bookworm"
debootstrap --variant=minbase --cache-dir="$CACHE/debootstrap" bookworm "$ROOT" "$MIRROR" >"$OUT/debootstrap.log" 2>&1 ||
  { tail -20 "$OUT/debootstrap.log"; exit 1; }
mount -t proc proc "$ROOT/proc"
# A /dev of its own (a tmpfs with the few nodes programs need), so that
# nothing in the host's /dev can be touched through the root.
mount -t tmpfs -o mode=755,nosuid dev "$ROOT/dev"
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r name major minor <<<"$node"
  mknod -m 666 "$ROOT/dev/$name" c "$major" "$minor"
done
mkdir -p "$ROOT/dev/pts" "$ROOT/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$ROOT/dev/pts"
ln -s pts/ptmx "$ROOT/dev/ptmx"
mount -t tmpfs -o mode=1777 shm "$ROOT/dev/shm"
mount --bind "$CACHE/apt" "$ROOT/var/cache/apt/archives"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"

# 3. The user's installation: the two files and nothing else.
phase "apt-get install ./vantoro_*.deb ./vantoro-devserver_*.deb"
mkdir -p "$ROOT/tmp/debs"
cp "${DEBS[@]}" "$ROOT/tmp/debs/"
in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LANG=C.UTF-8 "$@"; }
in_root apt-get update >"$OUT/apt.log" 2>&1
# apt keeps what it downloads in the shared cache.
in_root sh -c 'rm -f /etc/apt/apt.conf.d/docker-clean; cd /tmp/debs && apt-get install -y ./vantoro_*.deb ./vantoro-devserver_*.deb' \
  >>"$OUT/apt.log" 2>&1 || { tail -30 "$OUT/apt.log"; exit 1; }
grep -E "^(Setting up|Unpacking) vantoro" "$OUT/apt.log" | sort -u
# Every library the installed files need is there before anything else is added.
missing=$(in_root sh -c 'ldd /usr/lib/vantoro/vantoro /usr/lib/vantoro/libvantoro-app.so /usr/bin/vantoro-devserver; ls /usr/lib/*/libmpv.so.2' 2>&1 |
  grep -E "not found|No such file" || true)
[ -z "$missing" ] || { echo "package-test: missing after installation: $missing" >&2; exit 1; }

# 4. The tools to watch it (a virtual screen and xwininfo), then the first start.
phase "installing xvfb and x11-utils to watch the start"
in_root apt-get install -y --no-install-recommends xvfb xauth x11-utils >>"$OUT/apt.log" 2>&1
in_root useradd -m -s /bin/bash viewer
mkdir -p "$ROOT/tmp/out" && chmod 777 "$ROOT/tmp/out"
cat >"$ROOT/tmp/start-installed.sh" <<'EOF'
#!/bin/bash
# Runs inside the root as an ordinary user.
set -u
cd "$HOME"
vantoro-devserver --port 8808 >/tmp/out/devserver.log 2>&1 &
SERVER=$!
for _ in $(seq 100); do grep -q "listening on" /tmp/out/devserver.log && break; sleep 0.1; done
Xvfb :7 -screen 0 1920x1080x24 -fbdir /tmp/out -nolisten tcp >/tmp/out/xvfb.log 2>&1 &
XVFB=$!
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
export DISPLAY=:7 QT_LOGGING_RULES="vantoro.startup.info=true"
started=$(date +%s%N)
vantoro >/tmp/out/vantoro.log 2>&1 &
APP=$!
result=1
for _ in $(seq 600); do
  kill -0 "$APP" 2>/dev/null || break
  if grep -q "home screen shown" /tmp/out/vantoro.log &&
     xwininfo -name Vantoro 2>/dev/null | grep -q "Map State: IsViewable"; then
    result=0
    break
  fi
  sleep 0.1
done
echo "start_to_home_ms=$((($(date +%s%N) - started) / 1000000))"
xwininfo -name Vantoro 2>/dev/null | grep -E "Window id|Width|Height|Map State"
# The home screen's first frames (posters arrive over the network).
[ "$result" = 0 ] && sleep 3
cp /tmp/out/Xvfb_screen0 /tmp/out/screen.xwd
kill "$APP" 2>/dev/null; wait "$APP" 2>/dev/null
kill "$SERVER" "$XVFB" 2>/dev/null
wait
exit "$result"
EOF
chmod 755 "$ROOT/tmp/start-installed.sh"
phase "starting vantoro-devserver and vantoro under Xvfb in the root"
# A network of its own (only loopback): the root's port 8808 is not the host's.
set +e
unshare --net sh -c "ip link set lo up && chroot --userspec=viewer:viewer '$ROOT' \
  env -i PATH=/usr/bin:/bin HOME=/home/viewer LANG=C.UTF-8 /tmp/start-installed.sh" | tee "$OUT/start.log"
result=${PIPESTATUS[0]}
set -e
cp "$ROOT"/tmp/out/*.log "$OUT/" 2>/dev/null || true
if [ -f "$ROOT/tmp/out/screen.xwd" ]; then
  ffmpeg -loglevel error -y -i "$ROOT/tmp/out/screen.xwd" "$OUT/home.png" && echo "package-test: screenshot $OUT/home.png"
fi
grep -E "home screen shown|settings from" "$OUT/vantoro.log" || true
if [ "$result" -ne 0 ]; then
  echo "package-test: the home screen did not appear; $OUT/vantoro.log:" >&2
  tail -30 "$OUT/vantoro.log" >&2
  exit 1
fi
phase "passed: the installed program shows the home screen"
