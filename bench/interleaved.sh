#!/bin/bash
# First runs as on a user's machine: each run of ours follows a run of its
# peer (fresh processes, peer then ours, alternating), so ours starts right
# after another program gave its memory back. Median of RUNS pairs, on all
# cores and on two (taskset -c 0,1). Prints a markdown table: each side's
# parse time (its own timer, reading excluded), our process's wall time, the
# ratio peer / ours, and our peak RSS (/usr/bin/time %M) against the file.
# usage: interleaved.sh [CLI] [DATA_DIR] [REAL_DIR] [RUNS]
# DATA_DIR holds the files of /work/shared/tools/gen-catalog.py --sizes large
# (made there when missing); the peers are installed under /tmp by npm.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
CLI=$(realpath "${1:-$HERE/../build/bin/vantoro-cli}")
DATA=${2:-/tmp/bench-data}
REAL=${3:-/work/shared/data/m3u-real}
RUNS=${4:-7}
M3U=$DATA/m3u-large.m3u
VOD=$DATA/xtream-vod-large.json
if [ ! -f "$M3U" ] || [ ! -f "$VOD" ]; then
  python3 /work/shared/tools/gen-catalog.py --sizes large --out "$DATA" >/dev/null
fi
PEERS=/tmp/vantoro-peers
if [ ! -d "$PEERS/node_modules/iptv-playlist-parser" ] || [ ! -d "$PEERS/node_modules/@iptv/playlist" ]; then
  mkdir -p "$PEERS"
  (cd "$PEERS" && npm install --silent --no-audit --no-fund iptv-playlist-parser@0.15.2 @iptv/playlist >/dev/null)
fi
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
JOINED=$TMP/real-joined.m3u
cat "$REAL"/*.m3u > "$JOINED"

# Each peer prints the milliseconds of one parse in a fresh process.
peer_m3u() { (cd "$PEERS" && node -e '
const text = require("fs").readFileSync(process.argv[1], "utf8");
const parser = require("iptv-playlist-parser");
const t = process.hrtime.bigint();
parser.parse(text);
console.log(Number(process.hrtime.bigint() - t) / 1e6);' "$1"); }
peer_json() { node -e '
const text = require("fs").readFileSync(process.argv[1], "utf8");
const t = process.hrtime.bigint();
JSON.parse(text);
console.log(Number(process.hrtime.bigint() - t) / 1e6);' "$1"; }
peer_iptv() { (cd "$PEERS" && node -e '
const text = require("fs").readFileSync(process.argv[1], "utf8");
const { parseM3U } = require("@iptv/playlist");
const t = process.hrtime.bigint();
parseM3U(text);
console.log(Number(process.hrtime.bigint() - t) / 1e6);' "$1"); }

median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
now() { date +%s%N; }
mb() { stat -c %s "$1" | awk '{printf "%.1f", $1 / 1e6}'; }

# pair PIN PEER FILE CLI-ARGS...: prints "peer_ms ours_ms wall_ms rss_kib".
pair() {
  pin=$1; peer=$2; file=$3; shift 3
  : > "$TMP/p"; : > "$TMP/o"; : > "$TMP/w"; : > "$TMP/r"
  for i in $(seq "$RUNS"); do
    $pin bash -c "$(declare -f $peer); PEERS=$PEERS; $peer \"\$1\"" _ "$file" >> "$TMP/p"
    t0=$(now)
    $pin /usr/bin/time -f %M -o "$TMP/rss1" "$CLI" "$@" > "$TMP/out"
    t1=$(now)
    grep -o '"elapsed_ms":[0-9.]*' "$TMP/out" | cut -d: -f2 >> "$TMP/o"
    echo "($t1 - $t0) / 1000000" | bc -l >> "$TMP/w"
    tail -1 "$TMP/rss1" >> "$TMP/r"
  done
  echo "$(median < "$TMP/p") $(median < "$TMP/o") $(median < "$TMP/w") $(median < "$TMP/r")"
}

row() { # cores label goal peer file cli-args...
  cores=$1; label=$2; goal=$3; peer=$4; file=$5; shift 5
  if [ "$cores" = all ]; then pin=; else pin="taskset -c 0,1"; fi
  read -r p o w r <<< "$(pair "$pin" "$peer" "$file" "$@")"
  bytes=$(stat -c %s "$file")
  printf '| %s | %s | %.1f | %.1f | %.1f | %.1fx | %.0f MiB = %.2fx | %s |\n' "$label" "$cores" "$p" "$o" "$w" \
    "$(echo "$p / $o" | bc -l)" "$(echo "$r / 1024" | bc -l)" "$(echo "$r * 1024 / $bytes" | bc -l)" "$goal"
}

echo "$(date -u +%FT%TZ) $(basename "$CLI") median of $RUNS interleaved pairs, load at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo '| Work | Cores | Peer ms | Ours ms | Ours wall ms | Ratio | Our peak RSS / file | Goal |'
echo '|---|---|---|---|---|---|---|---|'
for cores in all 2; do
  row $cores "m3u 200,000 entries ($(mb "$M3U") MB) vs iptv-playlist-parser 0.15.2" \
    ">= 10x, RSS <= 2x" peer_m3u "$M3U" m3u "$M3U"
  row $cores "catalog 150,000 films ($(mb "$VOD") MB) vs node JSON.parse" \
    ">= 2.5x" peer_json "$VOD" catalog "$VOD" --kind vod
  row $cores "$(ls "$REAL"/*.m3u | wc -l) real playlists joined ($(mb "$JOINED") MB) vs @iptv/playlist" \
    "<= 8 ms" peer_iptv "$JOINED" m3u "$JOINED"
done
echo
echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
