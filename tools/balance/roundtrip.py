#!/usr/bin/env python3
"""Regenerates the tables into a temporary folder and compares them byte for byte with the
committed assets/JsonData files. Exit status 1 names every file that differs."""

import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import gen_tables  # noqa: E402


def main(argv):
    committed = argv[1] if len(argv) > 1 else os.path.normpath(
        os.path.join(HERE, "..", "..", "assets", "JsonData"))
    with tempfile.TemporaryDirectory(prefix="oxbeam-tables-") as out:
        gen_tables.main(["--out", out])
        bad = []
        for name in gen_tables.TABLE_ORDER:
            fresh = os.path.join(out, name + ".json")
            kept = os.path.join(committed, name + ".json")
            with open(fresh, "rb") as f:
                a = f.read()
            try:
                with open(kept, "rb") as f:
                    b = f.read()
            except OSError:
                bad.append("%s.json: missing from %s" % (name, committed))
                continue
            if a != b:
                line = next((i for i, (x, y) in enumerate(
                    zip(a.split(b"\n"), b.split(b"\n")), start=1) if x != y),
                    min(a.count(b"\n"), b.count(b"\n")) + 1)
                bad.append("%s.json: differs from the model's output from line %d" % (name, line))
    for line in bad:
        print(line)
    if bad:
        print("regenerate with tools/balance/gen_tables.py and commit the result")
        return 1
    print("all %d tables match the balance model" % len(gen_tables.TABLE_ORDER))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
