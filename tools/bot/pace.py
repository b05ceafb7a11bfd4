#!/usr/bin/env python3
"""The game's pace as the autoplay bot plays it: new games on several seeds, with and without
advertisements, against the balance model's player.

Runs `oxbeam-sim --bot` once per seed and advertisement choice (in parallel), keeps every run's
stage and ship lines in a JSON file, and writes docs/pace.md (the milestones of every run beside
the model's) and docs/pace.png (task stage against hours of play). --from re-draws both from a
kept JSON file without playing again.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
LAST_STAGE = 36

# The milestones of the table: a name, how a run reaches it, how the model does.
MILESTONES = [
    ("tutorial ship", "ship 1", "tutorial ship"),
    ("first order ship", "ship 2", "first order ship"),
    ("stage 10 reached", "stage 10", "stage 10"),
    ("stage 20 reached", "stage 20", "stage 20"),
    ("stage 36 completed", "stage 37", "stage 37"),
]
# How far apart the bot's and the model's times may be before the difference needs a reason.
TOLERANCE = 0.25


def play(sim, seed, ads, hours, stall_minutes):
    """One new game played by the bot; its marks (seconds of play) and its summary."""
    data = tempfile.mkdtemp(prefix="oxbeam-pace-")
    command = [sim, "--data-dir", data, "--seed", str(seed), "--bot", "--hours", str(hours),
               "--stall-minutes", str(stall_minutes)]
    if ads:
        command.append("--ads")
    started = time.monotonic()
    try:
        done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True, check=False)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    marks, curve, summary = {}, [[0.0, 1]], {}
    for line in done.stdout.splitlines():
        try:
            entry = json.loads(line)
        except ValueError:
            continue
        if entry.get("cmd") == "bot":
            summary = entry
        elif "stage" in entry and "time" in entry:
            marks.setdefault("stage %d" % entry["stage"], entry["time"])
            curve.append([entry["time"] / 3600.0, entry["stage"]])
        elif "ship" in entry and "time" in entry:
            marks.setdefault("ship %d" % entry["ship"], entry["time"])
    keep = {k: summary.get(k) for k in ("result", "stage", "hours", "level", "ships", "actions",
                                         "error", "taskBar", "lastActions")}
    return {"seed": seed, "ads": ads, "marks": marks, "curve": curve, "summary": keep,
            "exit": done.returncode, "wall": time.monotonic() - started}


def game_commit():
    """The commit the game was built from (the worktree's, with a mark when it has changes)."""
    try:
        head = subprocess.run(["git", "-C", REPO, "rev-parse", "--short", "HEAD"], check=True,
                              capture_output=True, text=True).stdout.strip()
        dirty = subprocess.run(["git", "-C", REPO, "status", "--porcelain", "--", "src", "apps",
                                "assets"], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return "an unknown commit"
    return head + (" with changes" if dirty.strip() else "")


def model_marks():
    """The balance model's player on the committed tables (seconds of play)."""
    sys.path.insert(0, os.path.join(REPO, "tools", "balance"))
    import gen_tables  # noqa: E402  (the balance tools are scripts, not a package)
    import pace as model  # noqa: E402
    return model.Sim(gen_tables.build_tables()).run()


def fmt_minutes(seconds):
    return "—" if seconds is None else "%.1f" % (seconds / 60.0)


def fmt_hours(seconds):
    return "—" if seconds is None else "%.2f" % (seconds / 3600.0)


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def milestone_cell(seconds, column):
    return fmt_minutes(seconds) if column < 2 else fmt_hours(seconds)


def write_markdown(path, runs, model, command):
    lines = ["# Pace: the autoplay bot against the balance model", "",
             "Written by `tools/bot/pace.py` (%s). Every run is a new game played by "
             "`oxbeam-sim --bot` on its seed; times are simulated play. Ships 1 and 2 are the "
             "tutorial's boat and the first order's first ship. The model is the bot's player as "
             "`tools/balance/pace.py` plays it on the tables (see docs/balance.md)." % command, ""]
    head = ["seed", "ads"] + ["%s (%s)" % (name, "min" if i < 2 else "h")
                              for i, (name, _, _) in enumerate(MILESTONES)]
    head += ["end", "last stage", "hours played"]
    lines += ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for run in sorted(runs, key=lambda r: (r["ads"], r["seed"])):
        s = run["summary"]
        cells = [str(run["seed"]), "yes" if run["ads"] else "no"]
        cells += [milestone_cell(run["marks"].get(key), i)
                  for i, (_, key, _) in enumerate(MILESTONES)]
        cells += [str(s.get("result") or "no summary (exit %d)" % run["exit"]),
                  str(s.get("stage", "—")), fmt_hours((s.get("hours") or 0) * 3600)]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", "Medians against the model:", "",
              "| milestone | model | bot, no ads | bot, ads | no ads vs model |",
              "|---|---|---|---|---|"]
    for i, (name, key, model_key) in enumerate(MILESTONES):
        m = model.get(model_key)
        plain = median([r["marks"].get(key) for r in runs if not r["ads"]])
        ads = median([r["marks"].get(key) for r in runs if r["ads"]])
        if m and plain:
            ratio = plain / m
            verdict = "%.2f×%s" % (ratio, "" if abs(ratio - 1) <= TOLERANCE else " (off by more "
                                   "than a quarter)")
        else:
            verdict = "—"
        lines.append("| %s | %s | %s | %s | %s |" % (
            name + (" (min)" if i < 2 else " (h)"), milestone_cell(m, i), milestone_cell(plain, i),
            milestone_cell(ads, i), verdict))
    reached = sum(1 for r in runs if r["marks"].get("stage 37"))
    lines += ["", "%d of %d runs completed stage 36." % (reached, len(runs)), ""]
    ends = [r for r in runs if r["summary"].get("result") == "soft-lock"]
    if ends:
        lines += ["Runs that ended in a soft-lock (no progress for the stall limit):", ""]
        for run in ends:
            bar = run["summary"].get("taskBar") or {}
            lines.append("- seed %d%s: stage %s at %s h, task bar \"%s\" %s" % (
                run["seed"], " with ads" if run["ads"] else "", run["summary"].get("stage"),
                fmt_hours((run["summary"].get("hours") or 0) * 3600), bar.get("Text_Des", ""),
                bar.get("Text_Task", "")))
        lines.append("")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def draw(path, runs, model):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    fig, ax = plt.subplots(figsize=(9, 5.5), dpi=100)
    for ads, colour, label in ((False, "tab:blue", "bot, no ads"), (True, "tab:orange",
                                                                     "bot, ads")):
        first = True
        for run in (r for r in runs if r["ads"] == ads):
            xs = [p[0] for p in run["curve"]] + [run["summary"].get("hours") or 0]
            ys = [p[1] for p in run["curve"]] + [run["curve"][-1][1]]
            ax.step(xs, ys, where="post", color=colour, alpha=0.55, linewidth=1.2,
                    label=label if first else None)
            first = False
    points = sorted((seconds / 3600.0, int(key.split()[1])) for key, seconds in model.items()
                    if key.startswith("stage "))
    ax.step([0] + [p[0] for p in points], [1] + [p[1] for p in points], where="post",
            color="black", linewidth=2, label="balance model")
    ax.set_xlabel("hours of play")
    ax.set_ylabel("task stage")
    ax.set_ylim(0, LAST_STAGE + 2)
    ax.grid(alpha=0.3)
    ax.legend(loc="lower right")
    ax.set_title("Task stage against hours of play")
    fig.tight_layout()
    fig.savefig(path)


def debian_python():
    """matplotlib comes from Debian's python3-matplotlib (scripts/setup): with another Python
    first on PATH, the script runs again under the system's."""
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.realpath(sys.executable) != os.path.realpath(system) and os.path.exists(system):
            os.execv(system, [system, os.path.abspath(__file__)] + sys.argv[1:])
        raise SystemExit("pace.py: matplotlib is missing (scripts/setup installs "
                         "python3-matplotlib)")


def main(argv=None):
    debian_python()
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sim", default=os.path.join(REPO, "build", "release", "apps",
                                                  "oxbeam-sim"))
    ap.add_argument("--seeds", type=int, default=10, help="seeds 1..N (default 10)")
    ap.add_argument("--ads", choices=("both", "no", "yes"), default="both")
    ap.add_argument("--hours", type=float, default=60, help="simulated hours per run at most")
    ap.add_argument("--stall-minutes", type=float, default=60)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--runs", default=os.path.join(REPO, "build", "pace-runs.json"),
                    help="JSON file the runs are kept in")
    ap.add_argument("--from", dest="source", help="draw from this kept JSON file, play nothing")
    ap.add_argument("--md", default=os.path.join(REPO, "docs", "pace.md"))
    ap.add_argument("--png", default=os.path.join(REPO, "docs", "pace.png"))
    args = ap.parse_args(argv)

    if args.source:
        with open(args.source, encoding="utf-8") as kept:
            stored = json.load(kept)
        runs, command = stored["runs"], stored["command"]
    else:
        choices = {"both": (False, True), "no": (False,), "yes": (True,)}[args.ads]
        # Seed by seed, both choices together: a campaign stopped early still compares them.
        plays = [(seed, ads) for seed in range(1, args.seeds + 1) for ads in choices]
        command = "the game of %s; %d seeds, ads %s, at most %g h each" % (
            game_commit(), args.seeds, args.ads, args.hours)
        model = model_marks()
        runs = []
        os.makedirs(os.path.dirname(args.runs), exist_ok=True)
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            futures = [pool.submit(play, args.sim, seed, ads, args.hours, args.stall_minutes)
                       for seed, ads in plays]
            for future in as_completed(futures):
                run = future.result()
                runs.append(run)
                print("seed %d%s: %s at stage %s after %.1f h (%.0f s wall)" % (
                    run["seed"], " ads" if run["ads"] else "", run["summary"].get("result"),
                    run["summary"].get("stage"), run["summary"].get("hours") or 0, run["wall"]),
                    flush=True)
                # Written after every run: what has been played so far is never lost.
                done = "%s; %d of %d runs played" % (command, len(runs), len(plays))
                with open(args.runs, "w", encoding="utf-8") as kept:
                    json.dump({"command": done, "runs": runs}, kept, ensure_ascii=False)
                write_markdown(args.md, runs, model, done)
                draw(args.png, runs, model)
        print("wrote %s and %s" % (args.md, args.png))
        return 0
    model = model_marks()
    write_markdown(args.md, runs, model, command)
    draw(args.png, runs, model)
    print("wrote %s and %s" % (args.md, args.png))
    return 0


if __name__ == "__main__":
    sys.exit(main())
