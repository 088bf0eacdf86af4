#!/usr/bin/env python3
"""Checks that every include of the sources points down the layers.

Each top folder of src/ sits on one layer. A file may include its own
folder and the folders of lower layers; an include of a higher layer, of a
folder on the same layer, or of a folder with no layer fails, naming the
file and line. Usage: check-layers.py [SRC_DIR]
"""
import pathlib
import re
import sys

# Bottom to top; folders on one line are peers that include neither each other.
LAYERS = [
    ["support"],
    ["run_state"],   # protocol, variables, arguments, dry-run switch, requesters
    ["journal"],     # the uninstall journal's store and undo records
    ["jobs"],
    ["uninstall"],   # the remove job and the journal's replay
    ["hosts", "diagnostics"],
    ["intui"],       # the window toolkit
    ["wizard"],
    ["setup"],       # the run: entry, modes, product script, destination
]

LAYER_OF = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def check_file(src, path):
    problems = []
    own = path.relative_to(src).parts[0]
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1)
        folder = target.split("/")[0] if "/" in target else None
        where = f"{path}:{number}"
        if own not in LAYER_OF:
            problems.append(f"{where}: folder '{own}' has no layer")
            break
        if folder is None:
            problems.append(f'{where}: "{target}" names no folder')
        elif folder == own:
            continue
        elif folder not in LAYER_OF:
            problems.append(f"{where}: '{own}' includes \"{target}\" of folder '{folder}', which has no layer")
        elif LAYER_OF[folder] >= LAYER_OF[own]:
            relation = "a peer" if LAYER_OF[folder] == LAYER_OF[own] else "a higher layer"
            problems.append(f"{where}: '{own}' includes \"{target}\" of {relation} ('{folder}')")
    return problems


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp") and p.parent != src)
    problems = [problem for path in files for problem in check_file(src, path)]
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} include(s) point the wrong way")
        return 1
    print(f"layers: {len(files)} files, every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
