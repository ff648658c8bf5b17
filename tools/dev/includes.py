"""Holds the include rule: a folder includes only its own layer and those below, headers form no cycle, and no header
exposes a library that is meant to stay behind a .cpp file."""
import re
import sys
from pathlib import Path

LAYERS = [["engine"], ["core"], ["ui", "render", "world", "fx"], ["sim", "analytics", "platform", "startup"], ["player"]]
LAYER_OF = {folder: height for height, folders in enumerate(LAYERS) for folder in folders}
ALLOWED_IN_HEADERS = re.compile(r"[a-z_]+$|(glm|fmt|tsl)/")
INCLUDE = re.compile(r'^#include ([<"])(.*)[>"]', re.M)


def problems_in(name, includes):
    height = LAYER_OF[name.split("/")[0]]
    for bracket, target in includes:
        if bracket == '"' and LAYER_OF.get(target.split("/")[0], len(LAYERS)) > height:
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


def main(root):
    paths = sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp"))
    files = {str(path.relative_to(root)): INCLUDE.findall(path.read_text(encoding="utf-8")) for path in paths}
    problems = [problem for name, includes in files.items() for problem in problems_in(name, includes)]
    problems += cycles_in(files)
    sys.exit("\n".join(problems) or None)


main(Path(sys.argv[1]))
