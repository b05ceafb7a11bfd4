#!/usr/bin/env python3
"""Writes assets/Prefabs/<PoolName>.json: the object templates of the pools the factory and the
interface take from (agents, material pieces, reward icons). Each file is one object tree in
the scene's object format (see docs/scene-format.md, "Prefabs").

Usage: gen_prefabs.py [--out DIR] | --verify   (verify: regenerate and compare byte for byte)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_scene import Node, dumps  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Prefabs")

def reward_icon(name):
    """A flying reward icon: the reward atlas's sprite of the same name."""
    icon = Node(name)
    icon.add("RectTransform", size=[64, 64])
    icon.add("Image", sprite=name, color="#FFFFFFFF", raycastTarget=False)
    icon.add("PoolObj")
    return icon


def build():
    prefabs = {}
    for name in ("TX_AddMoney", "TX_AddDiamond"):
        prefabs[name] = reward_icon(name)
    return {name: node.to_json() for name, node in prefabs.items()}


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--verify", action="store_true",
                    help="regenerate and compare with the files in --out byte for byte")
    args = ap.parse_args(argv)
    prefabs = build()
    bad = []
    for name, tree in sorted(prefabs.items()):
        path = os.path.join(args.out, name + ".json")
        text = dumps(tree)
        if args.verify:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        bad.append(name)
            except OSError:
                bad.append(name)
            continue
        os.makedirs(args.out, exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if args.verify:
        if bad:
            print("FAIL prefabs differ from a fresh generation (run gen_prefabs.py): " +
                  ", ".join(bad))
            return 1
        print(f"ok: {len(prefabs)} prefabs match their generator")
        return 0
    print(f"wrote {len(prefabs)} prefabs to {os.path.relpath(args.out, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
