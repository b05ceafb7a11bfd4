#!/usr/bin/env python3
"""Checks that every save key is spelled once: no store call takes a string literal as its key,
and no text is declared as a named constant in more than one file."""
import argparse
import collections
import os
import re
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The game's code and its front-ends; the engine's store takes whatever key it is given, and the
# tests spell saved keys out on purpose (they pin what a save holds).
FOLDERS = ["src", "apps"]
SKIP = ["src/engine"]
SOURCE_EXT = (".h", ".cpp")

# A store call whose key argument opens with a string literal ("Money", "TaskID" + id,
# std::string("...")).
LITERAL_KEY = re.compile(
    r'\b(?:(?:Get|Set)(?:Int|Float|String|Bool|Double|Date|Object|Number)|Intern|HasKey|DeleteKey)'
    r'\s*\(\s*(?:std::string(?:_view)?\s*\(\s*)?"')
# A named text constant: constexpr const char* Name = "text"; (also std::string_view).
CONSTANT = re.compile(
    r'\bconstexpr\s+(?:const\s+)?(?:char\s*\*|char\s+\w+\s*\[\s*\]|std::string_view)\s*'
    r'(?:const\s+)?(\w+)\s*(?:\[\s*\])?\s*=\s*"((?:[^"\\]|\\.)*)"')


def source_files(root):
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            rel = os.path.relpath(dirpath, root)
            dirnames[:] = sorted(d for d in dirnames
                                 if os.path.join(rel, d) not in SKIP and d != "tests")
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXT):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def code_lines(text):
    """Each line with its // comment cut off (a literal holding // is kept whole)."""
    for number, line in enumerate(text.split("\n"), 1):
        out, in_string, i = [], False, 0
        while i < len(line):
            c = line[i]
            if c == "\\" and in_string:
                out.append(line[i:i + 2])
                i += 2
                continue
            if c == '"':
                in_string = not in_string
            elif not in_string and line.startswith("//", i):
                break
            out.append(c)
            i += 1
        yield number, "".join(out)


def check(root):
    problems = []
    declared = collections.defaultdict(list)
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        for number, line in code_lines(text):
            if LITERAL_KEY.search(line):
                problems.append(f"{path}:{number}: a store key is spelled out here; name it in the "
                                f"header of the subsystem that owns it: {line.strip()}")
            for m in CONSTANT.finditer(line):
                declared[m.group(2)].append((path, number, m.group(1)))
    for text, places in sorted(declared.items()):
        files = sorted({p for p, _, _ in places})
        if len(files) > 1:
            where = ", ".join(f"{p}:{n} ({name})" for p, n, name in places)
            problems.append(f'"{text}" is declared in {len(files)} files: {where}; '
                            "keep one and use it from the others")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=REPO, help="the tree to check (the repository by default)")
    args = parser.parse_args()
    problems = check(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} save keys or constants spelled more than once")
        return 1
    print("every store key is a named constant, each declared once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
