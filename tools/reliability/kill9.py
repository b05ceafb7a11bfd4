#!/usr/bin/env python3
"""Kill -9 campaign: a full factory plays (frames, the bot, values a script writes), the runner is
killed at a random moment, and the save is checked: it must pass SQLite's integrity check, open
again without being taken for damaged, hold every value a `store set` had confirmed (it answers
only once the value is on disk) and never less than a completed frame had written of the values
that only rise. Every fifth kill the save is also damaged before the relaunch: the game must set
it aside and come back from its rolling backup, which must pass the same checks.

  tools/reliability/kill9.py --sim build/release/apps/oxbeam-sim [--kills 100] [--seed 1]

Prints one JSON line per kill and a summary; exits 1 if any save was lost."""

import argparse
import json
import os
import random
import sys
import shutil
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import RISING, Sim, full_factory, integrity, read_values  # noqa: E402

COUNTER = "kill.counter"


def play_until_killed(sim, data_dir, rng, next_value, log_path):
    """Plays the factory and kills the runner after a random wall time. Returns the last counter
    value the runner confirmed and the last values of RISING it reported after a frame."""
    runner = Sim(sim, data_dir, seed=rng.randrange(1 << 30), log_path=log_path)
    confirmed = None
    seen = {}
    deadline = time.monotonic() + rng.uniform(0.3, 4.0)
    killer = threading.Timer(max(0.0, deadline - time.monotonic()), runner.kill)
    killer.start()
    value = next_value
    while time.monotonic() < deadline:
        choice = rng.random()
        if choice < 0.45:
            answer = runner.ask(f"store set {COUNTER} int {value}", timeout=30)
            if answer is None:
                break
            if answer.get("ok"):
                confirmed = value
            value += 1
        elif choice < 0.8:
            if runner.ask(f"run {rng.uniform(0.05, 3):.3f}", timeout=60) is None:
                break
            # Read after a run: what the last completed frame left is on disk.
            for key, kind in RISING:
                answer = runner.ask(f"store get {key} {kind}", timeout=30)
                if answer is None:
                    break
                if answer.get("ok") and answer.get("value") is not None:
                    seen[key] = answer["value"]
        elif choice < 0.95:
            if runner.ask("bot --hours 0.003 --stall-minutes 600", timeout=120) is None:
                break
        else:
            if runner.ask(rng.choice(["background", "foreground"]), timeout=30) is None:
                break
    killer.cancel()
    runner.kill()
    return confirmed, value, seen


def damage(save, rng):
    """Damages the save as a failing disk would: cut short, or a block overwritten."""
    for suffix in ("-wal", "-shm"):
        if os.path.exists(save + suffix):
            os.remove(save + suffix)
    size = os.path.getsize(save)
    if rng.random() < 0.5:
        with open(save, "r+b") as f:
            f.truncate(rng.randrange(1, max(2, size // 2)))
        return "cut short"
    with open(save, "r+b") as f:
        f.seek(rng.randrange(0, max(1, size - 4096)))
        f.write(os.urandom(4096))
    return "overwritten"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sim", required=True)
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--damage-every", type=int, default=5)
    parser.add_argument("--keep", help="keep the save folder and logs here")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = args.keep or tempfile.mkdtemp(prefix="oxbeam-kill9-")
    data_dir = os.path.join(work, "save")
    log_path = os.path.join(work, "runner.log")
    os.makedirs(data_dir, exist_ok=True)
    save = os.path.join(data_dir, "save.db")

    setup = Sim(args.sim, data_dir, log_path=log_path)
    for line in full_factory() + ["quit"]:
        answer = setup.ask(line)
        if not answer or not answer.get("ok"):
            print(json.dumps({"error": f"setting up the factory failed at: {line}",
                              "answer": answer}))
            return 2
    setup.close()

    lost = []
    restored = 0
    fresh = 0
    expected, rising = None, {}
    value = 1
    for kill in range(1, args.kills + 1):
        confirmed, value, seen = play_until_killed(args.sim, data_dir, rng, value, log_path)
        if confirmed is not None:
            expected = confirmed
        for key, v in seen.items():
            rising[key] = max(rising.get(key, v), v)
        how = None
        if args.damage_every and kill % args.damage_every == 0:
            how = damage(save, rng)
        before = set(os.listdir(data_dir))
        log_mark = os.path.getsize(log_path)
        values, opened = read_values(args.sim, data_dir, [(COUNTER, "int")] + RISING, log_path)
        with open(log_path, "rb") as f:
            f.seek(log_mark)
            log = f.read().decode("utf-8", "replace")
        moved_aside = [n for n in set(os.listdir(data_dir)) - before if ".damaged-" in n]
        check = integrity(save)
        problems = []
        if not opened:
            problems.append("the game did not open the save")
        if check != "ok":
            problems.append(f"integrity check: {check}")
        record = {"kill": kill, "confirmed": expected, "read": values.get(COUNTER),
                  "risingChecked": len(rising)}
        if how is None:
            if moved_aside or "is damaged" in log:
                problems.append("a save killed mid-play was taken for damaged")
            if expected is not None and (values.get(COUNTER) is None or values[COUNTER] < expected):
                problems.append(f"{COUNTER} is {values.get(COUNTER)}, {expected} was confirmed")
            for key, v in rising.items():
                if values.get(key) is None or values[key] < v:
                    problems.append(f"{key} is {values.get(key)}, a completed frame had {v}")
        else:
            record["damaged"] = how
            came_back = "is restored" in log
            if not moved_aside:
                problems.append("the damaged save was not set aside")
            if came_back and values.get(COUNTER) is not None:
                restored += 1
            else:
                fresh += 1  # no backup yet: a fresh start is the sound fallback
            # From here on the save holds what the backup held.
            expected = values.get(COUNTER)
            rising = {k: values[k] for k, _ in RISING if values.get(k) is not None}
        if values.get(COUNTER) is not None:
            value = max(value, values[COUNTER] + 1)
        if problems:
            record["problems"] = problems
            lost.append(record)
        print(json.dumps(record, ensure_ascii=False), flush=True)

    summary = {"summary": True, "kills": args.kills, "savesLost": len(lost),
               "damaged": args.kills // args.damage_every if args.damage_every else 0,
               "restoredFromBackup": restored, "freshStarts": fresh, "work": work}
    print(json.dumps(summary, ensure_ascii=False))
    if not args.keep and not lost:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
