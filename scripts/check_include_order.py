#!/usr/bin/env python3
"""Checks that the folders of src/ include each other in one direction only.

A source file may include headers of its own folder and of the folders listed
before its own in LAYERS; an include of a folder listed after it, or a source
file in a folder the list does not name, is reported and makes the check fail.

usage: check_include_order.py SRC_DIR     check a source tree
       check_include_order.py --self-test check the checker on small made-up trees
"""
import os
import re
import sys
import tempfile

# Lowest first. The subsystem cores know no dossier; the dossier composes them;
# the register works on the dossier; windows come after every core, the shell
# and the command-line tool last.
LAYERS = [
    "common",
    "data",
    "nomenclature",
    "reflists",
    "search",
    "users",
    "reports",
    "dossier",
    "register",
    "common/ui",
    "nomenclature/ui",
    "reflists/ui",
    "search/ui",
    "users/ui",
    "reports/ui",
    "register/ui",
    "shell",
    "cli",
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp")


def source_files(root):
    found = {}
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(folder, name)
                found[os.path.relpath(path, root).replace(os.sep, "/")] = path
    return found


def folder_of(rel):
    return os.path.dirname(rel) or "."


def problems(root):
    files = source_files(root)
    rank = {name: i for i, name in enumerate(LAYERS)}
    found = []
    for rel in sorted(files):
        own = folder_of(rel)
        if own not in rank:
            found.append(f"{rel}: folder {own} has no place in the layer order")
            continue
        with open(files[rel], encoding="utf-8", errors="replace") as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            # Includes name a path from src/; one relative to the file is accepted too.
            target = included if included in files else os.path.normpath(
                os.path.join(os.path.dirname(rel), included)).replace(os.sep, "/")
            if target not in files:
                continue
            other = folder_of(target)
            if other != own and rank.get(other, len(LAYERS)) > rank[own]:
                found.append(f"{rel}: includes {included} from {other}, which comes after {own}")
    return found


def self_test():
    cases = [
        # (files and what they include, expected number of problems)
        ({"data/a.h": [], "dossier/b.cpp": ["data/a.h"], "shell/c.cpp": ["dossier/b.h", "common/ui/d.h"],
          "dossier/b.h": [], "common/ui/d.h": []}, 0),
        ({"data/a.cpp": ["dossier/b.h"], "dossier/b.h": []}, 1),
        ({"nomenclature/a.cpp": ["nomenclature/ui/b.h"], "nomenclature/ui/b.h": []}, 1),
        ({"search/a.cpp": ["reflists/b.h"], "reflists/b.cpp": ["search/a.h"], "reflists/b.h": [],
          "search/a.h": []}, 1),
        ({"finder/a.cpp": []}, 1),
        ({"register/ui/a.cpp": ["b.h"], "register/ui/b.h": [], "common/ui/c.cpp": ["../../register/ui/b.h"]}, 1),
    ]
    failed = 0
    for number, (tree, expected) in enumerate(cases, 1):
        with tempfile.TemporaryDirectory() as root:
            for rel, includes in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                    f.writelines(f'#include "{i}"\n' for i in includes)
            got = problems(root)
            if len(got) != expected:
                failed += 1
                print(f"case {number}: expected {expected} problem(s), got {got}")
    print("self-test", "failed" if failed else "passed")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    found = problems(argv[1])
    for line in found:
        print(line)
    print(f"{len(found)} include(s) against the layer order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
