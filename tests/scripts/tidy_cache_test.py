#!/usr/bin/env python3
"""scripts/tidy.py reuses a source's clang-tidy result only while nothing it reads has changed.

Runs the script on a two-file tree with a stand-in clang-tidy that counts its runs and reports a
finding wherever the source or a header it includes holds BAD. Exits 77 (skipped) without
clang++-14, which lists the includes.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "tidy.py")

FAKE_TIDY = """#!/bin/sh
if [ "$1" = --version ]; then echo "stand-in clang-tidy 1"; exit 0; fi
for last; do :; done
echo run >> "$(dirname "$0")/runs"
dir=$(dirname "$last")
if grep -q BAD "$last" "$dir"/*.h; then echo "$last:1:1: warning: holds BAD [fake-check]"; fi
exit 0
"""


def main():
    clang = shutil.which("clang++-14")
    if not clang:
        print("clang++-14 is missing")
        return 77
    failures = []
    with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as cache:

        def write(rel, text):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
            return path

        write(".clang-tidy", "Checks: '-*,bugprone-*'\n")
        write("engine/a.h", "#pragma once\n// first\ninline int A() { return 1; }\n")
        write("engine/b.h", "#pragma once\ninline int B() { return 2; }\n")
        source = write(
            "engine/a.cpp",
            '#include <cstddef>\n#include "engine/a.h"\nint main() { return A(); }\n',
        )
        tidy = write("bin/clang-tidy", FAKE_TIDY)
        os.chmod(tidy, 0o755)
        build = os.path.join(root, "build", "lint")
        os.makedirs(build)
        with open(os.path.join(build, "compile_commands.json"), "w") as f:
            json.dump(
                [
                    {
                        "directory": build,
                        "file": source,
                        "arguments": [clang, "-I" + root, "-std=c++20", "-c", source],
                    }
                ],
                f,
            )

        def run(tree=root):
            r = subprocess.run(
                [sys.executable, SCRIPT, "--root", tree, "--clang-tidy",
                 os.path.join(tree, "bin", "clang-tidy"), "-j", "1",
                 "--cache", cache],
                capture_output=True,
                text=True,
            )
            runs_file = os.path.join(tree, "bin", "runs")
            runs = open(runs_file).read().count("run") if os.path.exists(runs_file) else 0
            return r.returncode, runs, r.stdout + r.stderr

        steps = [
            ("first run", None, 0, 1, False),
            ("nothing changed", None, 0, 1, False),
            ("a comment in an included header", ("engine/a.h", "// second"), 0, 2, False),
            ("a header nothing includes", ("engine/b.h", "// other"), 0, 2, False),
            ("a finding in an included header", ("engine/a.h", "// BAD"), 1, 3, True),
            ("the finding again, from the cache", None, 1, 3, True),
            ("the .clang-tidy file", (".clang-tidy", "# changed"), 1, 4, True),
        ]
        for name, edit, want_rc, want_runs, want_finding in steps:
            if edit:
                with open(os.path.join(root, edit[0]), "a") as f:
                    f.write(edit[1] + "\n")
            rc, runs, out = run()
            finding = "holds BAD [fake-check]" in out
            if (rc, runs, finding) != (want_rc, want_runs, want_finding):
                failures.append(
                    f"{name}: exit {rc}, {runs} runs, finding shown {finding}; wanted exit "
                    f"{want_rc}, {want_runs} runs, finding shown {want_finding}\n{out}"
                )

        # Another clone of the same tree, elsewhere on the machine, finds the kept results.
        # Placed so that its paths sort on the other side of the system headers' from the first
        # tree's, which must not change what the cache keys see.
        elsewhere = "/var/tmp" if root.startswith("/tmp") and os.path.isdir("/var/tmp") else None
        with tempfile.TemporaryDirectory(dir=elsewhere) as other:
            clone = os.path.join(other, "clone")
            shutil.copytree(root, clone)
            os.remove(os.path.join(clone, "bin", "runs"))
            db = os.path.join(clone, "build", "lint", "compile_commands.json")
            with open(db) as f:
                text = f.read().replace(root, clone)
            with open(db, "w") as f:
                f.write(text)
            rc, runs, out = run(clone)
            if (rc, runs) != (1, 0) or clone + "/engine/a.cpp:1:1: warning: holds BAD" not in out:
                failures.append(f"a clone elsewhere: exit {rc}, {runs} runs; wanted 1, 0\n{out}")
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
