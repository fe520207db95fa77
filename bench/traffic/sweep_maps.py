#!/usr/bin/env python3
"""Whole races with street traffic and police, on autopilot, on every map whose sheet row has
them: one line per map with how the race went, and a last line that says whether every race
finished with no traffic car lost.

    python3 bench/traffic/sweep_maps.py [--build build/release] [--seed 1] [--jobs 4]
                                        [--dt 0.02] [--police-every 15] [--maps 7,12]

Each race runs headless (`--race MAP --autopilot`) with a script in which the player's car
fires its nitro on the straights (`traffic nitro`), so on maps with police the speed rule
sends them (or, with --police-every N, a police car is called every N seconds instead) and,
once the race is over, expects every traffic car back in its pool (`traffic over`).
"tcrash" counts the racers' crashes into traffic and police cars. Exit 1 when a race failed.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SHEET = os.path.join(ROOT, "assets", "data", "MapInfoConfigSheetSerializableSet.json")
MODES = {0: "laps", 1: "timed", 2: "elimination", 3: "exam"}


def traffic_maps():
    with open(SHEET) as f:
        rows = json.load(f)["MapInfoConfigs"]
    return [(i, r) for i, r in enumerate(rows) if r.get("busNum", 0) > 0 or r.get("copNum", 0) > 0]


def script_for(row, every):
    lines = ["race wait"]
    if row.get("copNum", 0) > 0 and every > 0:
        lines.append(f"traffic police {every}")
    else:
        lines.append("traffic nitro")
    lines += ["traffic over", "wait 61", "quit"]
    return "\n".join(lines) + "\n"


def race(args, tmp, index, row):
    script = os.path.join(tmp, f"map{index}.script")
    with open(script, "w") as f:
        f.write(script_for(row, args.police_every))
    cmd = [os.path.join(args.build, "nitro-streets"), "--headless", "--race", str(index),
           "--autopilot", "--seed", str(args.seed), "--dt", str(args.dt), "--log-level", "debug",
           "--data-dir", os.path.join(tmp, f"data{index}"), "--script", script]
    start = time.monotonic()
    proc = subprocess.run(cmd, capture_output=True, text=True, timeout=1800)
    wall = time.monotonic() - start
    out = proc.stdout + proc.stderr
    result = None
    for line in proc.stdout.splitlines():
        if line.startswith("{"):
            result = json.loads(line)
    summary = re.search(r"traffic: (\d+) traffic cars made, (\d+) police cars sent", out)
    errors = [l for l in out.splitlines() if l.startswith("[error]")]
    tcrash = len(re.findall(r"^\[debug\] crash .* into (Traffic\w*|PoliceCar) ", out, re.M))
    return index, row, proc.returncode, result, summary, errors, wall, tcrash


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--dt", type=float, default=0.02)
    ap.add_argument("--police-every", type=float, default=0.0)
    ap.add_argument("--maps", default="")
    args = ap.parse_args()
    maps = traffic_maps()
    if args.maps:
        wanted = {int(m) for m in args.maps.split(",")}
        maps = [(i, r) for i, r in maps if i in wanted]
    print(f"{'map':>3} {'mode':<11} {'bus':>3} {'cop':>3} {'rc':>2} {'done':>5} {'rank':>4} "
          f"{'time s':>7} {'stuck s':>7} {'recov':>5} {'crash':>5} {'tcrash':>6} {'cars':>4} {'police':>6} "
          f"{'wall s':>6}")
    failed = 0
    with tempfile.TemporaryDirectory(prefix="ns-traffic-sweep-") as tmp:
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            jobs = [pool.submit(race, args, tmp, i, r) for i, r in maps]
            for job in jobs:
                index, row, rc, result, summary, errors, wall, tcrash = job.result()
                racers = result.get("racers", []) if result else []
                done = sum(1 for r in racers if r.get("finished"))
                stuck = max((r.get("longestStuck", 0) for r in racers), default=0)
                recov = sum(r.get("recoveries", 0) for r in racers)
                crash = sum(r.get("crashes", 0) for r in racers)
                ok = rc == 0 and result is not None and "error" not in result
                failed += 0 if ok else 1
                print(f"{index:>3} {MODES.get(row.get('mode'), '?'):<11} {row.get('busNum', 0):>3} "
                      f"{row.get('copNum', 0):>3} {rc:>2} {done:>2}/{len(racers):<2} "
                      f"{result.get('rank', '-') if result else '-':>4} "
                      f"{result.get('time', 0) if result else 0:>7.1f} {stuck:>7.1f} {recov:>5} "
                      f"{crash:>5} {tcrash:>6} {summary.group(1) if summary else '-':>4} "
                      f"{summary.group(2) if summary else '-':>6} {wall:>6.1f}")
                for e in errors:
                    print(f"    {e}")
    print(f"{len(maps) - failed} of {len(maps)} races finished with no traffic car lost")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
