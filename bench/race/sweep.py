#!/usr/bin/env python3
"""Every map of the map sheet raced on autopilot under three seeds (the release sweep of the
race runner; too long for the debug suite). Prints one row per race and the checks a fair
race must pass: eight distinct ranks (one per racer), every racer home, no one stuck for
10 s, no one off the road (no wheel on the road surface for 3 s at a stretch, or for 30 m in
all), the rivals within a quarter of the fastest rival's time (the autopilot's car is the
player's stock car on every map, not one of the field). Then one row per
track layout: the rivals' and the autopilot player's lap times, and for each time-limit map
the stars the autopilot's time would earn.

Each race runs as its own process (a race of --race-all replays alone with --race and the
same --seed), several at once.

    bench/race/sweep.py [--game build/release/nitro-streets] [--seeds 1 2 3] [--maps 0 2 7]
                        [--jobs 3]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
LIMIT_TIME, WEED_OUT = 1, 2
# A racer may put a wheel or two off the road; off it altogether for this long at a stretch,
# or for this far in all, it has left the road.
OFF_ROAD_FOR, OFF_ROAD_METRES = 3.0, 30.0


def race(game, seed, mapid, folder):
    cmd = [game, "--headless", "--race", str(mapid), "--autopilot", "--seed", str(seed),
           "--dt", "0.04", "--data-dir", folder, "--log-level", "error"]
    out = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    for line in out.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    return {"currentmapid": mapid, "error": "no result line"}


def stars(alltime, passtime):
    d = alltime - passtime
    return 3 if d <= 0 else 2 if d <= 15 else 1 if d <= 30 else 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", default=os.path.join(HERE, "../../build/release/nitro-streets"))
    ap.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    ap.add_argument("--maps", type=int, nargs="+")
    ap.add_argument("--jobs", type=int, default=3)
    args = ap.parse_args()
    sheet = os.path.join(os.path.dirname(os.path.abspath(args.game)), "assets", "data",
                         "MapInfoConfigSheetSerializableSet.json")
    if not os.path.exists(sheet):
        sheet = os.path.join(HERE, "../../assets/data/MapInfoConfigSheetSerializableSet.json")
    with open(sheet) as f:
        maps = json.load(f)["MapInfoConfigs"]
    ids = args.maps if args.maps else list(range(len(maps)))
    start = time.time()
    with tempfile.TemporaryDirectory() as tmp, ThreadPoolExecutor(args.jobs) as pool:
        jobs = {(s, m): pool.submit(race, args.game, s, m, os.path.join(tmp, "%d-%d" % (s, m)))
                for s in args.seeds for m in ids}
        results = {k: j.result() for k, j in jobs.items()}
        cpu = os.times().children_user
    faults = 0
    laps_by_layout = {}  # (scene, layout) -> {"rival": [...], "player": [...]}
    limit_rows = []
    print("seed map mode laps cars  winner   last spread stuck  off s  off m crashes  checks")
    for seed in args.seeds:
        for m in ids:
            r = results[(seed, m)]
            row = maps[m]
            racers = r.get("racers", [])
            home = [x for x in racers if x["finished"]]
            times = [x["finishTime"] for x in home]
            ranks = [c["rank"] for c in r.get("carsArgs", [])]
            problems = []
            if "error" in r:
                problems.append(r["error"])
            if ranks != list(range(1, len(racers) + 1)):
                problems.append("ranks %s" % ranks)
            # An elimination race ends for those taken out (they never come home).
            if len(home) < len(racers) and r.get("star", 0) > 0 and row["mode"] != WEED_OUT:
                problems.append("%d of %d home" % (len(home), len(racers)))
            stuck = max([x["longestStuck"] for x in racers] or [0])
            # Off the road: no wheel on the road surface (a car running wide through a
            # junction's corner is still on the tarmac).
            off = max([x["longestOffRoad"] for x in racers] or [0])
            off_m = max([x["offRoad"] for x in racers] or [0])
            if stuck >= 10:
                problems.append("stuck %.0f s" % stuck)
            if off >= OFF_ROAD_FOR or off_m > OFF_ROAD_METRES:
                problems.append("off the road for %.1f s, %.0f m" % (off, off_m))
            # The field: the rivals (the autopilot's car is the player's stock car everywhere).
            field = [x["finishTime"] for x in home if not x["isPlayer"]]
            spread = (max(field) - min(field)) / min(field) if len(field) > 1 else 0
            if spread > 0.25:
                problems.append("spread %.0f%%" % (spread * 100))
            crashes = sum(x["crashes"] for x in racers)
            faults += bool(problems)
            laps = row["lap"]
            print("%4d %3d %4s %4d %4d %7.1f %6.1f %5.0f%% %5.1f %5.1f %6.0f %7d  %s" % (
                seed, m, row["isexam"] and "exam" or "", laps, len(racers), min(times or [0]),
                max(times or [0]), spread * 100, stuck, off, off_m, crashes,
                "; ".join(problems) or "ok"))
            key = (row["sceneid"], row["levelindex"])
            entry = laps_by_layout.setdefault(key, {"rival": [], "player": []})
            rivals = [x["finishTime"] for x in home if not x["isPlayer"]]
            if rivals:
                entry["rival"].append(min(rivals) / laps)
            player = [x["finishTime"] for x in home if x["isPlayer"]]
            if player:
                entry["player"].append(player[0] / laps)
            if row["mode"] == LIMIT_TIME:
                limit_rows.append((m, seed, min(rivals or [0]), player[0] if player else 0,
                                   row["passtimer"]))
    print("%d races with faults; %.0f s wall, %.0f CPU s" % (faults, time.time() - start, cpu))
    print("\nlayout  fastest rival lap (median, best)  autopilot player lap (median)")
    for key in sorted(laps_by_layout):
        e = laps_by_layout[key]
        med = lambda v: statistics.median(v) if v else 0.0
        print("%d-%d     %6.1f s %6.1f s                   %6.1f s" % (
            key[0], key[1], med(e["rival"]), min(e["rival"] or [0]), med(e["player"])))
    if limit_rows:
        print("\ntime-limit map  seed  winner  autopilot  limit  stars (winner, autopilot)")
        for m, seed, w, t, limit in limit_rows:
            print("%14d %5d %6.1f s %8.1f s %5.0f s %6d %d" % (m, seed, w, t, limit, stars(w, limit),
                                                            stars(t, limit)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
