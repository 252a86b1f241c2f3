#!/usr/bin/env python3
"""Runs clang-tidy over the lint preset's compile database, in parallel, with a result cache.

A translation unit's result is reused when nothing it reads has changed: the key hashes the
clang-tidy version, every .clang-tidy in the tree, the compile command and the content of every
file the preprocessor opens for it (its own source, the project's headers, the system and
library headers), listed afresh on each run by the same clang's -M. So an edit anywhere in what a
file includes, comments and whitespace too, runs that file again; nothing else does.

Prints every finding and exits 1 if there is one, 2 if clang-tidy could not run.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
# The folders whose sources are linted; their headers follow through HeaderFilterRegex.
LINTED = re.compile(r"^(engine|game|app|tools)/")
# Sources CMake leaves out of the native build that still compile natively, linted with the
# command of a neighbour that sees the same headers.
EXTRA_SOURCES = {
    "app/DesktopUnavailable.cpp": "app/main.cpp",
    "app/web/WebSight.cpp": "app/main.cpp",
}
FINDING = re.compile(r"^\S.*:\d+:\d+: (warning|error): ", re.M)


def load_database(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    by_file = {}
    for e in entries:
        rel = os.path.relpath(e["file"], ROOT)
        if LINTED.match(rel):
            e["arguments"] = e.get("arguments") or shlex.split(e["command"])
            e.pop("command", None)
            by_file[rel] = e
    for extra, neighbour in EXTRA_SOURCES.items():
        if extra in by_file or neighbour not in by_file or not os.path.exists(
            os.path.join(ROOT, extra)
        ):
            continue
        e = dict(by_file[neighbour])
        old = e["file"]
        e["file"] = os.path.join(ROOT, extra)
        e["arguments"] = [e["file"] if a == old else a for a in e["arguments"]]
        by_file[extra] = e
    return by_file


def write_database(entries, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, "compile_commands.json")
    text = json.dumps(list(entries), indent=1)
    if not os.path.exists(path) or open(path).read() != text:
        with open(path, "w") as f:
            f.write(text)


def dependencies(entry):
    """The files the preprocessor opens for this unit, or None if it cannot list them."""
    args = list(entry["arguments"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        out.append(a)
    out += ["-M", "-MF", "-", "-w"]
    r = subprocess.run(out, cwd=entry["directory"], capture_output=True, text=True)
    if r.returncode != 0:
        return None
    text = r.stdout.replace("\\\n", " ")
    _, _, deps = text.partition(": ")
    return sorted({os.path.normpath(os.path.join(entry["directory"], d)) for d in deps.split()})


_file_hashes = {}


def file_hash(path):
    h = _file_hashes.get(path)
    if h is None:
        with open(path, "rb") as f:
            h = hashlib.sha256(f.read()).hexdigest()
        _file_hashes[path] = h
    return h


def unit_key(base, entry, deps):
    h = hashlib.sha256(base.encode())
    h.update(json.dumps([entry["directory"], entry["file"], entry["arguments"]]).encode())
    for d in deps:
        h.update(f"\n{d}\0{file_hash(d)}".encode())
    return h.hexdigest()


def run_tidy(clang_tidy, db_dir, path):
    r = subprocess.run(
        [clang_tidy, "-p", db_dir, "--quiet", path], cwd=ROOT, capture_output=True, text=True
    )
    return r.returncode, r.stdout, r.stderr


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "lint"))
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--clang-tidy", default="clang-tidy-14")
    ap.add_argument("--no-cache", action="store_true", help="run every file, keep no results")
    ap.add_argument("files", nargs="*", help="only these sources (paths from the repo root)")
    opt = ap.parse_args()

    started = time.monotonic()
    by_file = load_database(opt.build)
    if opt.files:
        wanted = {os.path.relpath(os.path.abspath(f), ROOT) for f in opt.files}
        unknown = sorted(wanted - by_file.keys())
        if unknown:
            print("tidy: not in the lint compile database: " + " ".join(unknown), file=sys.stderr)
            return 2
        by_file = {f: e for f, e in by_file.items() if f in wanted}
    db_dir = os.path.join(opt.build, "tidy")
    write_database(by_file.values(), db_dir)
    cache_dir = os.path.join(opt.build, "tidy-cache")
    os.makedirs(cache_dir, exist_ok=True)

    version = subprocess.run([opt.clang_tidy, "--version"], capture_output=True, text=True)
    if version.returncode != 0:
        print(f"tidy: cannot run {opt.clang_tidy}", file=sys.stderr)
        return 2
    base = [version.stdout]
    for d, _, names in sorted(os.walk(ROOT)):
        if os.path.relpath(d, ROOT).split(os.sep)[0] in ("build", ".git"):
            continue
        if ".clang-tidy" in names:
            with open(os.path.join(d, ".clang-tidy")) as f:
                base.append(d + "\0" + f.read())
    base = "\n".join(base)

    files = sorted(by_file)
    keys = {}
    if not opt.no_cache:
        with concurrent.futures.ThreadPoolExecutor(opt.jobs) as pool:
            deps = dict(zip(files, pool.map(lambda f: dependencies(by_file[f]), files)))
        for f in files:
            if deps[f] is not None:
                keys[f] = unit_key(base, by_file[f], deps[f])

    results = {}
    misses = []
    for f in files:
        key = keys.get(f)
        cached = key and os.path.join(cache_dir, key)
        if cached and os.path.exists(cached):
            with open(cached) as c:
                rc, _, out = c.read().partition("\n")
            results[f] = (int(rc), out, "")
            os.utime(cached)
        else:
            misses.append(f)

    with concurrent.futures.ThreadPoolExecutor(opt.jobs) as pool:
        done = pool.map(lambda f: run_tidy(opt.clang_tidy, db_dir, by_file[f]["file"]), misses)
        for f, (rc, out, err) in zip(misses, done):
            results[f] = (rc, out, err)
            crashed = rc != 0 and not FINDING.search(out)
            if f in keys and not crashed:
                tmp = os.path.join(cache_dir, keys[f] + ".tmp")
                with open(tmp, "w") as c:
                    c.write(f"{rc}\n{out}")
                os.replace(tmp, os.path.join(cache_dir, keys[f]))

    if not opt.files and not opt.no_cache:
        live = set(keys.values())
        for name in os.listdir(cache_dir):
            if name not in live:
                os.remove(os.path.join(cache_dir, name))

    # A header's finding is reported by every unit that includes it; show it once.
    shown = set()
    findings = 0
    failed = []
    for f in files:
        rc, out, err = results[f]
        if rc != 0 and not FINDING.search(out):
            failed.append(f)
            sys.stdout.write(f"tidy: clang-tidy failed on {f} (exit {rc})\n{out}{err}\n")
            continue
        for block in re.split(r"(?m)^(?=\S.*:\d+:\d+: (?:warning|error): )", out):
            if FINDING.match(block) and block not in shown:
                shown.add(block)
                findings += 1
                sys.stdout.write(block if block.endswith("\n") else block + "\n")

    seconds = time.monotonic() - started
    print(
        f"tidy: {len(files)} files, {len(files) - len(misses)} from the cache, "
        f"{findings} findings, {seconds:.0f} s"
    )
    if failed:
        return 2
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
