#!/usr/bin/env python3
"""The clip checker must reject each kind of broken clip that would sound wrong in the game."""

import array
import os
import shutil
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import synth  # noqa: E402


def load(path):
    return synth.read_wav(path)[1]


def save(path, pcm, channels=1, rate=synth.RATE):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def louder(pcm):
    return array.array("h", (max(-32767, min(32767, v * 4)) for v in pcm))


def hard_end(pcm):
    out = array.array("h", pcm)
    out[-1] = 20000
    return out


def too_long(pcm):
    return pcm + array.array("h", [0]) * int(1.6 * synth.RATE)


def cut_loop(pcm):
    return pcm[: len(pcm) * 2 // 3 + 123]


def quiet(pcm):
    return array.array("h", (v // 8 for v in pcm))


# (clip, damage, expected words in the report)
CASES = [
    ("YX_button", louder, "clipped"),
    ("TX_Sn_rewardGet", quiet, "peak"),
    ("TX_Sn_saw", hard_end, "click"),
    ("TX_Sn_LevelUp", too_long, "want under"),
    ("TX_bgm", cut_loop, "loop seam"),
]


def main():
    with tempfile.TemporaryDirectory() as tmp:
        synth.render_all(tmp)
        clean = synth.check_dir(tmp)
        if clean:
            print("FAIL fresh render is reported broken:", clean)
            return 1
        failures = 0
        for clip, damage, words in CASES:
            case_dir = os.path.join(tmp, "case")
            shutil.copytree(tmp, case_dir, ignore=shutil.ignore_patterns("case"))
            path = os.path.join(case_dir, clip + ".wav")
            save(path, damage(load(path)))
            report = synth.check_dir(case_dir)
            if not any(clip in p and words in p for p in report):
                print(f"FAIL {clip} after {damage.__name__}: expected '{words}', got {report}")
                failures += 1
            shutil.rmtree(case_dir)
        # format and presence
        case_dir = os.path.join(tmp, "case")
        shutil.copytree(tmp, case_dir, ignore=shutil.ignore_patterns("case"))
        os.remove(os.path.join(case_dir, "TX_Sn_make.wav"))
        pcm = load(os.path.join(case_dir, "TX_Sn_button.wav"))
        save(os.path.join(case_dir, "TX_Sn_button.wav"), pcm, rate=16000)
        report = synth.check_dir(case_dir)
        for want in ("TX_Sn_make: missing", "TX_Sn_button: want 16-bit mono"):
            if not any(p.startswith(want) for p in report):
                print(f"FAIL expected '{want}', got {report}")
                failures += 1
    print("ok" if not failures else f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
