#!/usr/bin/env python3
"""Plays the desktop client under a virtual X server with real window events, then replays its
recording headless and checks that the replay reproduced the session.

The client is driven through its script prompt, but every player action is an SDL event put on
the window's queue ("event press|drag|wheel|key|window"), so it reaches the game the way a
player's mouse and keyboard do: the tutorial's first dialogs and finger taps up to the start of
the first construction, a drag and a wheel over the yard, the back button opening and closing
the quit question, and a minimised window with an hour away. oxbeam-sim --replay then plays the
recording on a scratch copy of the save; the digest of the whole save must equal the one the
client wrote when it quit.

Exit 0 when the replay reproduced the session, 1 when not, 77 (skipped) without an X server.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

SKIP = 77
CONSTRUCTION_STARTED = "引导开始建造木材采集区"


class Client:
    def __init__(self, cmd, env):
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, env=env)

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError(f"the client ended at: {line}")
        return json.loads(answer)

    def close(self):
        self.proc.stdin.close()
        return self.proc.wait(timeout=120)


def widget(panel, ending):
    for w in panel.get("widgets", []):
        if w["name"].endswith(ending):
            return w
    return None


def follow_guide(client, steps=300):
    """Presses on through the guide as a player would until the first construction starts."""
    for _ in range(steps):
        flag = client.ask(f"store get {CONSTRUCTION_STARTED} bool")
        if flag.get("value"):
            return True
        panels = [p["name"] for p in client.ask("ui")["panels"]]
        target = None
        if "UIFinger" in panels:
            target = widget(client.ask("ui UIFinger"), "btnFinger")
        elif "UIDialog" in panels:
            target = widget(client.ask("ui UIDialog"), "txtMsg")
        if target:
            client.ask(f"event press {target['x']} {target['y']}")
        client.ask("run 0.5")
    return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--oxbeam", required=True)
    ap.add_argument("--sim", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--work", required=True)
    args = ap.parse_args()
    if not shutil.which("xvfb-run") or not shutil.which("Xvfb"):
        print("replay check skipped: no Xvfb on this machine")
        return SKIP
    shutil.rmtree(args.work, ignore_errors=True)
    data = os.path.join(args.work, "data")
    os.makedirs(data)
    recording = os.path.join(args.work, "session.oxreplay")
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    client = Client(["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", args.oxbeam, "--assets",
                     args.assets, "--data-dir", data, "--record", recording, "--script", "-"],
                    env)
    failures = []
    try:
        client.ask("run 4")
        if not follow_guide(client):
            failures.append("the guide never reached the first construction")
        for line in ["event drag 270 600 200 500 12", "event wheel 1", "run 1",
                     "event key escape", "run 1", "event key escape", "run 1",
                     "event window minimized", "run 1", "clock +3600", "event window restored",
                     "run 3"]:
            answer = client.ask(line)
            if not answer.get("ok"):
                failures.append(f"{line}: {answer}")
    finally:
        status = client.close()
    if status != 0:
        failures.append(f"the client exited with {status}")
    done = subprocess.run([args.sim, "--assets", args.assets, "--replay", recording],
                          capture_output=True, text=True, timeout=300)
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    verdict = json.loads(lines[0]) if lines else {}
    print("replay:", json.dumps(verdict, ensure_ascii=False))
    if done.returncode != 0 or verdict.get("reproduced") is not True:
        failures.append("the replay did not reproduce the session")
    if verdict.get("frames", 0) < 300:
        failures.append(f"too short a session: {verdict.get('frames')} frames")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
