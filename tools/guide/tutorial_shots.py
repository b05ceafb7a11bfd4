#!/usr/bin/env python3
"""Plays the tutorial in the desktop client under a virtual X server and takes a screenshot of
every dialog message and every finger, as a new player meets them.

The client runs a command script read from a pipe; this script answers what the guide asks as
a player would: once a message is typed out it takes the shot and taps the dialog on; once the
finger has settled it takes the shot and presses at the fingertip (`ui UIFinger` gives the tip's
screen point, `press` presses there); while the guide waits for the yard it takes one shot of
each hint it shows. The shots are numbered in the order they were taken.

  tools/guide/tutorial_shots.py --oxbeam build/release/apps/desktop/oxbeam --out shots [--lang zh]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
LANGUAGES = {"en": 10, "zh": 6, "de": 15, "ja": 22, "ru": 30, "th": 36}


class Client:
    def __init__(self, oxbeam, assets, data_dir, shots_dir):
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1024x1024x24", oxbeam, "--assets", assets,
               "--data-dir", data_dir, "--script", "-", "--screenshot-dir", shots_dir]
        env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        self.proc = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, env=env)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        while True:
            answer = self.proc.stdout.readline()
            if not answer:
                raise RuntimeError("the client ended at: " + line)
            if answer.startswith("{"):
                return json.loads(answer)

    def close(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()


def panels(client):
    return {p["name"] for p in client.send("ui").get("panels", [])}


def widget(client, panel, name):
    for w in client.send("ui " + panel).get("widgets", []):
        if w.get("name") == name:
            return w
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--oxbeam", required=True)
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--lang", choices=sorted(LANGUAGES), default="en")
    ap.add_argument("--minutes", type=float, default=20, help="game time allowed")
    args = ap.parse_args()
    if not shutil.which("xvfb-run"):
        print("no xvfb-run on this machine")
        return 77
    os.makedirs(args.out, exist_ok=True)
    data_dir = tempfile.mkdtemp(prefix="oxbeam-shots-")
    client = Client(os.path.abspath(args.oxbeam), args.assets, data_dir,
                    os.path.abspath(args.out))
    shots = 0

    def shoot(what):
        nonlocal shots
        shots += 1
        path = os.path.join(os.path.abspath(args.out), "%02d_%s.png" % (shots, what))
        client.send("screenshot " + path)
        print(path)

    try:
        client.send("store set Language string %d" % LANGUAGES[args.lang])
        client.send("quit")
        client.send("launch")
        client.send("run 3.5")
        played = 0.0
        fingers = dialogs = 0
        hints = set()
        while played < args.minutes * 60:
            if client.send("store get GuideID新手引导 int").get("value") == 1:
                break
            open_panels = panels(client)
            if "UIFinger" in open_panels:
                client.send("run 0.6")  # the mask fades in, a pop-up's button comes to rest
                tip = widget(client, "UIFinger", "btnFinger")
                if tip is None:
                    client.send("run 0.5")
                    played += 1.1
                    continue
                fingers += 1
                shoot("finger%02d" % fingers)
                client.send("press %s %s" % (tip["x"], tip["y"]))
                played += 0.6
            elif "UIDialog" in open_panels:
                client.send("run 2.4")  # fade-in and typing
                dialogs += 1
                shoot("dialog%02d" % dialogs)
                text = widget(client, "UIDialog", "Dialog/txtMsg") or {"x": 270, "y": 800}
                client.send("press %s %s" % (text["x"], text["y"]))
                client.send("run 0.2")
                played += 2.6
            else:
                # A wait for the yard: one shot of each hint the guide shows meanwhile.
                hint = widget(client, "UIGuideMask", "Hint/Text")
                if hint and hint.get("text") and hint["text"] not in hints:
                    hints.add(hint["text"])
                    shoot("wait%02d" % len(hints))
                client.send("run 1")
                played += 1
        shoot("end")
    finally:
        client.close()
        shutil.rmtree(data_dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
