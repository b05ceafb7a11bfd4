#!/usr/bin/env python3
"""Our own little synthesiser: writes the game's music and sound effects as 16-bit mono WAVs.

Everything is built from sines, a few harmonics and seeded noise, so the output is the same
byte for byte on every run. Usage:

    synth.py [--out DIR]     write every clip into DIR (default: assets/Audio)
    synth.py --verify        regenerate into a temp folder and compare with assets/Audio,
                             then check format, lengths, peaks, fades and the music loop seam
    synth.py --check DIR     only run the format/length/peak checks on the WAVs in DIR
"""

import argparse
import array
import math
import os
import random
import sys
import tempfile
import wave

RATE = 22050
PEAK = 10 ** (-1.0 / 20.0)  # -1 dBFS
FULL = 32767
TWO_PI = 2.0 * math.pi

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Audio")

MUSIC = "TX_bgm"
MUSIC_MIN_S, MUSIC_MAX_S = 20.0, 40.0
EFFECT_MAX_S = 1.5


def midi(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Buffer:
    """A float sample buffer; `wrap` makes writes past the end land at the start (for loops)."""

    def __init__(self, seconds, wrap=False):
        self.n = int(round(seconds * RATE))
        self.data = [0.0] * self.n
        self.wrap = wrap

    def add(self, index, value):
        if index >= self.n:
            if not self.wrap:
                return
            index %= self.n
        self.data[index] += value


def tone(buf, start, dur, freq, amp, attack=0.005, tau=None, release=0.03, freq_end=None,
         harmonics=((1, 1.0),), vibrato=0.0, vib_rate=5.0):
    """Add one note: harmonic stack, linear attack, optional exponential decay (tau seconds),
    a short release at the end, and an optional exponential glide to freq_end."""
    s0 = int(round(start * RATE))
    count = int(round(dur * RATE))
    rel = max(1, int(release * RATE))
    att = max(1, int(attack * RATE))
    phase = 0.0
    glide = (math.log(freq_end / freq) / count) if freq_end else 0.0
    norm = sum(a for _, a in harmonics)
    for i in range(count):
        t = i / RATE
        f = freq * math.exp(glide * i) if freq_end else freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * vib_rate * t)
        phase += TWO_PI * f / RATE
        env = amp
        if i < att:
            env *= i / att
        if tau:
            env *= math.exp(-t / tau)
        left = count - i
        if left < rel:
            env *= left / rel
        v = 0.0
        for mult, a in harmonics:
            v += a * math.sin(phase * mult)
        buf.add(s0 + i, env * v / norm)


def noise(buf, start, dur, amp, rng, attack=0.002, tau=None, lowpass=1.0, highpass=0.0,
          release=0.01, wobble=0.0, wobble_rate=0.0):
    """Add filtered noise: one-pole low-pass (coefficient 0..1, 1 = open) then a one-pole
    high-pass (0 = off); `wobble` modulates the level like a saw's teeth."""
    s0 = int(round(start * RATE))
    count = int(round(dur * RATE))
    att = max(1, int(attack * RATE))
    rel = max(1, int(release * RATE))
    lp = 0.0
    hp_prev_in = 0.0
    hp = 0.0
    for i in range(count):
        t = i / RATE
        x = rng.random() * 2.0 - 1.0
        lp += lowpass * (x - lp)
        y = lp
        if highpass:
            hp = (1.0 - highpass) * (hp + y - hp_prev_in)
            hp_prev_in = y
            y = hp
        env = amp
        if i < att:
            env *= i / att
        if tau:
            env *= math.exp(-t / tau)
        left = count - i
        if left < rel:
            env *= left / rel
        if wobble:
            env *= 1.0 - wobble * (0.5 + 0.5 * math.sin(TWO_PI * wobble_rate * t))
        buf.add(s0 + i, env * y)


BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
PLUCK = ((1, 1.0), (2, 0.4), (3, 0.15))
WARM = ((1, 1.0), (2, 0.25), (3, 0.08))
HORN = ((1, 1.0), (2, 0.6), (3, 0.35), (4, 0.15))
METAL = ((1, 1.0), (2.41, 0.6), (3.93, 0.4), (5.87, 0.2))


# ---- sound effects -------------------------------------------------------------------------

