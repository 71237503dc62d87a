#!/usr/bin/env python3
"""Fault matrix: the real application (build/bin/vantoro) against the
development server while one part of the provider or the portal fails on
purpose, for each pair of (part, fault).

Each case runs the app on its own data folder: a first start fills the cache
(for the parts that have one), then a start with the fault switched on, and
the fault is switched off after --fault-seconds. The app runs with
VANTORO_UI_WATCH set and prints, once a second, the longest wait of its UI
thread and what the screens show (see src/shared/config/ui_watch.h). A case
passes when:
  - no UI-thread wait went over --max-stall-ms (200 ms);
  - the screens say so (the saved-catalogue line, a section's failure view,
    or the splash's portal text) while the fault is on or, for a provider
    that does not answer, once its time-out has ended, where the fault is
    one the user meets (a slow answer or an empty list is not);
  - nothing of the cache is lost: the counts of channels, films and series
    stay those of the first start, during the fault and after it;
  - within --recovery-seconds (60 s) after the fault ends, the full
    catalogue is shown with no line about the provider.

Usage (under xvfb-run without a display):
  xvfb-run -a -s "-screen 0 1920x1080x24" tests/faults/fault_matrix.py --build build
  ... --parts signin,catalogue --faults http500,timeout     # a subset
Prints one JSON line per case and a summary; exit code 1 when a case failed.

The parts that need a screen opened (reload, refresh, guide, details) are
not driven from outside; tests/home/tst_provider_faults covers the reload
and the failed refresh through the real screens.
"""
import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

# What each part of the matrix switches on (the server's `only=` scopes) and
# whether the case starts from a filled cache.
PARTS = {
    "signin": {"only": ["signin"], "warm": True},
    "catalogue": {
        "only": ["get_vod_categories", "get_series_categories", "get_live_categories", "get_vod_streams",
                 "get_series", "get_live_streams"],
        "warm": False,
    },
    "portal": {"only": ["portal"], "warm": True},
}
FAULTS = {
    "http500": {"http500": True},
    "malformed": {"malformed": True},
    "empty": {"empty": True},
    "timeout": {"timeout": True},
    "delay": {"delay_ms": 3000},
}
# Faults a user is told of (a slow or an empty answer is the provider's own).
TOLD = {"http500", "malformed", "timeout"}

WATCH = re.compile(r"vantoro-watch: (.*)")


def parse_watch(line):
    m = WATCH.search(line)
    if not m:
        return None
    out = {}
    for pair in m.group(1).split():
        key, _, value = pair.partition("=")
        out[key] = value
    return out


class Server:
    def __init__(self, build, media):
        self.proc = subprocess.Popen([os.path.join(build, "bin", "vantoro-devserver"), "--port", "0",
                                      "--media-dir", media], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)
        line = self.proc.stdout.readline()
        m = re.search(r"http://127\.0\.0\.1:(\d+)", line)
        if not m:
            raise RuntimeError("the development server did not start: " + line)
        self.base = "http://127.0.0.1:" + m.group(1)

    def control(self, path, body):
        req = urllib.request.Request(self.base + path, data=json.dumps(body).encode(), method="POST",
                                     headers={"Content-Type": "application/json"})
        urllib.request.urlopen(req, timeout=10).read()

    def switch(self, switches):
        self.control("/__control/reset", {})
        if switches:
            self.control("/__control", switches)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


class App:
    """One run of build/bin/vantoro, reading its watch lines."""

    def __init__(self, build, data, env):
        environment = dict(os.environ, VANTORO_DATA_DIR=data, VANTORO_ENV_FILE=env, VANTORO_UI_WATCH="1")
        self.proc = subprocess.Popen([os.path.join(build, "bin", "vantoro")], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True, env=environment)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stderr:
            watch = parse_watch(line)
            if watch:
                watch["t"] = time.monotonic()
                with self.lock:
                    self.lines.append(watch)

    def last(self):
        with self.lock:
            return self.lines[-1] if self.lines else None

    def wait_for(self, test, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            w = self.last()
            if w and test(w):
                return w
            if self.proc.poll() is not None:
                return None
            time.sleep(0.2)
        return None

    def stop(self):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def counts(w):
    return (int(w["channels"]), int(w["movies"]), int(w["series"]))


def complete(w):
    return w["phase"] == "Ready" and w["saved"] == "0" and w["failed"] == "-" and int(w["channels"]) > 0


def told(w):
    return w["saved"] == "1" or w["failed"] != "-" or w["portal"] in ("2", "3")


def run_case(args, server, part, fault):
    row = PARTS[part]
    result = {"part": part, "fault": fault}
    with tempfile.TemporaryDirectory() as folder:
        env = os.path.join(folder, ".env")
        with open(env, "w") as f:
            f.write("API_URL=%s/portal/api/\nAPP_VERSION=1.0.0\nTMDB_KEY=dev-tmdb-key\n" % server.base)
        data = os.path.join(folder, "data")
        expected = None
        server.switch({})
        if row["warm"]:
            app = App(args.build, data, env)
            first = app.wait_for(complete, 60)
            app.stop()
            if not first:
                result.update(ok=False, why="the first start did not load the catalogue")
                return result
            expected = counts(first)
        switches = dict(FAULTS[fault], only=row["only"])
        server.switch(switches)
        app = App(args.build, data, env)
        started = time.monotonic()
        saw_message = False
        lost = False
        time.sleep(0.5)
        while time.monotonic() - started < args.fault_seconds:
            w = app.last()
            if w:
                saw_message = saw_message or told(w)
                if expected and w["phase"] == "Ready" and counts(w) != expected and w["failed"] == "-":
                    lost = True
            time.sleep(0.2)
        server.switch({})
        ended = time.monotonic()
        # A silent provider is found out when a request's time-out ends,
        # which may be after the fault: what the screens say counts until
        # the catalogue is back.
        def back_or_told(w):
            nonlocal saw_message
            saw_message = saw_message or told(w)
            return complete(w)
        back = app.wait_for(back_or_told, args.recovery_seconds)
        recovery = round(time.monotonic() - ended, 1) if back else None
        if back and expected and counts(back) != expected:
            lost = True
        last = app.last() or {}
        app.stop()
        stall = max([int(w["stall_max_ms"]) for w in app.lines] or [0])
        needs_message = fault in TOLD
        ok = (stall <= args.max_stall_ms and (saw_message or not needs_message) and not lost
              and back is not None)
        result.update(ok=ok, stall_max_ms=stall, message=saw_message, message_expected=needs_message,
                      cache_kept=not lost, recovery_s=recovery, last=last.get("phase"))
        return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--parts", default=",".join(PARTS))
    parser.add_argument("--faults", default=",".join(FAULTS))
    parser.add_argument("--fault-seconds", type=float, default=12)
    parser.add_argument("--recovery-seconds", type=float, default=60)
    parser.add_argument("--max-stall-ms", type=int, default=200)
    args = parser.parse_args()
    media = os.path.join(tempfile.gettempdir(), "vantoro-fault-matrix-media")
    os.makedirs(media, exist_ok=True)
    server = Server(args.build, media)
    failed = 0
    try:
        for part in args.parts.split(","):
            for fault in args.faults.split(","):
                result = run_case(args, server, part, fault)
                failed += 0 if result["ok"] else 1
                print(json.dumps(result), flush=True)
    finally:
        server.stop()
    print(json.dumps({"cases": len(args.parts.split(",")) * len(args.faults.split(",")), "failed": failed}))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
