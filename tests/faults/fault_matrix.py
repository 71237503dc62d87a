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
  ... --cases signin:http500,reload:timeout                 # chosen cases
Prints one JSON line per case and a summary; exit code 1 when a case failed.

The parts that need a screen (reload, guide, details) are driven as a user
drives them: X input (xdotool) on the app's window, clicks on the items that
the watch line places (VANTORO_UI_WATCH holds their names) and keys:
  - reload: the header's reload button while the catalogue's lists fail;
  - refresh: a start whose daily refresh is due (the refresh date moved back
    two days in the core box) while the catalogue's lists fail;
  - guide: the live section's guide panel of another channel while
    get_short_epg and xmltv.php fail; afterwards the same channel again;
  - details: a film page and a series page while get_vod_info and
    get_series_info fail; afterwards the page opened again.
For these the cache is compared as files: the catalogue lists of the
playlist's box (dumped with vantoro-cli) and the kept guides, before the
fault and after the app ended. A guide or a details page that cannot be had
is quiet by design (the page shows the record's own title and poster; the
panel no programme): there the check is that the screen stays on its page
with what it had, and shows the whole data once asked again.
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
    # Driven on the screens (run_screen_case).
    "reload": {"only": ["get_vod_categories", "get_series_categories", "get_live_categories", "get_vod_streams",
                        "get_series", "get_live_streams"], "warm": True},
    "refresh": {"only": ["get_vod_categories", "get_series_categories", "get_live_categories", "get_vod_streams",
                         "get_series", "get_live_streams"], "warm": True},
    "guide": {"only": ["get_short_epg", "get_simple_data_table", "xmltv"], "warm": True},
    "details": {"only": ["get_vod_info", "get_series_info"], "warm": True},
}
SCREEN_PARTS = {"reload", "refresh", "guide", "details"}
# Parts whose failure the screens keep quiet about (see above).
QUIET_PARTS = {"guide", "details"}
# The items whose places and counts the watch line reports.
WATCHED_ITEMS = ["tile-live", "tile-movies", "tile-series", "header-4", "header-5", "header-7", "channelsScreen", "channelList", "guideList",
                 "posterGrid", "posterImage", "contentDetailScreen", "seriesDetailScreen", "detailTitle", "detailDescription",
                 "detailLoading", "episodeGrid", "catalogueFailed", "providerNotice", "pinInput"]
CORE_BOX = "hive-opal-xtream-box"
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
    items = {}
    for pair in m.group(1).split():
        key, _, value = pair.partition("=")
        if key.startswith("item."):
            x, y, count, text = (int(v) for v in value.split(","))
            items[key[5:]] = {"x": x, "y": y, "count": count, "text": text}
        else:
            out[key] = value
    out["items"] = items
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

    def requests(self, scopes):
        """The requests the server saw of these scopes since the log was last cleared."""
        with urllib.request.urlopen(self.base + "/__control/requests", timeout=10) as answer:
            seen = json.loads(answer.read())
        return [r for r in seen if r.get("scope") in scopes]

    def clear_requests(self):
        self.control("/__control/requests/clear", {})

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


class App:
    """One run of build/bin/vantoro, reading its watch lines."""

    def __init__(self, build, data, env, watch="1"):
        environment = dict(os.environ, VANTORO_DATA_DIR=data, VANTORO_ENV_FILE=env, VANTORO_UI_WATCH=watch)
        self.proc = subprocess.Popen([os.path.join(build, "bin", "vantoro")], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True, env=environment)
        self.window = None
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

    # X input on the app's window, as a user's mouse and keyboard give it.
    def _window_id(self):
        if not self.window:
            found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.proc.pid)], capture_output=True,
                                   text=True, timeout=20).stdout.split()
            self.window = found[-1] if found else None
        return self.window

    def click(self, name, seconds=20):
        w = self.wait_for(lambda w: name in w["items"], seconds)
        if not w:
            return False
        item = w["items"][name]
        subprocess.run(["xdotool", "mousemove", "--window", self._window_id(), str(item["x"]), str(item["y"]),
                        "click", "1"], check=True, timeout=10)
        return True

    def keys(self, *names):
        subprocess.run(["xdotool", "windowfocus", "--sync", self._window_id(), "key", "--delay", "120"] + list(names),
                       check=True, timeout=20)

    def item(self, name):
        w = self.last()
        return w["items"].get(name) if w else None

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


