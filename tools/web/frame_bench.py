#!/usr/bin/python3
"""One frame of game logic with the full factory: the native Release build and the web build's
WebAssembly in headless Chromium, side by side (bench/frames/FullFactoryFrames.cpp in both).

    tools/web/frame_bench.py [--native build/release/bench/oxbeam_frames] [--web build/web/apps/web]

A figure, not a pass mark.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--native", default=os.path.join(REPO, "build/release/bench/oxbeam_frames"))
    parser.add_argument("--web", default=os.path.join(REPO, "build/web/apps/web"))
    args = parser.parse_args()
    native = subprocess.run([args.native, os.path.join(REPO, "assets")], capture_output=True,
                            text=True, timeout=600).stdout.strip()
    print("native: " + native, flush=True)
    server, url = serve.start(args.web)
    chromium = browser.Chromium(browser.find_chromium(), timeout=60)
    try:
        page = chromium.open(url + "frames.html")
        web = page.wait_for("window.framesOutput && window.framesOutput.join('\\n')", 600, poll=1)
    finally:
        chromium.close()
        server.shutdown()
    print("wasm:   " + web)
    median = [float(re.search(r"median ([\d.]+)", line).group(1)) for line in (native, web)]
    print("wasm / native: %.2f" % (median[1] / median[0]))


if __name__ == "__main__":
    main()
