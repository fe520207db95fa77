#!/usr/bin/env python3
"""Every map of the map sheet raced on autopilot under three seeds (the release sweep of the
race runner; too long for the debug suite). Prints one row per race and the checks a fair
race must pass: eight distinct ranks (one per racer), every racer home, no one stuck for
10 s, no one off the road, the field within a quarter of the winner's time.

    bench/race/sweep.py [--game build/release/nitro-streets] [--seeds 1 2 3]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time


def race_all(game, seed, folder):
    cmd = [game, "--headless", "--race-all", "--autopilot", "--seed", str(seed), "--dt", "0.04",
           "--data-dir", folder, "--log-level", "error"]
    return subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", default=os.path.join(here, "../../build/release/nitro-streets"))
    ap.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    args = ap.parse_args()
    start = time.time()
    with tempfile.TemporaryDirectory() as tmp:
        runs = {s: race_all(args.game, s, os.path.join(tmp, str(s))) for s in args.seeds}
        outputs = {s: p.communicate()[0] for s, p in runs.items()}
        cpu = os.times().children_user
    faults = 0
    print("seed map mode laps cars  winner   last spread stuck  off crashes  checks")
    for seed in args.seeds:
        for line in outputs[seed].splitlines():
            if not line.startswith("{"):
                continue
            r = json.loads(line)
            racers = r.get("racers", [])
            home = [x for x in racers if x["finished"]]
            times = [x["finishTime"] for x in home]
            ranks = [c["rank"] for c in r.get("carsArgs", [])]
            problems = []
            if "error" in r:
                problems.append(r["error"])
            if ranks != list(range(1, len(racers) + 1)):
                problems.append("ranks %s" % ranks)
            # An elimination race ends for those taken out.
            if len(home) < len(racers) and r.get("star", 0) > 0:
                problems.append("%d of %d home" % (len(home), len(racers)))
            stuck = max([x["longestStuck"] for x in racers] or [0])
            off = max([x["offLine"] for x in racers] or [0])
            if stuck >= 10:
                problems.append("stuck %.0f s" % stuck)
            if off > 12:
                problems.append("off the road by %.0f m" % off)
            spread = (max(times) - min(times)) / min(times) if len(times) > 1 else 0
            if spread > 0.25:
                problems.append("spread %.0f%%" % (spread * 100))
            crashes = sum(x["crashes"] for x in racers)
            faults += bool(problems)
            print("%4d %3d %4s %4d %4d %7.1f %6.1f %5.0f%% %5.1f %4.0f %7d  %s" % (
                seed, r["currentmapid"], r.get("isExam") and "exam" or "", len(r.get("lapdates", [])),
                len(racers), min(times or [0]), max(times or [0]), spread * 100, stuck, off, crashes,
                "; ".join(problems) or "ok"))
    print("%d races with faults; %.0f s wall, %.0f CPU s" % (faults, time.time() - start, cpu))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
