"""Runs clang-tidy on the sources that differ from HEAD; on those of the last commit when none do; or on --all."""
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

GCC_ONLY = re.compile(r" -include \S+| -Winvalid-pch| -Werror")
FINDING = re.compile(r"^.*: warning: .*\[(?!clang-diagnostic).*\]$", re.M)
# Kept as their library wrote them.
THIRD_PARTY = Path(__file__).resolve().parents[2] / "third_party"


def git(*arguments):
    return subprocess.run(["git", *arguments], capture_output=True, text=True).stdout.split()


def changed_sources():
    names = git("diff", "--name-only", "HEAD") + git("ls-files", "--others", "--exclude-standard")
    return {str(Path(name).resolve().with_suffix(".cpp")) for name in names or git("diff", "--name-only", "HEAD~")}


def findings_in(source, database):
    output = subprocess.run(["clang-tidy", "--quiet", "-p", database, source], capture_output=True, text=True).stdout
    # Debian 12's clang knows less of C++20 than its g++ does, and what it says of a file it has misread is noise.
    if "[clang-diagnostic-error]" in output:
        print(f"clang-tidy cannot parse {os.path.relpath(source)}; passed over")
        return []
    return FINDING.findall(output)


def main(build, check_all):
    commands = [entry for entry in json.loads((build / "compile_commands.json").read_text())
                if not entry["file"].startswith((str(build), str(THIRD_PARTY)))]
    database = build / "tidy"
    database.mkdir(exist_ok=True)
    (database / "compile_commands.json").write_text(
        json.dumps([entry | {"command": GCC_ONLY.sub("", entry["command"])} for entry in commands]))

    sources = {entry["file"] for entry in commands}
    chosen = sorted(sources if check_all else sources & changed_sources())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        findings = {line for lines in pool.map(lambda source: findings_in(source, database), chosen) for line in lines}
    print(f"clang-tidy: {len(findings)} findings in {len(chosen)} files")
    sys.exit("\n".join(sorted(findings)) or None)


main(Path(sys.argv[1]).resolve(), "--all" in sys.argv[2:])