def cli(args, *words):
    return subprocess.run([os.path.join(args.build, "bin", "vantoro-cli")] + list(words), capture_output=True,
                          text=True, timeout=30)


def cache_files(data):
    """What the cache holds: the catalogue lists of each playlist box (their
    bytes' digest) and the kept guides (name and size)."""
    out = {}
    boxes = os.path.join(data, "localData")
    for name in sorted(os.listdir(boxes)) if os.path.isdir(boxes) else []:
        if not name.startswith("zeb-") or not name.endswith(".hive"):
            continue
        dumped = cli_dump(boxes, name[:-5])
        for key, value in dumped.items():
            if key.startswith("saved-") or key == "account-expiry":
                out[name[:-5] + "/" + key] = hash(json.dumps(value))
    guides = os.path.join(data, "cache", "guides")
    for root, _, files in os.walk(guides):
        for f in files:
            path = os.path.join(root, f)
            out["guides/" + os.path.relpath(path, guides)] = os.path.getsize(path)
    return out


CLI_BUILD = [None]


def cli_dump(folder, box):
    done = subprocess.run([os.path.join(CLI_BUILD[0], "bin", "vantoro-cli"), "store", "dump", folder, box],
                          capture_output=True, text=True, timeout=30)
    return json.loads(done.stdout) if done.returncode == 0 and done.stdout.strip() else {}


def lost_from(before, after):
    """The cache entries of `before` that `after` lacks or holds changed."""
    return sorted(k for k, v in before.items() if after.get(k) != v)


def write_env(folder, server):
    env = os.path.join(folder, ".env")
    with open(env, "w") as f:
        f.write("API_URL=%s/portal/api/\nAPP_VERSION=1.0.0\nTMDB_KEY=dev-tmdb-key\n" % server.base)
    return env


def open_poster(app, page):
    """Clicks the first poster of the grid; a record of a locked category asks
    for the PIN first: the default one of a new device is typed."""
    app.click("posterImage")
    asked = app.wait_for(lambda w: page in w["items"] or "pinInput" in w["items"], 10)
    if asked and page not in asked["items"]:
        app.keys("5", "8", "2", "6", "Return")


