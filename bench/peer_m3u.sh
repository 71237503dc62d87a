#!/bin/sh
# Times the npm package iptv-playlist-parser (run by node) on the same
# playlist as bench_m3u, for comparison. Installs into /tmp, never the repo.
set -eu
FILE=${1:-/tmp/bench-data/m3u-large.m3u}
PEER=/tmp/m3u-peer
if [ ! -d "$PEER/node_modules/iptv-playlist-parser" ]; then
  mkdir -p "$PEER"
  (cd "$PEER" && npm install --silent --no-audit --no-fund iptv-playlist-parser >/dev/null)
fi
cd "$PEER"
node -e '
const fs = require("fs");
const parser = require("iptv-playlist-parser");
const text = fs.readFileSync(process.argv[1], "utf8");
let best = Infinity, n = 0;
for (let i = 0; i < 3; i++) {
  const t = process.hrtime.bigint();
  const r = parser.parse(text);
  const ms = Number(process.hrtime.bigint() - t) / 1e6;
  n = r.items.length;
  best = Math.min(best, ms);
}
console.log(`iptv-playlist-parser ${process.argv[1]}: ${n} items, best of 3: ${best.toFixed(1)} ms`);
' "$FILE"