def fx_button(rng):
    b = Buffer(0.07)
    tone(b, 0, 0.07, 1400, 1.0, attack=0.001, tau=0.018, freq_end=900, release=0.01)
    return b


def fx_panel_button(rng):
    b = Buffer(0.12)
    tone(b, 0, 0.12, 780, 1.0, attack=0.001, tau=0.03, harmonics=((1, 1.0), (2.5, 0.3)),
         release=0.02)
    noise(b, 0, 0.015, 0.15, rng, lowpass=0.5)
    return b


def fx_show_pop(rng):
    b = Buffer(0.28)
    tone(b, 0, 0.28, 420, 1.0, attack=0.01, tau=0.12, freq_end=980, harmonics=WARM)
    noise(b, 0, 0.12, 0.12, rng, lowpass=0.15, tau=0.05)
    return b


def fx_reward_get(rng):
    b = Buffer(0.7)
    tone(b, 0.00, 0.7, midi(83), 0.8, attack=0.002, tau=0.18, harmonics=BELL)  # B5
    tone(b, 0.08, 0.62, midi(88), 1.0, attack=0.002, tau=0.22, harmonics=BELL)  # E6
    noise(b, 0.0, 0.05, 0.1, rng, highpass=0.6, tau=0.02)
    return b


def fx_level_up(rng):
    b = Buffer(0.95)
    for k, n in enumerate((72, 76, 79, 84)):  # C major arpeggio
        tone(b, k * 0.09, 0.95 - k * 0.09, midi(n), 0.7, attack=0.004, tau=0.25,
             harmonics=PLUCK)
    tone(b, 0.27, 0.68, midi(88), 0.35, attack=0.01, tau=0.3, harmonics=BELL)
    return b


def fx_scene_unlock(rng):
    b = Buffer(1.25)
    for n in (60, 64, 67, 72):  # a soft chord swelling in
        tone(b, 0, 1.25, midi(n), 0.35, attack=0.25, tau=0.6, harmonics=WARM, release=0.1)
    for k in range(7):  # sparkles drifting upwards
        n = 84 + (0, 2, 4, 7, 9, 12, 14)[k]
        tone(b, 0.1 + k * 0.11, 0.4, midi(n), 0.25, attack=0.002, tau=0.08, harmonics=BELL)
    noise(b, 0, 0.6, 0.05, rng, highpass=0.7, attack=0.2, tau=0.3)
    return b


def fx_main_level_up(rng):
    b = Buffer(1.45)
    seq = ((67, 0.0), (72, 0.12), (76, 0.24), (79, 0.36))
    for n, t in seq:
        tone(b, t, 0.2, midi(n), 0.6, attack=0.006, tau=0.15, harmonics=HORN)
    for n in (72, 76, 79, 84):  # held fanfare chord
        tone(b, 0.5, 0.95, midi(n), 0.35, attack=0.02, tau=0.5, harmonics=HORN, release=0.15,
             vibrato=0.004)
    tone(b, 0.5, 0.9, midi(96), 0.2, attack=0.003, tau=0.2, harmonics=BELL)
    return b


def fx_order_finish(rng):
    b = Buffer(1.0)
    tone(b, 0.00, 0.5, midi(79), 0.6, attack=0.002, tau=0.15, harmonics=BELL)
    tone(b, 0.12, 0.88, midi(84), 0.8, attack=0.002, tau=0.28, harmonics=BELL)
    for k in range(5):  # coins jingling
        tone(b, 0.22 + k * 0.07, 0.25, midi(91 + (k % 2) * 3), 0.18, attack=0.001, tau=0.05,
             harmonics=METAL)
    return b


def fx_ship_finish(rng):
    b = Buffer(1.45)
    for n in (48, 55, 60):  # low horn chord
        tone(b, 0, 1.1, midi(n), 0.45, attack=0.08, tau=0.6, harmonics=HORN, release=0.2)
    for k, n in enumerate((72, 76, 79)):
        tone(b, 0.55 + k * 0.1, 0.9 - k * 0.1, midi(n), 0.35, attack=0.002, tau=0.25,
             harmonics=BELL)
    noise(b, 0, 0.5, 0.06, rng, lowpass=0.05, attack=0.05, tau=0.25)  # water swell
    return b


