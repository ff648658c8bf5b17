"""Holds the include rule: a folder includes only its own layer and those below, headers form no cycle, and no header
exposes a library that is meant to stay behind a .cpp file.

Headers form no cycle, at two scales. No header includes itself around a loop of files. And no folder directly under
src/ reaches itself through headers, each folder's including the next's: the peers of a layer call each other from .cpp
files, and their headers include each other's in one direction only. The sub-folders of one folder may include each
other freely."""
import re
import sys
from pathlib import Path

LAYERS = [["engine"], ["core"], ["ui", "render", "world", "fx"], ["sim", "analytics", "platform", "startup"], ["player"]]
LAYER_OF = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}
ALLOWED_IN_HEADERS = re.compile(r"[a-z_]+$|(glm|fmt|tsl)/")
INCLUDE = re.compile(r'^#include ([<"])(.*)[>"]', re.M)


def folder_of(name):
    return name.split("/")[0]


def problems_in(name, includes):
    height = LAYER_OF[folder_of(name)]
    for bracket, target in includes:
        if bracket == '"' and LAYER_OF.get(folder_of(target), len(LAYERS)) > height:
            yield f"{name}: includes {target}, which is not in its layer or below"
        if bracket == "<" and name.endswith(".h") and not ALLOWED_IN_HEADERS.match(target):
            yield f"{name}: <{target}> must stay behind a .cpp file"


def cycles_in(files):
    done = set()

    def visit(name, path):
        if name in path:
            yield "a cycle of headers: " + " -> ".join(path[path.index(name):] + [name])
        elif name not in done:
            for _, target in files.get(name, []):
                yield from visit(target, path + [name])
            done.add(name)

    for start in files:
        yield from visit(start, [])


def folder_edges(files):
    """For each pair of folders whose headers include across, the first such include in the order of the files."""
    edges = {}
    for name, includes in files.items():
        if name.endswith(".h"):
            for _, target in includes:
                if target in files and folder_of(target) != folder_of(name):
                    edges.setdefault((folder_of(name), folder_of(target)), (name, target))
    return edges


def tangles(edges):
    """The groups of folders that reach each other through their headers, each sorted, in sorted order."""
    reach = {}
    for source, target in edges:
        reach.setdefault(source, set()).add(target)

    def reachable(start):
        seen, pending = set(), [start]
        while pending:
            for target in reach.get(pending.pop(), ()):
                if target not in seen:
                    seen.add(target)
                    pending.append(target)
        return seen

    reached = {folder: reachable(folder) for folder in reach}
    groups = {tuple(sorted(other for other in reached[folder] if folder in reached.get(other, ())))
              for folder in reach if folder in reached[folder]}
    return sorted(groups)


def folder_cycles_in(files):
    edges = folder_edges(files)
    for group in tangles(edges):
        lines = [f"  {source} -> {destination}: {name} includes {target}"
                 for (source, destination), (name, target) in sorted(edges.items())
                 if source in group and destination in group]
        yield "\n".join([f"headers of {', '.join(group)} include each other around a loop:"] + lines)


def problems_of_tree(root):
    paths = sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp"))
    files = {str(path.relative_to(root)): INCLUDE.findall(path.read_text(encoding="utf-8")) for path in paths}
    problems = [problem for name, includes in files.items() for problem in problems_in(name, includes)]
    return problems + list(cycles_in(files)) + list(folder_cycles_in(files))


if __name__ == "__main__":
    sys.exit("\n".join(problems_of_tree(Path(sys.argv[1]))) or None)
