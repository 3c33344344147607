#!/usr/bin/env python3
"""Checks that every program the project's scripts call comes from a Debian
package that the scripts install.

Each word of a script outside its comments that names a program on this
machine's PATH is traced to the Debian package holding it (dpkg -S). That
package must be one that every minimal Debian root already has (Essential or
Priority: required), or be in the list the script's runner installs, or be
pulled in by one of its packages. Scripts that the test suite runs (named in
a CMakeLists.txt) and tools/setup.sh itself are held to SETUP_PACKAGES; the
others to all the lists of tools/packages.sh.

Exits 1 listing every program whose package is not installed by its list.
Usage: tools/check-packages.py [SOURCE_DIR]
"""
import os
import re
import shutil
import subprocess
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), ".."))


def package_lists():
    script = f'source "{root}/tools/packages.sh"; ' \
             'echo "${SETUP_PACKAGES[*]}"; echo "${CHECK_PACKAGES[*]}"; echo "${EXTRA_PACKAGES[*]}"'
    out = subprocess.run(["bash", "-c", script], check=True, capture_output=True,
                         text=True).stdout.splitlines()
    return [line.split() for line in out]


def installed_by(packages):
    """The packages and everything they depend on, recursively."""
    out = subprocess.run(
        ["apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests",
         "--no-conflicts", "--no-breaks", "--no-replaces", "--no-enhances"] + packages,
        check=True, capture_output=True, text=True).stdout
    found = set(packages)
    for line in out.splitlines():
        m = re.match(r"\s*(?:\|?(?:Pre)?Depends: )?<?([a-z0-9][a-z0-9+.-]*)(?::[a-z0-9]+)?>?$",
                     line)
        if m:
            found.add(m.group(1))
    return found


def in_every_root(package):
    out = subprocess.run(["dpkg-query", "-W", "-f=${Essential} ${Priority}", package],
                         capture_output=True, text=True).stdout.split()
    return bool(out) and (out[0] == "yes" or out[-1] == "required")


# Words that name a program on PATH but are not calls of it in that script,
# each with its reason.
NOT_CALLS = {
    ("tools/atspi-test.sh", "import"): "Python's import, in python3 -c",
    ("tools/orca-test.sh", "import"): "Python's import, in python3 -c",
    ("tools/startup-bench.sh", "import"): "Python's import, in embedded Python",
    ("tools/startup-bench.sh", "time"): "Python's time module, in embedded Python",
}


# Programs that a called program runs in turn, which a script's text cannot
# show: CPack's .deb generator with shlibdeps.
ALSO_CALLS = {"cpack": ["file", "dpkg-shlibdeps", "objdump"]}


def owners(paths):
    """The package holding each path (or the file it links to), where dpkg knows."""
    candidates = {p: [p, os.path.realpath(p)] for p in paths}
    flat = sorted({c for cs in candidates.values() for c in cs})
    out = subprocess.run(["dpkg", "-S"] + flat, capture_output=True, text=True).stdout
    by_path = {}
    for line in out.splitlines():
        package, _, path = line.partition(": ")
        by_path[path.strip()] = package.split(",")[0].split(":")[0].strip()
    return {p: next((by_path[c] for c in cs if c in by_path), None)
            for p, cs in candidates.items()}


def scripts():
    """The scripts under tools/, but for the lists and this check."""
    tools = os.path.join(root, "tools")
    for dirpath, _, files in os.walk(tools):
        for f in sorted(files):
            if f.endswith((".sh", ".py")) and f not in ("packages.sh", "check-packages.py"):
                yield os.path.join(dirpath, f)


def run_by_tests():
    named = {os.path.join(root, "tools", "setup.sh")}
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
        if "CMakeLists.txt" in files:
            text = code(os.path.join(dirpath, "CMakeLists.txt"))
            for m in re.finditer(r"tools/([\w./-]+\.(?:sh|py))", text):
                named.add(os.path.join(root, "tools", m.group(1)))
    # What those scripts start or source in turn.
    grew = True
    while grew:
        grew = False
        for s in list(named):
            if not os.path.exists(s) or s.endswith("/check-packages.py"):
                continue
            for m in re.finditer(r"([\w-]+\.(?:sh|py))", code(s)):
                for d in ("tools", "tools/atspi"):
                    p = os.path.join(root, d, m.group(1))
                    if os.path.exists(p) and p not in named:
                        named.add(p)
                        grew = True
    return named


def code(path):
    """The script without its comments."""
    return "".join(re.sub(r"(^|\s)#.*", r"\1", line) for line in open(path, encoding="utf-8"))


def programs(path):
    text = code(path)
    if path.endswith(".py"):
        # Python starts programs by name in a string of their own.
        words = set(re.findall(r"[\"']([A-Za-z][\w.+-]*)[\"']", text))
    else:
        words = set(re.findall(r"(?<![\w$/.-])([A-Za-z][\w.+-]*)", text))
    rel = os.path.relpath(path, root)
    words = {w for w in words if (rel, w) not in NOT_CALLS}
    words |= {also for w in words for also in ALSO_CALLS.get(w, [])}
    found = {}
    for w in words:
        p = shutil.which(w)
        if p and p.startswith(("/usr/bin/", "/usr/sbin/", "/bin/", "/sbin/")):
            found[w] = p
    return found


def main():
    setup, check, extra = package_lists()
    for_tests = installed_by(setup)
    for_all = installed_by(setup + check + extra)
    tested = run_by_tests()
    missing = []
    seen = 0
    calls = {s: programs(s) for s in scripts()}
    package_of = owners({p for found in calls.values() for p in found.values()})
    for script, found in calls.items():
        allowed = for_tests if script in tested else for_all
        for word, path in sorted(found.items()):
            package = package_of[path]
            if package is None or in_every_root(package):
                continue
            seen += 1
            if package not in allowed:
                missing.append(f"{os.path.relpath(script, root)}: {word} ({package})")
    if missing:
        print("Programs the scripts call whose package no list installs:")
        print("\n".join("  " + m for m in missing))
        sys.exit(1)
    print(f"ok: {seen} calls of programs outside the minimal root, all from listed packages")


main()
