#!/usr/bin/env python3
"""Instructions per operation, counted by callgrind (valgrind), for the goals in
docs/performance.md. Counts do not depend on the machine's load or speed.

    python3 bench/instructions.py [BUILD_DIR [NAME]]    (a Release build; NAME: goals containing it)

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
NET_WORTH = ["hw::netWorth(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&)"]
BATCH_ROW = ["hw::cli::CsvBatch::row(std::basic_string_view*)"]
REFRESH = ["hw::sensitivity(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&, "
           "std::span<hw::FlipRequest const, 18446744073709551615ul>)",
           "hw::advantageMap(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&, int)"]
SIMULATION = ["hw::runMonteCarlo(hw::RentBuyInputs const&, hw::NetWorthAssumptions const&, "
              "hw::MonteCarloSettings const&, hw::MonteCarloControl const&)"]

GOALS = [
    ("netWorth(), 30 years, break-even rent included, Federal", "bench_calc_networth",
     "BM_NetWorthCompleteByTaxModel/1$", NET_WORTH, 1, "call", 25000),
    ("netWorth(), 30 years, break-even rent included, Simple", "bench_calc_networth",
     "BM_NetWorthCompleteByTaxModel/0$", NET_WORTH, 1, "call", 25000),
    ("--batch --net-worth, one row, Federal", "bench_cli_batch", "BM_BatchNetWorthRows/1$",
     BATCH_ROW, 1, "row", 40000),
    ("--batch --net-worth, one row, Simple", "bench_cli_batch", "BM_BatchNetWorthRows/0$",
     BATCH_ROW, 1, "row", 40000),
    ("What Would Have to Be True refresh, 30 years, Federal", "bench_calc_sensitivity",
     "BM_WhatWouldHaveToBeTrue/30/1$", REFRESH, 1, "refresh", 4000000),
    ("What Would Have to Be True refresh, 30 years, Simple", "bench_calc_sensitivity",
     "BM_WhatWouldHaveToBeTrue/30/0$", REFRESH, 1, "refresh", 4000000),
    ("Monte Carlo, one 30-year path, Federal", "bench_calc_montecarlo", "BM_MonteCarlo/30/1/1/",
     SIMULATION, 10000, "path", 25000),
    ("Monte Carlo, one 30-year path, Simple", "bench_calc_montecarlo", "BM_MonteCarlo/30/1/0/",
     SIMULATION, 10000, "path", 25000),
]


# Long enough for many calls, so that the first one's lazy symbol binding and allocations weigh
# nothing; the simulation's 10,000 paths are enough in one.
def count(program, pattern, functions):
    min_time = "0.01" if program == "bench_calc_montecarlo" else "0.3"
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
        # Whole signatures: a pattern that also matched the lambdas inside would switch the
        # counting off while they run.
        command += ["--toggle-collect=" + f for f in functions]
        command += [os.path.join(build, "bin", program), "--benchmark_filter=" + pattern,
                    "--benchmark_min_time=" + min_time]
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


# An optional second argument keeps only the goals whose name contains it.
only = sys.argv[2] if len(sys.argv) > 2 else ""
for name, program, pattern, functions, units, unit, goal in GOALS:
    if only not in name:
        continue
    total, calls = count(program, pattern, functions)
    per = total / (calls * units) if calls else float("nan")
    print(f"{name}: {per:,.0f} instructions per {unit} (goal at most {goal:,}; "
          f"{per / goal:.2f} of it; {calls} calls)")
