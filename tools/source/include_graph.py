#!/usr/bin/env python3
"""Counts the #include edges between the source folders and checks them against the layer order."""
import argparse
import collections
import os
import re
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Lowest first. A folder may include its own files and those of any folder on a lower rung;
# folders on one rung may not include each other.
LAYERS = [
    ["src/engine"],
    ["src/platform"],
    ["src/core"],
    ["src/data"],
    ["src/factory"],
    ["src/rewards"],
    ["src/construction"],
    ["src/research"],
    ["src/orders"],
    ["src/tasks"],
    ["src/screens"],
    ["src/guide"],
    ["apps/common", "apps/render"],
    ["apps/sim", "apps/desktop", "apps/web"],
]
# The composition root creates every service and registers every panel: it may include anything.
COMPOSITION_ROOT = "src/core/GameEntry.cpp"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_EXT = (".h", ".cpp")


def folders():
    return [f for rung in LAYERS for f in rung]


def rung_of(folder):
    for i, rung in enumerate(LAYERS):
        if folder in rung:
            return i
    return None


def folder_of(path):
    """The layer folder a repository path lies in, or None."""
    for f in folders():
        if path == f or path.startswith(f + "/"):
            return f
    return None


def source_files():
    for f in folders():
        root = os.path.join(REPO, f)
        for dirpath, dirnames, filenames in os.walk(root):
            dirnames[:] = sorted(d for d in dirnames if d != "tests")
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXT):
                    yield os.path.relpath(os.path.join(dirpath, name), REPO)


def resolve(including, target):
    """The repository path an include names: beside the file, under src/, or under an app folder."""
    candidates = [os.path.join(os.path.dirname(including), target), os.path.join("src", target)]
    candidates += [os.path.join(f, target) for f in folders() if f.startswith("apps/")]
    for c in candidates:
        c = os.path.normpath(c)
        if os.path.isfile(os.path.join(REPO, c)):
            return c
    return None


def includes():
    """(file, line number, included path) for every quoted include that names one of our files."""
    for path in source_files():
        with open(os.path.join(REPO, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(path, m.group(1))
                if target and folder_of(target):
                    yield path, number, target


def allowed(src_folder, dst_folder):
    if src_folder == dst_folder:
        return True
    return rung_of(dst_folder) < rung_of(src_folder)


def short(folder):
    return folder.split("/", 1)[1] if folder.startswith("src/") else folder


def table(edges, title):
    """A markdown table: one row per including folder, one column per included folder."""
    used = [f for f in folders() if any(f in (a, b) for (a, b) in edges)]
    lines = [f"{title}", "", "| from \\ to | " + " | ".join(short(f) for f in used) + " |",
             "|---" * (len(used) + 1) + "|"]
    for a in used:
        cells = []
        for b in used:
            n = edges.get((a, b), 0)
            mark = "" if a == b or allowed(a, b) else "**"
            cells.append(f"{mark}{n}{mark}" if n and a != b else ("·" if a == b else ""))
        lines.append(f"| {short(a)} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def cycles(edges):
    """The groups of folders that include each other round a cycle (Tarjan's components)."""
    graph = collections.defaultdict(set)
    for (a, b), n in edges.items():
        if n and a != b:
            graph[a].add(b)
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group, key=folders().index))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return groups


def main():
    global REPO
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--table", action="store_true",
                        help="print the include counts between folders (headers and sources apart)")
    parser.add_argument("--check", action="store_true",
                        help="fail on every include that points up or sideways, naming file and line")
    parser.add_argument("--root", default=REPO, help="the tree to read (the repository by default)")
    args = parser.parse_args()
    REPO = args.root
    by_kind = {".h": collections.Counter(), ".cpp": collections.Counter()}
    # The composition root includes every folder on purpose; the cycles are counted without it.
    beside_root = {".h": collections.Counter(), ".cpp": collections.Counter()}
    wrong = []
    for path, number, target in includes():
        a, b = folder_of(path), folder_of(target)
        if a != b:
            by_kind[os.path.splitext(path)[1]][(a, b)] += 1
            if path != COMPOSITION_ROOT:
                beside_root[os.path.splitext(path)[1]][(a, b)] += 1
        if not allowed(a, b) and path != COMPOSITION_ROOT:
            wrong.append(f"{path}:{number}: {short(a)} may not include {target} ({short(b)})")
    if args.table or not args.check:
        print(table(by_kind[".h"], "Includes from headers (** = against the layer order)"))
        print()
        print(table(by_kind[".cpp"], "Includes from sources (** = against the layer order)"))
        for kind, title in ((".h", "headers"), (".cpp", "sources")):
            for group in cycles(beside_root[kind]):
                print(f"folders in one include cycle, counting {title}: "
                      + ", ".join(short(f) for f in group))
        up = len({e for k in beside_root for e, n in beside_root[k].items() if not allowed(*e)})
        print(f"\nfolder edges against the layer order: {up}; includes against it: {len(wrong)}"
              " (the composition root's not counted)")
    if args.check:
        for w in wrong:
            print(w)
        if wrong:
            print(f"{len(wrong)} includes against the layer order "
                  "(docs/architecture.md says the order and how to turn an edge around)")
            return 1
        print("every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
