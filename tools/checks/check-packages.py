#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tenselle and Casora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every command the project's scripts declare comes from a
Debian package that the scripts' runners install.

Each script under tools/ declares the commands it calls in one `needs` line
(tools/packages.sh), including those of the shared helpers it uses
(HELPER_COMMANDS in tools/desktops/session-lib.sh). Each declared command's package
(COMMAND_PACKAGE in tools/packages.sh) must be in the list the script's
runner installs, or be pulled in by one of its packages. Scripts that the
test suite runs (named in a CMakeLists.txt, and what they start in turn)
and tools/setup.sh are held to SETUP_PACKAGES; the others to all the lists.
Where a command is on this machine, the package dpkg says holds it must be
the table's package or one that it pulls in.

Exits 1 listing every fault. Usage: tools/checks/check-packages.py [SOURCE_DIR]
"""
import os
import re
import subprocess
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), "..", ".."))
LIBRARIES = ("packages.sh", "session-lib.sh", "fresh-root-lib.sh", "program-facts.sh", "orca-lib.sh",
             "desktop-scenario.sh")


def from_bash(script):
    return subprocess.run(
        ["bash", "-c", f'source "{root}/tools/packages.sh"; '
                       f'source "{root}/tools/desktops/session-lib.sh"; {script}'],
        check=True, capture_output=True, text=True).stdout.splitlines()


def package_lists():
    out = from_bash('echo "${SETUP_PACKAGES[*]}"; echo "${CHECK_PACKAGES[*]}"; '
                    'echo "${EXTRA_PACKAGES[*]}"; echo "${GNOME_PACKAGES[*]}"; '
                    'echo "${WINDOWS_PACKAGES[*]}"; echo "${WEB_PACKAGES[*]}"; echo "${RELEASE_PACKAGES[*]}"')
    return [line.split() for line in out]


def table(name):
    out = from_bash(f'for k in "${{!{name}[@]}}"; do echo "$k ${{{name}[$k]}}"; done')
    return {k: v.split() for k, _, v in (line.partition(" ") for line in out)}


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


def code(path):
    """The script without its comments."""
    return "".join(re.sub(r"(^|\s)#.*", r"\1", line) for line in open(path, encoding="utf-8"))


def scripts(with_libraries=False):
    """The shell scripts under tools/, but for the libraries unless asked."""
    for dirpath, dirs, files in os.walk(os.path.join(root, "tools")):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(".sh") and (with_libraries or f not in LIBRARIES):
                yield os.path.join(dirpath, f)


def by_name():
    """Every script under tools/ by its file name, which no other script shares."""
    found = {}
    for script in scripts(with_libraries=True):
        name = os.path.basename(script)
        assert name not in found, f"two scripts are named {name}: {found[name]}, {script}"
        found[name] = script
    return found


def run_by_tests():
    named = {os.path.join(root, "tools", "setup.sh")}
    path_of = by_name()
    for dirpath, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
        if "CMakeLists.txt" in files:
            text = code(os.path.join(dirpath, "CMakeLists.txt"))
            for m in re.finditer(r"tools/([\w./-]+\.sh)", text):
                named.add(os.path.join(root, "tools", m.group(1)))
    grew = True
    while grew:  # what those scripts start in turn
        grew = False
        for s in list(named):
            for m in re.finditer(r"([\w-]+\.sh)", code(s)):
                p = path_of.get(m.group(1))
                if p is not None and p not in named and m.group(1) not in LIBRARIES:
                    named.add(p)
                    grew = True
    return named


def owner(command):
    """The package dpkg says holds `command` on this machine, or None."""
    if command.startswith("py:"):
        found = subprocess.run(["/usr/bin/python3", "-c",
                                f"import {command[3:]}; print({command[3:]}.__file__)"],
                               capture_output=True, text=True)
        paths = [found.stdout.strip()] if found.returncode == 0 else []
    else:
        found = subprocess.run(["bash", "-c", f'command -v "{command}"'],
                               capture_output=True, text=True)
        path = found.stdout.strip()
        paths = [path, os.path.realpath(path)] if path.startswith("/") else []
    for p in paths:
        out = subprocess.run(["dpkg", "-S", p], capture_output=True, text=True).stdout
        if out:
            return out.split(":")[0].split(",")[0].strip()
    return None


def main():
    setup, check, extra, gnome, windows, web, release = package_lists()
    for_tests = installed_by(setup)
    for_all = installed_by(setup + check + extra + gnome + windows + web + release)
    package_of = {k: v[0] for k, v in table("COMMAND_PACKAGE").items()}
    helper_commands = table("HELPER_COMMANDS")
    tested = run_by_tests()
    faults = []
    declared_anywhere = set()
    for script in scripts():
        rel = os.path.relpath(script, root)
        text = code(script)
        lines = re.findall(r"^\s*needs((?: +\S+)*)\s*$", text, re.M)
        if len(lines) != 1:
            faults.append(f"{rel}: {len(lines)} needs lines, not one")
            continue
        declared = set(lines[0].split())
        declared_anywhere |= declared
        for helper, commands in helper_commands.items():
            if re.search(rf"(?<![\w-]){re.escape(helper)}(?![\w-])", text):
                for c in commands:
                    if c not in declared:
                        faults.append(f"{rel}: uses {helper}, which calls {c}, undeclared")
        allowed = for_tests if script in tested else for_all
        for command in sorted(declared):
            package = package_of.get(command)
            if package is None:
                faults.append(f"{rel}: {command} has no package in COMMAND_PACKAGE")
            elif package not in allowed:
                faults.append(f"{rel}: {command} ({package}) is in no list its runner installs")
    for command in sorted(declared_anywhere & package_of.keys()):
        actual = owner(command)
        if actual not in (None, package_of[command]) and \
                actual not in installed_by([package_of[command]]):
            faults.append(f"COMMAND_PACKAGE: {command} comes from {actual}, "
                          f"not {package_of[command]}")
    if faults:
        print("Faults in the scripts' declared commands:")
        print("\n".join("  " + f for f in faults))
        sys.exit(1)
    print(f"ok: {len(declared_anywhere)} commands declared by {len(list(scripts()))} scripts, "
          "all from listed packages")


main()
