#!/usr/bin/python3
"""One frame of game logic with the full factory: the native Release build and the web build's
WebAssembly in headless Chromium, side by side (bench/frames/FullFactoryFrames.cpp in both).

    tools/web/frame_bench.py [--native build/release/bench/oxbeam_frames] [--web build/web/apps/web]
                             [--runs N] [--page frames.html]

The two programs run by turns, N times each (one browser for all the web runs): on a machine
others share, the least median of each is the figure that other work disturbed least. A figure,
not a pass mark.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..")
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(REPO, "tests", "web"))
import browser  # noqa: E402
import serve  # noqa: E402


def median_of(line):
    return float(re.search(r"median ([\d.]+)", line).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", default=os.path.join(REPO, "build/release/bench/oxbeam_frames"))
    parser.add_argument("--web", default=os.path.join(REPO, "build/web/apps/web"))
    parser.add_argument("--runs", type=int, default=1, help="runs of each, by turns")
    parser.add_argument("--page", default="frames.html", help="the web build's timing page")
    args = parser.parse_args()
    server, url = serve.start(args.web)
    chromium = browser.Chromium(browser.find_chromium(), timeout=60)
    native, web = [], []
    try:
        for run in range(args.runs):
            line = subprocess.run([args.native, os.path.join(REPO, "assets")], capture_output=True,
                                  text=True, timeout=600).stdout.strip()
            print("native: " + line, flush=True)
            native.append(median_of(line))
            page = chromium.open(url + args.page)
            line = page.wait_for("window.framesOutput && window.framesOutput.join('\\n')", 600, poll=1)
            chromium.close_page(page)
            print("wasm:   " + line, flush=True)
            web.append(median_of(line))
    finally:
        chromium.close()
        server.shutdown()
    print("wasm / native: %.2f (least medians %.1f and %.1f us of %d runs each)"
          % (min(web) / min(native), min(web), min(native), args.runs))


if __name__ == "__main__":
    main()