def fx_ship_level_up(rng):
    b = Buffer(1.2)
    tone(b, 0, 0.55, midi(60), 0.5, attack=0.02, freq_end=midi(72), harmonics=WARM, tau=0.6)
    for k, n in enumerate((76, 79, 84, 88)):
        tone(b, 0.45 + k * 0.08, 0.75 - k * 0.08, midi(n), 0.45, attack=0.002, tau=0.2,
             harmonics=BELL)
    return b


def fx_cut_tree(rng):
    b = Buffer(0.35)
    noise(b, 0, 0.2, 0.8, rng, attack=0.001, tau=0.035, lowpass=0.35)  # the chop
    tone(b, 0, 0.3, 170, 0.9, attack=0.001, tau=0.06, freq_end=110, harmonics=WARM)  # wood thud
    return b


def fx_dig_ore(rng):
    b = Buffer(0.32)
    tone(b, 0, 0.32, 1850, 0.6, attack=0.0005, tau=0.05, harmonics=METAL)  # pick on stone
    noise(b, 0, 0.18, 0.6, rng, attack=0.001, tau=0.04, lowpass=0.6, highpass=0.2)  # gravel
    tone(b, 0, 0.2, 95, 0.5, attack=0.001, tau=0.04)
    return b


def fx_saw(rng):
    b = Buffer(1.2)
    tone(b, 0, 1.2, 118, 0.45, attack=0.05, harmonics=((1, 1.0), (2, 0.5), (3, 0.33), (4, 0.25),
                                                         (5, 0.2)), release=0.08, vibrato=0.01,
         vib_rate=9.0)
    noise(b, 0, 1.2, 0.5, rng, attack=0.05, lowpass=0.5, highpass=0.3, release=0.08,
          wobble=0.6, wobble_rate=9.0)
    return b


def fx_make(rng):
    b = Buffer(1.0)
    for t in (0.0, 0.45):  # two hammer strikes on steel
        tone(b, t, 0.5, 620, 0.6, attack=0.0005, tau=0.09, harmonics=METAL)
        tone(b, t, 0.25, 90, 0.6, attack=0.001, tau=0.05)
        noise(b, t, 0.08, 0.35, rng, attack=0.0005, tau=0.02, lowpass=0.7)
    tone(b, 0.2, 0.3, 240, 0.12, attack=0.03, tau=0.1, harmonics=WARM)  # machine hum
    return b


def fx_put_part(rng):
    b = Buffer(0.55)
    tone(b, 0, 0.5, 75, 1.0, attack=0.002, tau=0.1, freq_end=55)  # heavy thunk
    tone(b, 0.02, 0.5, 410, 0.4, attack=0.001, tau=0.12, harmonics=METAL)  # clank
    noise(b, 0, 0.1, 0.3, rng, attack=0.001, tau=0.03, lowpass=0.2)
    return b


# name -> (builder, seed, what it is for)
EFFECTS = {
    "YX_button": (fx_button, 11, "panel and button clicks"),
    "TX_Sn_button": (fx_panel_button, 12, "button presses in panels"),
    "TX_Sn_showPop": (fx_show_pop, 13, "a pop-up opens"),
    "TX_Sn_rewardGet": (fx_reward_get, 14, "a reward is taken"),
    "TX_Sn_LevelUp": (fx_level_up, 15, "a site levels up"),
    "TX_Sn_SceneUnlock": (fx_scene_unlock, 16, "a site is unlocked"),
    "TX_Sn_mainLevelUp": (fx_main_level_up, 17, "player level-up"),
    "TX_Sn_orderFinish": (fx_order_finish, 18, "an order is complete"),
    "TX_Sn_shipFinish": (fx_ship_finish, 19, "a ship is finished"),
    "TX_Sn_shipLevelUp": (fx_ship_level_up, 20, "a ship type is upgraded"),
    "TX_Sn_cutTree": (fx_cut_tree, 21, "wood workers chopping (work sound, every 0.8 s)"),
    "TX_Sn_digOre": (fx_dig_ore, 22, "steel workers digging (work sound, every 0.8 s)"),
    "TX_Sn_saw": (fx_saw, 23, "a wood line's saw"),
    "TX_Sn_make": (fx_make, 24, "a gantry crane making a ship part (every 1.672 s)"),
    "TX_Sn_putPart": (fx_put_part, 25, "a ship part placed on the hull"),
}


# ---- music ---------------------------------------------------------------------------------

