#!/usr/bin/env python3
"""Reading a large XMLTV guide: vantoro-cli xmltv against the npm package
@iptv/xmltv 1.0.1 (run by node: read, gunzip, parse), interleaved (ours right
after the peer), median of the rounds, on 2 cores (taskset -c 0,1) and on all
cores. Also the kept guide read back at the next start. Installs the peer into
/tmp, never into the repository.

    python3 /work/shared/tools/gen-xmltv.py --channels 2000 --days 7 --gzip --out /tmp/guide.xml.gz
    python3 bench/bench_xmltv.py /tmp/guide.xml.gz [--cli build/bin/vantoro-cli] [--rounds 7] [--no-peer]
"""
import argparse, json, os, statistics, subprocess, sys, tempfile

PEER_DIR = "/tmp/xmltv-peer"
PEER_JS = r"""
import fs from 'fs';
import zlib from 'zlib';
import { parseXmltv } from '@iptv/xmltv';
const t = process.hrtime.bigint();
const bytes = fs.readFileSync(process.argv[2]);
const xml = (bytes[0] === 0x1f && bytes[1] === 0x8b ? zlib.gunzipSync(bytes) : bytes).toString('utf8');
const guide = parseXmltv(xml);
const ms = Number(process.hrtime.bigint() - t) / 1e6;
console.log(JSON.stringify({ elapsed_ms: ms, channels: guide.channels.length, programmes: guide.programmes.length }));
"""


def timed(cmd, cores):
    """Runs cmd (under taskset when cores is set); gives its JSON line, wall seconds and peak RSS in MB."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as t:
        full = ["/usr/bin/time", "-f", "%e %M", "-o", t.name]
        if cores:
            full += ["taskset", "-c", cores]
        out = subprocess.run(full + cmd, check=True, capture_output=True, text=True).stdout
        wall, rss = t.read().split()
    return json.loads(out.strip().splitlines()[-1]), float(wall), int(rss) / 1024.0


def ensure_peer():
    if not os.path.isdir(os.path.join(PEER_DIR, "node_modules", "@iptv", "xmltv")):
        os.makedirs(PEER_DIR, exist_ok=True)
        subprocess.run(["npm", "install", "--silent", "--no-audit", "--no-fund", "@iptv/xmltv@1.0.1"],
                       cwd=PEER_DIR, check=True, stdout=subprocess.DEVNULL)
    path = os.path.join(PEER_DIR, "peer.mjs")
    with open(path, "w") as f:
        f.write(PEER_JS)
    return path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("guide")
    ap.add_argument("--cli", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin", "vantoro-cli"))
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--no-peer", action="store_true")
    a = ap.parse_args()
    peer = None if a.no_peer else ensure_peer()

    tmp = tempfile.mkdtemp(prefix="bench-xmltv-")
    empty = os.path.join(tmp, "empty.xml")
    with open(empty, "w") as f:
        f.write("<tv></tv>\n")
    kept = os.path.join(tmp, "guide.kept")
    subprocess.run([a.cli, "xmltv", a.guide, "--save", kept], check=True, capture_output=True)
    # What a process costs before it reads anything: subtracted from the peaks.
    base_ours = timed([a.cli, "xmltv", empty], None)[2]
    base_peer = timed(["node", "-e", "console.log('{}')"], None)[2] if peer else 0.0

    for label, cores in (("2 cores", "0,1"), ("all cores", None)):
        rows = {"peer": [], "ours": [], "kept": []}
        for _ in range(a.rounds):
            if peer:
                rows["peer"].append(timed(["node", peer, a.guide], cores))
            rows["ours"].append(timed([a.cli, "xmltv", a.guide], cores))
            rows["kept"].append(timed([a.cli, "xmltv", kept], cores))
        result = {"cores": label, "rounds": a.rounds}
        for name, runs in rows.items():
            if not runs:
                continue
            base = base_peer if name == "peer" else base_ours
            result[name] = {
                "programmes": runs[0][0]["programmes"],
                "elapsed_ms": round(statistics.median(r[0]["elapsed_ms"] for r in runs), 1),
                "wall_ms": round(statistics.median(r[1] for r in runs) * 1000, 1),
                "peak_rss_mb": round(statistics.median(r[2] for r in runs), 1),
                "rss_added_mb": round(statistics.median(r[2] for r in runs) - base, 1),
            }
        print(json.dumps(result))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
