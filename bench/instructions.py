#!/usr/bin/env python3
"""Instructions per operation, counted by callgrind (valgrind), for the goals in
docs/performance.md. Counts do not depend on the machine's load or speed.

    python3 bench/instructions.py [BUILD_DIR]    (a Release build: -DCMAKE_BUILD_TYPE=Release)

Each line runs one benchmark under callgrind, counting only inside the named functions, and
divides by how often the first of them was called (times the units per call)."""
import os
import re
import subprocess
import sys
import tempfile

build = sys.argv[1] if len(sys.argv) > 1 else "build-release"

# name, program, benchmark filter, functions counted (the first is the one per call), units per
# call, unit, goal
GOALS = [
    ("netWorth(), 30 years, break-even rent included", "bench_calc_networth",
     "BM_NetWorthComplete/30$", ["hw::netWorth(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&)"], 1, "call", 25000),
    ("--batch --net-worth, one row", "bench_cli_batch", "BM_BatchNetWorthRows$",
     ["hw::cli::CsvBatch::row(std::basic_string_view*)"], 1, "row", 40000),
    ("What Would Have to Be True refresh, 30 years", "bench_calc_sensitivity",
     "BM_WhatWouldHaveToBeTrue/30$", ["hw::sensitivity(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&)",
      "hw::advantageMap(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&, int)"], 1, "refresh",
     4000000),
    ("Monte Carlo, one 30-year path", "bench_calc_montecarlo", "BM_MonteCarlo/30/1/",
     ["hw::runMonteCarlo(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&, "
      "hw::MonteCarloSettings const&, hw::MonteCarloControl const&)"], 10000, "path", 25000),
]


def count(program, pattern, functions):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
        # Whole signatures: a pattern that also matched the lambdas inside would switch the
        # counting off while they run.
        command += ["--toggle-collect=" + f for f in functions]
        command += [os.path.join(build, "bin", program), "--benchmark_filter=" + pattern,
                    "--benchmark_min_time=0.01"]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        text = subprocess.run(["callgrind_annotate", "--tree=caller", "--inclusive=yes", out],
                              check=True, capture_output=True, text=True).stdout
    total = int(re.search(r"^([\d,]+) .*PROGRAM TOTALS", text, re.M).group(1).replace(",", ""))
    calls = 0
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if "*  " in line and ":" + functions[0].split("(")[0] + "(" in line:
            j = i - 1
            while j >= 0 and "<" in lines[j]:
                m = re.search(r"\(([\d,]+)x\)", lines[j])
                calls += int(m.group(1).replace(",", "")) if m else 0
                j -= 1
            break
    return total, calls


for name, program, pattern, functions, units, unit, goal in GOALS:
    total, calls = count(program, pattern, functions)
    per = total / (calls * units) if calls else float("nan")
    print(f"{name}: {per:,.0f} instructions per {unit} (goal at most {goal:,}; "
          f"{per / goal:.2f} of it; {calls} calls)")