BPM = 96
BEAT = 60.0 / BPM
BARS = 12  # 48 beats = 30 s

# One chord per bar (root note, chord tones), a calm I-vi-IV-V walk in F major with a turn.
CHORDS = [
    (53, (65, 69, 72)), (50, (62, 65, 69)), (46, (58, 62, 65)), (48, (60, 64, 67)),
    (53, (65, 69, 72)), (45, (57, 60, 64)), (46, (58, 62, 65)), (48, (60, 64, 67)),
    (50, (62, 65, 69)), (46, (58, 62, 65)), (53, (60, 65, 69)), (48, (60, 64, 67)),
]

# Melody: (bar, beat, length in beats, note); F major pentatonic, resolving into the loop start.
MELODY = [
    (0, 0, 1.5, 77), (0, 1.5, 0.5, 79), (0, 2, 2, 81),
    (1, 0, 1, 79), (1, 1, 1, 77), (1, 2, 2, 74),
    (2, 0, 1.5, 77), (2, 1.5, 0.5, 74), (2, 2, 1, 72), (2, 3, 1, 70),
    (3, 0, 3, 72), (3, 3, 1, 67),
    (4, 0, 1, 72), (4, 1, 1, 74), (4, 2, 2, 77),
    (5, 0, 1.5, 76), (5, 1.5, 0.5, 74), (5, 2, 2, 72),
    (6, 0, 1, 74), (6, 1, 1, 77), (6, 2, 1, 81), (6, 3, 1, 79),
    (7, 0, 4, 79),
    (8, 0, 1, 81), (8, 1, 1, 84), (8, 2, 2, 81),
    (9, 0, 1, 79), (9, 1, 1, 77), (9, 2, 2, 74),
    (10, 0, 1.5, 77), (10, 1.5, 0.5, 79), (10, 2, 2, 81),
    (11, 0, 2, 79), (11, 2, 1, 76), (11, 3, 1, 74),
]


def music(rng):
    """A 30 s loop. The buffer wraps, so note tails that run past the end sound at the start
    and the loop point is seamless."""
    b = Buffer(BARS * 4 * BEAT, wrap=True)
    for bar, (root, chord) in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        for n in chord:  # soft pad, one swell per bar, overlapping into the next
            tone(b, t0, 4 * BEAT + 0.6, midi(n), 0.16, attack=0.6, tau=2.5, harmonics=WARM,
                 release=0.6, vibrato=0.002, vib_rate=4.5)
        for beat in (0, 2):  # bass on beats 1 and 3
            tone(b, t0 + beat * BEAT, 2 * BEAT, midi(root - 12 if root > 47 else root), 0.32,
                 attack=0.01, tau=0.6, harmonics=PLUCK, release=0.1)
        for k in range(8):  # gentle broken chord in eighths
            n = chord[(0, 1, 2, 1, 2, 1, 0, 1)[k]] + 12
            tone(b, t0 + k * BEAT / 2, 0.9, midi(n), 0.07 + 0.02 * rng.random(), attack=0.003,
                 tau=0.22, harmonics=BELL)
    for bar, beat, length, n in MELODY:
        t = (bar * 4 + beat) * BEAT
        tone(b, t, length * BEAT + 0.4, midi(n), 0.3, attack=0.01, tau=0.7, harmonics=PLUCK,
             release=0.35, vibrato=0.003, vib_rate=5.0)
    for bar in range(BARS):  # a brushed shaker keeps it moving
        for k in range(8):
            t = (bar * 4 + k * 0.5) * BEAT
            noise(b, t, 0.08, 0.05 if k % 2 else 0.035, rng, attack=0.004, tau=0.02,
                  highpass=0.8)
    return b


# ---- output --------------------------------------------------------------------------------

def finish(samples, fade_in, fade_out):
    """Normalise to -1 dBFS, apply the end fades and quantise to 16-bit."""
    n = len(samples)
    out = list(samples)
    fi = int(fade_in * RATE)
    fo = int(fade_out * RATE)
    for i in range(min(fi, n)):
        out[i] *= math.sin(0.5 * math.pi * i / fi) ** 2
    for i in range(min(fo, n)):
        out[n - 1 - i] *= math.sin(0.5 * math.pi * i / fo) ** 2
    peak = max(abs(v) for v in out) or 1.0
    gain = PEAK / peak
    pcm = array.array("h", (max(-FULL, min(FULL, int(round(v * gain * FULL)))) for v in out))
    return pcm