def run_screen_case(args, server, part, fault):
    """One case of a part driven on the screens (see the help)."""
    row = PARTS[part]
    result = {"part": part, "fault": fault}
    watch = ",".join(WATCHED_ITEMS)
    with tempfile.TemporaryDirectory() as folder:
        env = write_env(folder, server)
        data = os.path.join(folder, "data")
        server.switch({})
        app = App(args.build, data, env, watch)
        first = app.wait_for(complete, 60)
        app.stop()
        if not first:
            result.update(ok=False, why="the first start did not load the catalogue")
            return result
        expected = counts(first)
        switches = dict(FAULTS[fault], only=row["only"])
        if part == "refresh":
            # The daily refresh is due: the refresh date two days back.
            due = time.strftime("%Y-%m-%d %H", time.localtime(time.time() - 2 * 86400))
            cli(args, "store", "put", os.path.join(data, "localData"), CORE_BOX, "saved-content-update-date", due)
        before = cache_files(data)
        saw_message = False
        lost = False
        why = None

        def note(w):
            nonlocal saw_message, lost
            saw_message = saw_message or told(w)
            if w["phase"] == "Ready" and counts(w) != expected and w["failed"] == "-":
                lost = True
            return False

        met = []

        def fault_off():
            # What met the fault: the requests of the failing scopes while it was on.
            met.extend(server.requests(row["only"]))
            server.switch({})

        def watch_for(seconds, test=None):
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                w = app.last()
                if w:
                    note(w)
                    if test and test(w):
                        return w
                if app.proc.poll() is not None:
                    return None
                time.sleep(0.2)
            return None

        if part == "refresh":
            server.clear_requests()
            server.switch(switches)
            app = App(args.build, data, env, watch)
        else:
            app = App(args.build, data, env, watch)
            if not app.wait_for(complete, 60):
                why = "the start before the fault did not load the catalogue"
        ended = None
        back = None
        fault_began = time.monotonic() if part == "refresh" else float("inf")
        if why:
            pass
        elif part in ("reload", "refresh"):
            if part == "reload":
                server.clear_requests()
                server.switch(switches)
                fault_began = time.monotonic()
                if not app.click("header-7"):
                    why = "no reload button"
            started = time.monotonic()
            watch_for(args.fault_seconds)
            fault_off()
            ended = time.monotonic()
            back = watch_for(args.recovery_seconds, complete)
        elif part == "guide":
            # The live section, a channel chosen with the guide answering,
            # then the next channel while the guide fails.
            if not app.click("tile-live") or not app.wait_for(
                    lambda w: (w["items"].get("channelList") or {}).get("count", 0) > 1
                    and (w["items"].get("guideList") or {}).get("count", 0) > 0, 30):
                why = "the live section shows no channels with a guide"
            else:
                server.clear_requests()
                server.switch(switches)
                fault_began = time.monotonic()
                app.keys("Right", "Down", "Return")
                watch_for(args.fault_seconds)
                shown = app.item("guideList")
                result["guide_lines_in_fault"] = shown["count"] if shown else None
                if not shown or app.last()["page"] != "homeScreen":
                    why = "the live section went away while the guide failed"
                fault_off()
                ended = time.monotonic()
                # The same channel asked again: another one, then back.
                app.keys("Down", "Return", "Up", "Return")
                back = watch_for(args.recovery_seconds,
                                 lambda w: (w["items"].get("guideList") or {}).get("count", 0) > 0)
        elif part == "details":
            back = True
            # The films from their home tile; the series from the header (the
            # home tiles are gone once a section is open).
            recoveries = []
            for tile, kind, page, full in (("tile-movies", "movies", "contentDetailScreen", "detailDescription"),
                                           ("header-5", "series", "seriesDetailScreen", "episodeGrid")):
                # The section's grid shows all its records (films or series).
                def section_shown(w, kind=kind):
                    grid = w["items"].get("posterGrid")
                    return grid and grid["count"] == int(w[kind]) and "posterImage" in w["items"]
                if not app.click(tile) or not app.wait_for(section_shown, 30):
                    why = "%s shows no posters" % tile
                    break
                server.clear_requests()
                server.switch(switches)
                fault_began = min(fault_began, time.monotonic())
                open_poster(app, page)
                # The pages of the films and series sections open over the section.
                # (A provider that does not answer leaves the loading widget up until
                # the request's time-out.)
                opened = app.wait_for(lambda w: page in w["items"], 30)
                watch_for(args.fault_seconds / 2)
                if not opened or not app.item(page):
                    why = "the %s did not open or stay open while the details failed (%s)" % (
                        page, json.dumps(app.last()["items"]))
                    break
                fault_off()
                ended = time.monotonic()
                app.keys("Escape")
                if not app.wait_for(lambda w: page not in w["items"] and "posterImage" in w["items"], 20):
                    why = "Escape did not go back from the %s" % page
                    break
                open_poster(app, page)
                def whole(w, page=page, full=full):
                    item = w["items"].get(full)
                    return page in w["items"] and item and max(item["count"], item["text"]) > 0
                if not watch_for(args.recovery_seconds, whole):
                    back = None
                    break
                recoveries.append(time.monotonic() - ended)
                app.keys("Escape")
                app.wait_for(lambda w, page=page: page not in w["items"], 20)
        result["fault_requests"] = len(met)
        if not why and not met:
            why = "no request met the fault"
        recovery = round(time.monotonic() - ended, 1) if back and ended else None
        if part == "details":
            recovery = round(max(recoveries), 1) if back and recoveries else None
        last = app.last() or {}
        app.stop()
        after = cache_files(data)
        missing = lost_from(before, after)
        # An empty list is the provider's own answer: what replaces a list is not a loss.
        if fault == "empty":
            missing = [k for k in missing if k not in after]
        stall = max([int(w["stall_max_ms"]) for w in app.lines] or [0])
        # The longest wait before the fault began (the watch keeps the longest so far).
        before_fault = [int(w["stall_max_ms"]) for w in app.lines if w["t"] <= fault_began] or [0]
        result["stall_before_fault_ms"] = max(before_fault)
        needs_message = fault in TOLD and part not in QUIET_PARTS
        ok = (why is None and stall <= args.max_stall_ms and (saw_message or not needs_message) and not lost
              and not missing and back is not None)
        result.update(ok=ok, stall_max_ms=stall, message=saw_message, message_expected=needs_message,
                      cache_kept=not lost and not missing, recovery_s=recovery, last=last.get("phase"))
        if missing:
            result["lost"] = missing[:5]
        if why:
            result["why"] = why
        return result


