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
}
# Sources only the web build compiles: linted with app/main.cpp's flags for the web target, the
# web toolchain's own (em++ --cflags: Debian's emscripten runs this same clang 14).
WEB_SOURCES = re.compile(
    r"^(engine/web/Browser.*|engine/webstore/LocalStorageStore|app/web/[^/]*)\.cpp$"
)
# Results not used for this long, or beyond this many times the number of sources, are dropped,
# the least recently used first.
CACHE_DAYS = 14
CACHE_STATES = 8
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


def add_web_sources(by_file, build_dir, clang):
    """Adds the web-only sources; returns False if the web toolchain is missing."""
    neighbour = by_file.get("app/main.cpp")
    try:
        r = subprocess.run(["em++", "--cflags"], capture_output=True, text=True)
    except FileNotFoundError:
        return False
    if r.returncode != 0 or neighbour is None:
        return False
    web_flags = []
    words = shlex.split(r.stdout)
    i = 0
    while i < len(words):
        if words[i] == "-mllvm":  # code generation only
            i += 2
            continue
        web_flags.append(words[i])
        i += 1
    # The web build reaches the header-only libraries through links, away from /usr/include.
    include = os.path.join(build_dir, "web-include")
    os.makedirs(include, exist_ok=True)
    for lib in ("nlohmann", "glm", "stb"):
        link = os.path.join(include, lib)
        if not os.path.lexists(link):
            os.symlink(os.path.join("/usr/include", lib), link)
    native = []
    args = neighbour["arguments"]
    i = 1
    while i < len(args):
        a = args[i]
        if a in ("-isystem", "-I", "-o", "-c") and i + 1 < len(args):
            if a == "-I" and not args[i + 1].startswith("/usr/"):
                native += args[i : i + 2]
            i += 2
            continue
        if a == neighbour["file"] or (a.startswith("-I/usr/")):
            i += 1
            continue
        native.append(a)
        i += 1
    tracked = subprocess.run(
        ["git", "ls-files", "engine", "app"], cwd=ROOT, capture_output=True, text=True
    ).stdout.split()
    for rel in tracked:
        if WEB_SOURCES.match(rel):
            path = os.path.join(ROOT, rel)
            by_file[rel] = {
                "directory": build_dir,
                "file": path,
                "arguments": [clang] + web_flags + native
                + ["-isystem", include, "-isystem", os.path.join(include, "stb"), "-c", path],
            }
    return True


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
    # Paths are hashed relative to the checkout, so that another clone of the same tree (CI's
    # fresh clone in another folder) finds the results this one kept.
    def rel(text):
        return text.replace(ROOT, "<root>")

    h = hashlib.sha256(base.encode())
    h.update(rel(json.dumps([entry["directory"], entry["file"], entry["arguments"]])).encode())
    # In the order of the relative paths: the checkout's place must not reorder them.
    for d in sorted(deps, key=rel):
        h.update(f"\n{rel(d)}\0{file_hash(d)}".encode())
    return h.hexdigest()


def prune(cache_dir, live, count):
    """Keeps the results of a few states of the tree (another branch, an edit undone), not all."""
    entries = []
    for name in os.listdir(cache_dir):
        path = os.path.join(cache_dir, name)
        try:
            entries.append((os.stat(path).st_mtime, name, path))
        except FileNotFoundError:
            pass
    entries.sort(reverse=True)
    now = time.time()
    for i, (mtime, name, path) in enumerate(entries):
        if name in live:
            continue
        if i >= CACHE_STATES * count or now - mtime > CACHE_DAYS * 86400:
            try:
                os.remove(path)
            except FileNotFoundError:
                pass


def run_tidy(clang_tidy, db_dir, path):
    r = subprocess.run(
        [clang_tidy, "-p", db_dir, "--quiet", path], cwd=ROOT, capture_output=True, text=True
    )
    return r.returncode, r.stdout, r.stderr


def main():
    global ROOT
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=ROOT, help="the source tree (default: this script's)")
    ap.add_argument("--build", help="the lint preset's build folder (default ROOT/build/lint)")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--clang-tidy", default="clang-tidy-14")
    ap.add_argument(
        "--cache",
        default=os.environ.get("SHELFWISE_TIDY_CACHE"),
        help="the folder of kept results (SHELFWISE_TIDY_CACHE; default the user's cache folder)",
    )
    ap.add_argument("--no-cache", action="store_true", help="run every file, keep no results")
    ap.add_argument("files", nargs="*", help="only these sources (paths from the repo root)")
    opt = ap.parse_args()
    ROOT = os.path.abspath(opt.root)
    opt.build = os.path.abspath(opt.build or os.path.join(ROOT, "build", "lint"))

    started = time.monotonic()
    by_file = load_database(opt.build)
    clang = by_file["app/main.cpp"]["arguments"][0] if "app/main.cpp" in by_file else "clang++-14"
    if not add_web_sources(by_file, opt.build, clang):
        print("tidy: em++ is missing, so the web-only sources are not linted", file=sys.stderr)
    sources = len(by_file)
    if opt.files:
        wanted = {os.path.relpath(os.path.abspath(f), ROOT) for f in opt.files}
        unknown = sorted(wanted - by_file.keys())
        if unknown:
            print("tidy: not in the lint compile database: " + " ".join(unknown), file=sys.stderr)
            return 2
        by_file = {f: e for f, e in by_file.items() if f in wanted}
    db_dir = os.path.join(opt.build, "tidy")
    write_database(by_file.values(), db_dir)
    # Kept outside the checkout, so that a fresh clone on the same machine starts warm.
    user_cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    cache_dir = opt.cache or os.path.join(user_cache, "shelfwise", "tidy-cache")
    os.makedirs(cache_dir, exist_ok=True)

    version = subprocess.run([opt.clang_tidy, "--version"], capture_output=True, text=True)
    if version.returncode != 0:
        print(f"tidy: cannot run {opt.clang_tidy}", file=sys.stderr)
        return 2
    base = [version.stdout]
    for d, dirs, names in os.walk(ROOT):
        dirs[:] = sorted(n for n in dirs if n not in ("build", "node_modules", ".git"))
        if ".clang-tidy" in names:
            with open(os.path.join(d, ".clang-tidy")) as f:
                base.append(os.path.relpath(d, ROOT) + "\0" + f.read())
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
            results[f] = (int(rc), out.replace("<root>", ROOT), "")
            os.utime(cached)
        else:
            misses.append(f)

    with concurrent.futures.ThreadPoolExecutor(opt.jobs) as pool:
        done = pool.map(lambda f: run_tidy(opt.clang_tidy, db_dir, by_file[f]["file"]), misses)
        for f, (rc, out, err) in zip(misses, done):
            results[f] = (rc, out, err)
            crashed = rc != 0 and not FINDING.search(out)
            if f in keys and not crashed:
                tmp = os.path.join(cache_dir, f"{keys[f]}.{os.getpid()}.tmp")
                with open(tmp, "w") as c:
                    c.write(f"{rc}\n{out.replace(ROOT, '<root>')}")
                os.replace(tmp, os.path.join(cache_dir, keys[f]))

    prune(cache_dir, set(keys.values()), sources)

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
