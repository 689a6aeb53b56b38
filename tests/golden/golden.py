#!/usr/bin/env python3
"""Runs hearthwise-calc over the command lines in cases.txt and compares every byte it prints
and writes with the recorded outputs under expected/. With --record, writes them instead.

    golden.py HEARTHWISE_CALC [--record]

A case line is NAME<TAB>ARGUMENTS (shell words), optionally followed by <TAB>< STDIN_FILE.
@DATA@ in the arguments is this folder's data/, @OUT@ a fresh empty folder whose files after the
run are part of the recorded output."""
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run_case(calc, name, args, stdin_name, out_dir):
    data = os.path.join(HERE, "data")
    words = [w.replace("@DATA@", data).replace("@OUT@", out_dir) for w in shlex.split(args)]
    stdin = open(os.path.join(data, stdin_name), "rb") if stdin_name else subprocess.DEVNULL
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
           "HOME": out_dir, "ASAN_OPTIONS": "detect_leaks=0",
           # The current year is a default (FirstTaxYear); this fixes it at 2027.
           "SOURCE_DATE_EPOCH": "1798761600"}
    try:
        proc = subprocess.run([calc] + words, stdin=stdin, capture_output=True, env=env,
                              timeout=120, cwd=out_dir)
    finally:
        if stdin_name:
            stdin.close()
    parts = [b"exit: %d\n" % proc.returncode, b"-- stdout\n", proc.stdout,
             b"-- stderr\n", proc.stderr]
    for f in sorted(os.listdir(out_dir)):
        with open(os.path.join(out_dir, f), "rb") as fh:
            parts += [b"-- file " + f.encode() + b"\n", fh.read()]
    # Paths of the temporary folders differ from run to run.
    return b"".join(parts).replace(out_dir.encode(), b"@OUT@").replace(data.encode(), b"@DATA@")


def main():
    calc = os.path.abspath(sys.argv[1])
    record = "--record" in sys.argv[2:]
    expected_dir = os.path.join(HERE, "expected")
    os.makedirs(expected_dir, exist_ok=True)
    failures = []
    count = 0
    with open(os.path.join(HERE, "cases.txt"), encoding="utf-8") as cases:
        for line in cases:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            name, args = fields[0], fields[1]
            stdin_name = fields[2][1:].strip() if len(fields) > 2 else None
            out_dir = tempfile.mkdtemp(prefix="golden-")
            try:
                got = run_case(calc, name, args, stdin_name, out_dir)
            finally:
                shutil.rmtree(out_dir)
            count += 1
            path = os.path.join(expected_dir, name + ".out")
            if record:
                with open(path, "wb") as fh:
                    fh.write(got)
                continue
            try:
                with open(path, "rb") as fh:
                    want = fh.read()
            except FileNotFoundError:
                want = None
            if got != want:
                failures.append(name)
                sys.stderr.write("golden: %s differs from expected/%s.out\n" % (name, name))
                with open(os.path.join(tempfile.gettempdir(), "golden-" + name + ".out"), "wb") as fh:
                    fh.write(got)
    if record:
        print("golden: recorded %d cases" % count)
        return 0
    if failures:
        sys.stderr.write("golden: %d of %d cases differ; what was printed is in %s/golden-NAME.out\n"
                         % (len(failures), count, tempfile.gettempdir()))
        return 1
    print("golden: %d cases identical" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main())