def run_case(args, server, part, fault):
    if part in SCREEN_PARTS:
        return run_screen_case(args, server, part, fault)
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


def print_table(results):
    """The cases as a table: one line per case."""
    def cell(r, key):
        value = r.get(key)
        if key == "message":
            return ("yes" if value else "no") + ("" if r.get("message_expected") else " (quiet)")
        if key == "cache_kept":
            return "kept" if value else "LOST"
        if key == "ok":
            return "ok" if value else "FAILED"
        return "-" if value is None else str(value)
    columns = [("part", "part"), ("fault", "fault"), ("ok", "result"), ("stall_max_ms", "max wait ms"),
               ("message", "message"), ("cache_kept", "cache"), ("recovery_s", "back after s"), ("why", "why")]
    rows = [[title for _, title in columns]] + [[cell(r, key) for key, _ in columns] for r in results]
    widths = [max(len(row[i]) for row in rows) for i in range(len(columns) - 1)]
    for row in rows:
        print("  ".join(row[i].ljust(widths[i]) for i in range(len(widths))) + ("  " + row[-1] if row[-1] != "-" else ""))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--parts", default=",".join(PARTS))
    parser.add_argument("--faults", default=",".join(FAULTS))
    parser.add_argument("--cases", default="",
                        help="part:fault pairs instead of --parts x --faults (signin:http500,reload:timeout)")
    parser.add_argument("--fault-seconds", type=float, default=12)
    parser.add_argument("--recovery-seconds", type=float, default=60)
    parser.add_argument("--max-stall-ms", type=int, default=200)
    args = parser.parse_args()
    CLI_BUILD[0] = args.build
    media = os.path.join(tempfile.gettempdir(), "vantoro-fault-matrix-media")
    os.makedirs(media, exist_ok=True)
    server = Server(args.build, media)
    failed = 0
    results = []
    try:
        cases = ([tuple(c.split(":", 1)) for c in args.cases.split(",")] if args.cases else
                 [(part, fault) for part in args.parts.split(",") for fault in args.faults.split(",")])
        for part, fault in cases:
            result = run_case(args, server, part, fault)
            failed += 0 if result["ok"] else 1
            results.append(result)
            print(json.dumps(result), flush=True)
    finally:
        server.stop()
    print_table(results)
    print(json.dumps({"cases": len(results), "failed": failed}))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
