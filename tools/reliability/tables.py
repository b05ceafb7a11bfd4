#!/usr/bin/env python3
"""Damaged design tables: each table of assets/JsonData emptied, or given a row whose ID another
row has, in a copy of the asset folder; the headless runner is launched on it.

  tools/reliability/tables.py --sim build/release/apps/oxbeam-sim --assets assets
                              [--tables BuildingT,Task] [--keep DIR]

Counted as lost when the damage goes unsaid: a design table the game plays on (exit 0), or whose
refusal does not name its file (and, for a duplicate, the ID); the language table, which the
game plays on without, is lost when no error names its file.

Prints one JSON line per trial and a summary; exits 1 if anything was lost."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

# The language table falls back (the game shows its keys); every other table is needed to play.
LANGUAGE = "Localization"


def id_field(table):
    return "Key" if table == LANGUAGE else "ID"


def variants(rows, table):
    """(name, text of the damaged table, what the refusal must name besides the file)."""
    yield "emptied", "[]", None
    first = rows[0][id_field(table)]
    yield "first row again at the end", json.dumps(rows + [rows[0]], ensure_ascii=False), \
        f"{first}"
    if len(rows) > 2:
        # A middle row given the last row's ID, the way a copied row is forgotten when edited.
        twin = [dict(r) for r in rows]
        twin[1][id_field(table)] = rows[-1][id_field(table)]
        yield "a row with another's ID", json.dumps(twin, ensure_ascii=False), \
            f"{rows[-1][id_field(table)]}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", required=True)
    ap.add_argument("--assets", required=True, help="the asset folder to copy and damage")
    ap.add_argument("--tables", help="comma-separated table names (default all)")
    ap.add_argument("--keep", help="keep the damaged folder and the runner's output here")
    args = ap.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="oxbeam-tables-")
    os.makedirs(work, exist_ok=True)
    assets = os.path.join(work, "assets")
    shutil.rmtree(assets, ignore_errors=True)
    shutil.copytree(args.assets, assets)
    folder = os.path.join(assets, "JsonData")
    names = args.tables.split(",") if args.tables else sorted(
        f[:-5] for f in os.listdir(folder) if f.endswith(".json"))
    summary = {"tried": 0, "lost": 0, "byTable": {}}
    for table in names:
        path = os.path.join(folder, table + ".json")
        with open(path, "rb") as f:
            original = f.read()
        rows = json.loads(original)
        for variant, text, must_name in variants(rows, table):
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            data = os.path.join(work, "save")
            shutil.rmtree(data, ignore_errors=True)
            done = subprocess.run([args.sim, "--assets", assets, "--data-dir", data, "--script",
                                   "-"], input="run 2\nquit\n", capture_output=True, text=True,
                                  timeout=120)
            with open(path, "wb") as f:
                f.write(original)
            errors = [line for line in done.stderr.splitlines()
                      if line.startswith("[error]") and f"JsonData/{table}.json" in line]
            named = bool(errors) and (must_name is None or any(must_name in e for e in errors))
            refused = done.returncode != 0 or table == LANGUAGE
            lost = not (refused and named)
            summary["tried"] += 1
            summary["lost"] += lost
            mine = summary["byTable"].setdefault(table, {"tried": 0, "lost": 0})
            mine["tried"] += 1
            mine["lost"] += lost
            said = sum(line.startswith(("[error]", "[warning]"))
                       for line in done.stderr.splitlines())
            print(json.dumps({"table": table, "variant": variant, "exit": done.returncode,
                              "error": errors[0][:200] if errors else None,
                              "errorsAndWarnings": said, "lost": lost},
                             ensure_ascii=False), flush=True)
    print(json.dumps({"summary": summary, "work": work}, ensure_ascii=False))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if summary["lost"] else 0


if __name__ == "__main__":
    sys.exit(main())
