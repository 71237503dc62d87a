#!/bin/sh
# Times node's bare JSON.parse of one file (reading excluded), the yardstick
# of the catalogue decoding benchmark. Prints {"count": N, "elapsed_ms": X,
# "first_ms": Y}: the best of ROUNDS parses and the first one (fresh heap).
# usage: node_json_parse.sh FILE [ROUNDS]
exec node -e '
const fs = require("fs");
const text = fs.readFileSync(process.argv[1], "utf8");
const rounds = Number(process.argv[2] || 1);
let best = Infinity, first = 0, count = 0;
for (let i = 0; i < rounds; i++) {
  const t = process.hrtime.bigint();
  const v = JSON.parse(text);
  const ms = Number(process.hrtime.bigint() - t) / 1e6;
  count = v.length;
  if (i === 0) first = ms;
  if (ms < best) best = ms;
}
console.log(JSON.stringify({count: count, elapsed_ms: best, first_ms: first}));
' "$1" "${2:-1}"
