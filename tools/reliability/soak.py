#!/usr/bin/env python3
"""Soak campaign: the bot plays for many simulated hours in the sanitizer build, in parts that
each resume from the save the last one left (the wall clock runs on between them). Every part
must end without a sanitizer report (leaks included) and with a sound exit; the live scene
objects must stay bounded and the resident memory flat from part to part.

  tools/reliability/soak.py --sim build/asan-release/apps/oxbeam-sim --hours 100 --part-hours 10

(build/asan-release is the optimised build with the same sanitizers: about a minute of wall time
per simulated hour, where the Debug build of the asan preset takes two and a half.) The bot
plays on past the task chain's end. A run stopped half-way goes on with --keep DIR --resume.

Prints one JSON line per part (simulated hours, stage, scene objects, components, tweens,
routines, resident memory at its end and the peak so far) and a summary; exits 1 on any fault,
and stops at the first part with one."""

import argparse
import datetime
import json
import os
import re
import resource
import subprocess
import sys
import shutil
import tempfile

SANITIZER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


def run_part(args, data_dir, clock, part, hours, log_path):
    script = os.path.join(data_dir, "..", f"part{part}.script")
    with open(script, "w") as f:
        f.write("stats\n")
        # --play-on: the soak goes on past the task chain's end.
        f.write(f"bot --hours {hours} --stall-minutes {args.stall_minutes} --play-on\n")
        f.write("stats\n")
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    with open(log_path, "w") as log:
        proc = subprocess.Popen(
            [args.sim, "--data-dir", data_dir, "--seed", str(args.seed + part), "--clock",
             clock.strftime("%Y-%m-%d %H:%M:%S"), "--script", script],
            stdout=subprocess.PIPE, stderr=log, env=env)
        out, _ = proc.communicate()
    answers = []
    for line in out.decode("utf-8", "replace").splitlines():
        try:
            answers.append(json.loads(line))
        except ValueError:
            pass
    stats = [a for a in answers if a.get("cmd") == "stats"]
    bot = next((a for a in answers if a.get("cmd") == "bot"), {})
    with open(log_path, encoding="utf-8", errors="replace") as f:
        reports = [line.strip() for line in f if SANITIZER.search(line)]
    return proc.returncode, stats, bot, reports


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", required=True)
    parser.add_argument("--hours", type=float, default=100)
    parser.add_argument("--part-hours", type=float, default=5)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--stall-minutes", type=float, default=600,
                        help="a soak outlives the game's content: a stalled bot goes on playing")
    parser.add_argument("--max-objects", type=int, default=20000)
    parser.add_argument("--growth", type=float, default=0.25,
                        help="allowed growth of resident memory from the second part's end on")
    parser.add_argument("--keep", help="keep the save folder, the logs and the parts' records "
                        "(parts.jsonl) here")
    parser.add_argument("--resume", action="store_true",
                        help="go on from the save and the parts' records a stopped run left in "
                        "the --keep folder, up to --hours in all")
    args = parser.parse_args()
    if args.resume and not args.keep:
        parser.error("--resume needs the --keep folder of the run to go on with")
    work = args.keep or tempfile.mkdtemp(prefix="oxbeam-soak-")
    data_dir = os.path.join(work, "save")
    os.makedirs(data_dir, exist_ok=True)
    clock = datetime.datetime(2026, 3, 2, 8, 0, 0)
    faults = []
    played = 0.0
    rss_ends = []
    peak = 0
    records_path = os.path.join(work, "parts.jsonl")
    done = []
    if args.resume and os.path.exists(records_path):
        with open(records_path) as f:
            done = [json.loads(line) for line in f if line.strip()]
    for record in done:
        played += record["hours"]
        clock += datetime.timedelta(hours=record["hours"], minutes=1)
        rss_ends.append(record["rssKiB"])
        peak = max(peak, record.get("peakSoFarKiB", record["rssKiB"]))
        if record.get("problems"):
            faults.append(record)
        print(json.dumps(record, ensure_ascii=False), flush=True)
    if not args.resume and os.path.exists(records_path):
        os.remove(records_path)
    part = len(done)
    while played < args.hours - 1e-6:
        log_path = os.path.join(work, f"part{part}.log")
        length = min(args.part_hours, args.hours - played)
        code, stats, bot, reports = run_part(args, data_dir, clock, part, length, log_path)
        hours = bot.get("hours", 0) or 0
        played += hours
        clock += datetime.timedelta(hours=hours, minutes=1)
        end = stats[-1] if stats else {}
        rss = end.get("rssKiB", -1)
        # The largest resident size any part has reached (the kernel keeps it for waited
        # children).
        peak = max(peak, rss, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
        rss_ends.append(rss)
        record = {"part": part, "hours": round(hours, 3), "result": bot.get("result"),
                  "stage": bot.get("stage"), "objects": end.get("objects"),
                  "components": end.get("components"), "tweens": end.get("tweens"),
                  "routines": end.get("routines"), "rssKiB": rss,
                  "peakSoFarKiB": peak, "exit": code}
        problems = []
        if code != 0:
            problems.append(f"exit status {code}")
        if reports:
            problems.append("sanitizer: " + reports[0])
        if len(stats) < 2 or not bot:
            problems.append("the part did not finish its script")
        if hours < min(length, 0.01):
            problems.append("the bot played no time")
        if end.get("objects", 0) > args.max_objects:
            problems.append(f"{end['objects']} scene objects")
        if problems:
            record["problems"] = problems
            faults.append(record)
        print(json.dumps(record, ensure_ascii=False), flush=True)
        if args.keep:
            with open(records_path, "a") as f:
                f.write(json.dumps(record, ensure_ascii=False) + "\n")
        if problems:
            break
        part += 1
    # Flat memory: from the second part on (the first one grows into the factory), no part
    # may end much above the second's end.
    base = rss_ends[1] if len(rss_ends) > 1 else None
    if base and base > 0:
        worst = max(rss_ends[1:])
        if worst > base * (1 + args.growth):
            faults.append({"problems": [f"resident memory rose from {base} to {worst} KiB"]})
    summary = {"summary": True, "parts": len(rss_ends), "hours": round(played, 2),
               "faults": len(faults), "peakRssKiB": peak, "rssEndsKiB": rss_ends, "work": work}
    print(json.dumps(summary, ensure_ascii=False))
    if not args.keep and not faults:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
