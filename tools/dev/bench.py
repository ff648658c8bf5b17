"""Runs the benchmarks that match a pattern, each in a process of its own, and prints each beside its baseline.

A benchmark and its baseline run in turn, three times each, and each figure is the median of its runs: on a shared
machine a single run can be slowed by a neighbour.
"""
import json
import re
import subprocess
import sys
from pathlib import Path

BASELINE = "/baseline"
RUNS = 3
NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
# What Google Benchmark appends to the name that a benchmark was given.
DECORATION = re.compile(r"/(real_time|manual_time|iterations:|min_time:|min_warmup_time:).*")


def readable(nanoseconds):
    unit = max((unit for unit, size in NANOSECONDS.items() if size <= max(nanoseconds, 1)), key=NANOSECONDS.get)
    return f"{nanoseconds / NANOSECONDS[unit]:.3g} {unit}"


def measure(program, full_name, file):
    """The benchmark's result, with its time in nanoseconds and the whole report of its run, which `file` holds."""
    subprocess.run([program, f"--benchmark_filter=^{full_name}$", f"--benchmark_out={file}"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    output = file.read_text()
    result = json.loads(output)["benchmarks"][0]
    if result.get("error_occurred"):
        sys.exit(f"{full_name}: {result['error_message']}")
    return result | {"time": result["real_time"] * NANOSECONDS[result["time_unit"]], "output": output}


def print_row(*cells):
    print("{:<26}{:>11}{:>11}{:>8}{:>9}  {}".format(*cells).rstrip(), flush=True)


def run_program(program, results, pattern):
    listed = subprocess.run([program, "--benchmark_list_tests"], check=True, capture_output=True, text=True).stdout
    full_names = {DECORATION.sub("", full_name): full_name for full_name in listed.split()}

    def median_runs(names):
        """The run of each name whose time is the median, taking the names in turn. Its report is kept."""
        files = {name: results / (name.replace("/", "-") + ".json") for name in names}
        runs = {name: [] for name in names}
        for _ in range(RUNS):
            for name in names:
                runs[name].append(measure(program, full_names[name], files[name]))
        medians = [sorted(runs[name], key=lambda result: result["time"])[RUNS // 2] for name in names]
        for name, median in zip(names, medians):
            files[name].write_text(median["output"])
        return medians

    for name in full_names:
        if not name.endswith(BASELINE) and re.search(pattern, name):
            has_baseline = name + BASELINE in full_names
            result, *rest = median_runs([name, name + BASELINE] if has_baseline else [name])
            baseline = rest[0]["time"] if has_baseline else None
            print_row(name, readable(result["time"]), readable(baseline) if baseline else "",
                      f"{result['time'] / baseline:.2f}" if baseline else "",
                      f"{result['allocs']:.4g}" if "allocs" in result else "", result.get("label", ""))


def main(programs, results, pattern):
    results.mkdir(parents=True, exist_ok=True)
    print_row("benchmark", "time", "baseline", "ratio", "allocs", "")
    for program in sorted(programs.glob("bench-*")):
        run_program(program, results, pattern)


main(Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3])