def write_wav(path, pcm):
    if sys.byteorder != "little":
        pcm = array.array("h", pcm)
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def render_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    written = []
    for name, (builder, seed, _) in EFFECTS.items():
        pcm = finish(builder(random.Random(seed)).data, 0.002, 0.015)
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, pcm)
        written.append(path)
    # The loop seam needs no fade: the wrapped buffer already runs on into its own start.
    pcm = finish(music(random.Random(7)).data, 0.0, 0.0)
    path = os.path.join(out_dir, MUSIC + ".wav")
    write_wav(path, pcm)
    written.append(path)
    return written


def read_wav(path):
    with wave.open(path, "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate())
        raw = w.readframes(w.getnframes())
    pcm = array.array("h")
    pcm.frombytes(raw)
    if sys.byteorder != "little":
        pcm.byteswap()
    return fmt, pcm


def check_dir(directory):
    """Return a list of problems with the clips in `directory` (empty when all is well)."""
    problems = []
    names = list(EFFECTS) + [MUSIC]
    total = 0
    for name in names:
        path = os.path.join(directory, name + ".wav")
        if not os.path.isfile(path):
            problems.append(f"{name}: missing")
            continue
        total += os.path.getsize(path)
        try:
            (channels, width, rate), pcm = read_wav(path)
        except (wave.Error, EOFError) as err:
            problems.append(f"{name}: unreadable WAV ({err})")
            continue
        if channels != 1 or width != 2 or rate not in (22050, 44100):
            problems.append(f"{name}: want 16-bit mono at 22050/44100 Hz, got "
                            f"{channels} ch, {8 * width} bit, {rate} Hz")
            continue
        seconds = len(pcm) / rate
        if name == MUSIC:
            if not MUSIC_MIN_S <= seconds <= MUSIC_MAX_S:
                problems.append(f"{name}: {seconds:.2f} s, want {MUSIC_MIN_S}-{MUSIC_MAX_S} s")
        elif not 0.03 <= seconds < EFFECT_MAX_S:
            problems.append(f"{name}: {seconds:.2f} s, want under {EFFECT_MAX_S} s")
        if not pcm:
            continue
        peak = max(abs(v) for v in pcm)
        db = 20 * math.log10(peak / FULL) if peak else -999.0
        if not -1.5 <= db <= -0.5:
            problems.append(f"{name}: peak {db:.2f} dBFS, want about -1")
        if peak >= FULL:
            problems.append(f"{name}: clipped")
        if name == MUSIC:
            # The jump from the last sample back to the first must look like any other step.
            steps = sorted(abs(pcm[i + 1] - pcm[i]) for i in range(len(pcm) - 1))
            typical = steps[int(0.99 * (len(steps) - 1))]
            seam = abs(pcm[0] - pcm[-1])
            if seam > typical:
                problems.append(f"{name}: loop seam jumps {seam}, typical step {typical}")
        else:
            edge = int(0.01 * FULL)
            if abs(pcm[0]) > edge or abs(pcm[-1]) > edge:
                problems.append(f"{name}: starts or ends away from silence (click)")
    if total > 4 * 1024 * 1024:
        problems.append(f"total size {total} bytes is over 4 MB")
    return problems


def verify(committed):
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for path in render_all(tmp):
            name = os.path.basename(path)
            mine = os.path.join(committed, name)
            if not os.path.isfile(mine):
                problems.append(f"{name}: not committed")
                continue
            with open(path, "rb") as a, open(mine, "rb") as b:
                if a.read() != b.read():
                    problems.append(f"{name}: regenerated bytes differ from the committed file")
    problems += check_dir(committed)
    return problems


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT, help="folder for the WAV files")
    ap.add_argument("--verify", action="store_true", help="compare a fresh render with --out")
    ap.add_argument("--check", metavar="DIR", help="only check the WAV files in DIR")
    args = ap.parse_args(argv)
    if args.check or args.verify:
        problems = check_dir(args.check) if args.check else verify(args.out)
        for p in problems:
            print("FAIL", p)
        if not problems:
            print(f"ok: {len(EFFECTS) + 1} clips")
        return 1 if problems else 0
    for path in render_all(args.out):
        print("wrote", os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
