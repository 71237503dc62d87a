#!/usr/bin/env python3
"""Lints every QML module of a build (Qt's all_qmllint_json target) and fails
on any warning that is not in the checked list scripts/qmllint-baseline.txt.

Usage: check-qmllint.py BUILD_DIR [--update]

A warning is known by its file, its message and the text it points at (the
name qmllint complains about), not by its line, so edits elsewhere in a file
do not disturb the list. A file may have at most as many warnings of a kind as
the list allows; --update writes the list anew from the current warnings (do
that only after fixing what can be fixed, and say why in the commit).

Qt 6.4's qmllint cannot judge a few things this code does on purpose; those
are left out here, each with its reason (IGNORED below), rather than listed.
"""
import collections
import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BASELINE = os.path.join(ROOT, "scripts", "qmllint-baseline.txt")


def declared_ids(text):
    return set(re.findall(r"\bid:\s*([A-Za-z_][A-Za-z0-9_]*)", text))


# (reason, test(message, target, ids of the file)); a test that holds drops the warning.
IGNORED = [
    # An id of the same file used inside a Component (a delegate, a Loader's
    # sourceComponent) is resolved by the QML engine through the file's
    # context; Qt 6.4's qmllint reports every such use, as the pragma that
    # tells it so (ComponentBehavior: Bound) only comes with Qt 6.5. Names that
    # are not ids of the file (model roles, modelData, typos) are still checked.
    ("outer id inside a Component",
     lambda msg, target, ids: msg == "Unqualified access" and target in ids),
    # The string table (AppLocalizations.texts) is a QQmlPropertyMap, whose
    # keys come from the string files; Qt 6.4 ships no type description of it.
    ("string table is a QQmlPropertyMap",
     lambda msg, target, ids: msg.startswith('Type "QQmlPropertyMap" of property')),
    # Text styles and guide entries are QVariantMaps: their keys are data,
    # not properties a tool can know.
    ("key of a QVariantMap",
     lambda msg, target, ids: re.fullmatch(r'Property "\w+" not found on type "QVariantMap"', msg)
     is not None),
    # Qt.callLater is a function; Qt 6.4 describes it as a QJSValue property.
    ("Qt.callLater",
     lambda msg, target, ids: msg.startswith('Property "callLater" is a QJSValue property')),
]


def run_lint(build_dir):
    for old in glob.glob(os.path.join(build_dir, "*_qmllint.json")):
        os.remove(old)
    # qmllint exits non-zero on any warning; the JSON files are what counts.
    subprocess.run(["cmake", "--build", build_dir, "--target", "all_qmllint_json", "--", "-k", "0"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    reports = glob.glob(os.path.join(build_dir, "*_qmllint.json"))
    if not reports:
        sys.exit("check-qmllint: no qmllint reports in %s (is it a configured build?)" % build_dir)
    return reports


def collect(reports):
    counts = collections.Counter()
    ignored = collections.Counter()
    lines = {}
    for report in reports:
        with open(report, encoding="utf-8") as f:
            files = json.load(f)["files"]
        for entry in files:
            path = entry["filename"]
            with open(path, encoding="utf-8") as f:
                text = f.read()
            ids = declared_ids(text)
            rel = os.path.relpath(path, ROOT)
            for w in entry.get("warnings", []):
                if w.get("type") != "warning":
                    continue
                msg = w["message"]
                offset = w.get("charOffset", 0)
                target = text[offset:offset + w.get("length", 0)]
                reason = next((r for r, test in IGNORED if test(msg, target, ids)), None)
                if reason:
                    ignored[reason] += 1
                    continue
                counts[(rel, msg, target)] += 1
                lines.setdefault((rel, msg, target), []).append(w.get("line", 0))
    return counts, ignored, lines


def read_baseline():
    allowed = collections.Counter()
    if os.path.exists(BASELINE):
        with open(BASELINE, encoding="utf-8") as f:
            for line in f:
                if not line.strip() or line.startswith("#"):
                    continue
                count, rel, target, msg = line.rstrip("\n").split("\t", 3)
                allowed[(rel, msg, target)] = int(count)
    return allowed


def write_baseline(counts):
    with open(BASELINE, "w", encoding="utf-8") as f:
        f.write("# qmllint warnings still allowed, written by scripts/check-qmllint.py --update:\n"
                "# count, file, the text it points at, message (tab-separated).\n"
                "# What stays is what Qt 6.4's qmllint cannot follow: Qt.size() gives a QSizeF where\n"
                "# Image.sourceSize is a QSize (the engine converts it); function-holding properties\n"
                "# named like handlers (onSearch, onClosed, onAir); an alias used as a grouped\n"
                "# property (PinField's input); items reached as Loader.item, GridView.view or a\n"
                "# QObject property, whose real type the tool does not know; JavaScript array\n"
                "# methods on a QStringList; an id that shadows a property of the object it is used in.\n")
        for (rel, msg, target), n in sorted(counts.items()):
            f.write("%d\t%s\t%s\t%s\n" % (n, rel, target, msg))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        sys.exit(__doc__)
    counts, ignored, lines = collect(run_lint(args[0]))
    if "--update" in sys.argv:
        write_baseline(counts)
        print("check-qmllint: wrote %d kinds of warning (%d in all) to %s"
              % (len(counts), sum(counts.values()), os.path.relpath(BASELINE, ROOT)))
        return 0
    allowed = read_baseline()
    new = {k: n - allowed[k] for k, n in counts.items() if n > allowed[k]}
    gone = sum(n - counts[k] for k, n in allowed.items() if counts[k] < n)
    print("check-qmllint: %d warnings, %d listed as known; left out: %s"
          % (sum(counts.values()), sum(min(n, allowed[k]) for k, n in counts.items()),
             ", ".join("%s %d" % (r, n) for r, n in sorted(ignored.items())) or "none"))
    if gone:
        print("check-qmllint: %d listed warnings are gone; run with --update to shorten the list" % gone)
    if new:
        for (rel, msg, target), n in sorted(new.items()):
            print("%s:%s: %s%s (%d more than listed)"
                  % (rel, ",".join(str(l) for l in sorted(lines[(rel, msg, target)])), msg,
                     " [%s]" % target if target else "", n))
        print("check-qmllint: %d new qmllint warnings" % sum(new.values()))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
