#!/usr/bin/env python3
"""The desktop client's own files, under a virtual X server: made for the player alone whatever
the umask (the save folder 0700; the log, screenshots and window.json 0600), screenshots only
inside their folder and never over the game's files, and a hang-up or quit signal ending the game
as closing its window does (the save backed up, its log folded in, the window's place kept).

Exit 0 when every check holds, 1 on a failed check, 77 (skipped) when no X server can be run."""

import argparse
import json
import os
import shutil
import signal
import stat
import subprocess
import sys
import time

SKIP = 77


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


def client(args, data_dir, extra, **kwargs):
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", args.oxbeam, "--assets", args.assets,
           "--data-dir", data_dir, *extra]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    return cmd, env


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--oxbeam", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--work", required=True)
    args = ap.parse_args()
    if not shutil.which("xvfb-run") or not shutil.which("Xvfb"):
        print("files check skipped: no Xvfb on this machine")
        return SKIP
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    failures = []
    os.umask(0)

    # A script: screenshots inside their folder only.
    data = os.path.join(args.work, "save")
    anywhere = os.path.join(args.work, "elsewhere", "anywhere.png")
    os.makedirs(os.path.dirname(anywhere))
    script = ["run 1", "screenshot yard.png", "screenshot ../../escaped.png",
              "screenshot " + os.path.join(data, "save.db"), "screenshot " + anywhere,
              "screenshot shots/deeper.png", "quit"]
    cmd, env = client(args, data, ["--script", "-"])
    done = subprocess.run(cmd, input="\n".join(script) + "\n", capture_output=True, text=True,
                          timeout=300, env=env)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    shots = [a for a in answers if a.get("cmd") == "screenshot"]
    if [a.get("ok") for a in shots] != [True, False, False, False, True]:
        failures.append("screenshots: " + json.dumps(shots)[:600])
    yard = os.path.join(data, "screenshots", "yard.png")
    for path, want in [(data, 0o700), (os.path.join(data, "oxbeam.log"), 0o600), (yard, 0o600)]:
        if not os.path.exists(path) or mode(path) != want:
            failures.append(f"{path}: mode {oct(mode(path)) if os.path.exists(path) else 'missing'}"
                            f", not {oct(want)}")
    if os.path.exists(os.path.join(args.work, "escaped.png")) or os.path.exists(anywhere):
        failures.append("a screenshot left its folder")

    # Played by hand, then a hang-up: the quit path runs.
    for sig in (signal.SIGHUP, signal.SIGQUIT):
        data = os.path.join(args.work, "played-" + sig.name)
        cmd, env = client(args, data, [])
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                start_new_session=True)
        log = os.path.join(data, "oxbeam.log")
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if os.path.exists(log) and "游戏开始" in open(log, encoding="utf-8").read():
                break
            time.sleep(0.2)
        time.sleep(1)
        # The client itself, not the xvfb-run wrapper around it.
        pids = subprocess.run(["pgrep", "-s", str(proc.pid), "-x", "oxbeam"], capture_output=True,
                              text=True).stdout.split()
        if not pids:
            failures.append(f"{sig.name}: the client did not start")
            proc.kill()
            continue
        os.kill(int(pids[0]), sig)
        try:
            proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            failures.append(f"{sig.name}: the client did not end")
            continue
        wal = os.path.join(data, "save.db-wal")
        checks = {
            "backed up": os.path.exists(os.path.join(data, "save.db.backup")),
            "log folded in": not os.path.exists(wal) or os.path.getsize(wal) == 0,
            "window kept": os.path.exists(os.path.join(data, "window.json")),
            "said so": sig.name in open(log, encoding="utf-8").read(),
        }
        failures += [f"{sig.name}: not {what}" for what, ok in checks.items() if not ok]
        window = os.path.join(data, "window.json")
        if os.path.exists(window) and mode(window) != 0o600:
            failures.append(f"window.json: mode {oct(mode(window))}")

    for failure in failures:
        print("FAIL", failure)
    print("files check:", "ok" if not failures else f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
