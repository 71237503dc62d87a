#!/bin/sh
# First run of a fresh process: each figure is the median of RUNS separate
# processes of vantoro-cli (its own parse timer, reading excluded), beside
# the yardsticks run the same way (peer_m3u.sh, node_json_parse.sh), and the
# peak resident size of one more run against the file's size.
# usage: first_run.sh [CLI] [DATA_DIR] [REAL_DIR] [RUNS]
# DATA_DIR holds the files of gen-catalog.py --sizes large; REAL_DIR the real
# playlists, joined into one file for the run.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
CLI=${1:-$HERE/../build/bin/vantoro-cli}
DATA=${2:-/tmp/bench-data}
REAL=${3:-/work/shared/data/m3u-real}
RUNS=${4:-7}
JOINED=$(mktemp --suffix=.m3u)
trap 'rm -f "$JOINED"' EXIT
cat "$REAL"/*.m3u > "$JOINED"

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
elapsed() { grep -o '"elapsed_ms":[0-9.]*' | cut -d: -f2; }

ours() { # label, then the CLI's arguments
  label=$1; shift
  ms=$(for i in $(seq "$RUNS"); do "$CLI" "$@" | elapsed; done | median)
  rss=$(/usr/bin/time -f %M "$CLI" "$@" 2>&1 >/dev/null | tail -1)
  bytes=$(stat -c %s "$2")
  printf '%-26s median %9.1f ms   peak RSS %6.1f MiB = %.2fx the file (%.1f MB)\n' "$label" "$ms" \
    "$(echo "$rss / 1024" | bc -l)" "$(echo "$rss * 1024 / $bytes" | bc -l)" "$(echo "$bytes / 1000000" | bc -l)"
}

ours "m3u 200k entries" m3u "$DATA/m3u-large.m3u"
ours "m3u real, joined" m3u "$JOINED"
ours "catalog 150k films" catalog "$DATA/xtream-vod-large.json" --kind vod

peer=$(sh "$HERE/peer_m3u.sh" "$DATA/m3u-large.m3u" | sed 's/.*best of 3: \([0-9.]*\) ms/\1/')
node=$(for i in $(seq "$RUNS"); do sh "$HERE/node_json_parse.sh" "$DATA/xtream-vod-large.json" | \
  grep -o '"elapsed_ms":[0-9.]*' | cut -d: -f2; done | median)
printf '%-26s best of 3 %6.1f ms (in one process)\n' "peer m3u 200k entries" "$peer"
printf '%-26s median %9.1f ms (fresh process each)\n' "node JSON.parse films" "$node"
