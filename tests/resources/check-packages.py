#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the package lists of tavrino.sh's commands against what the Debian package and the tests need.

The list of `run` holds what the package recommends and each package its Depends lets stand for the fonts. What
the list of `test` installs on a fresh root (with what those packages depend on, and Debian's required ones)
holds the package of every program that the tests' scripts, and the scripts they source, start and of every
file below /usr or /etc that they name, as far as it is installed here.
    check-packages.py LIB_PACKAGES_SH CPACK_CONFIG FOLDER...
"""
import os
import re
import shlex
import shutil
import subprocess
import sys

packages_sh, cpack_config, *folders = sys.argv[1:]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, file=sys.stderr)


def package_list(name):
    script = f'. "$1"; printf "%s\\n" "${{{name}[@]}}"'
    return subprocess.run(["bash", "-c", script, "bash", packages_sh], check=True, capture_output=True,
                          text=True).stdout.split()


def field_packages(field):
    """The package names of a CPack Debian field, without their versions."""
    match = re.search(rf'^set\({field} "(.*)"\)$', open(cpack_config, encoding="utf-8").read(), re.M)
    return [re.sub(r"\(.*\)", "", name).strip() for name in re.split(r"[,|]", match.group(1))] if match else []


run_packages, test_packages = package_list("run_packages"), package_list("test_packages")
recommends = field_packages("CPACK_DEBIAN_PACKAGE_RECOMMENDS")
if not recommends:
    fail(f"no Recommends in {cpack_config}")
for package in recommends + field_packages("CPACK_DEBIAN_PACKAGE_DEPENDS"):
    if package not in run_packages:
        fail(f"run's list lacks {package}, which the .deb names")

depends = subprocess.run(["apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests", "--no-conflicts",
                          "--no-breaks", "--no-replaces", "--no-enhances", *test_packages],
                         check=True, capture_output=True, text=True).stdout
installs = {line for line in depends.splitlines() if line and not line.startswith((" ", "<"))}
always = subprocess.run(["dpkg-query", "-W", "-f", "${Package} ${Priority} ${Essential}\\n"], check=True,
                        capture_output=True, text=True).stdout
installs |= {line.split()[0] for line in always.splitlines() if line.split()[1:2] == ["required"] or line.endswith(" yes")}
installs = {name.split(":")[0] for name in installs}

# The words that start a command in a shell script: the first of each command, after assignments and the
# programs that run another (exec, env, timeout ...), and every absolute path.
WRAPPERS = {"exec", "env", "timeout", "setsid", "setarch", "command", "nice", "sudo", "!", "then", "do", "else",
            "if", "while", "until", "time"}
COMMAND_START = re.compile(r"(?:^|[;&|(`]|\$\(|\bthen\b|\bdo\b|\belse\b)\s*")


def started_programs(line):
    for piece in COMMAND_START.split(line):
        try:
            words = shlex.split(piece, posix=True)
        except ValueError:
            words = piece.split()
        for word in words:
            if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*=.*", word) or word in WRAPPERS or word.startswith("-") or \
                    re.fullmatch(r"[0-9.]+|x86_64", word):
                continue
            yield word
            break


names = set()
for folder, _, files in (walked for top in folders for walked in os.walk(top)):
    for file in files:
        path = os.path.join(folder, file)
        if not file.endswith((".sh", ".py", ".cmake")) and file != "CMakeLists.txt":
            continue
        for line in open(path, encoding="utf-8", errors="replace"):
            code = re.sub(r"(^|\s)#.*", "", line)
            names.update(re.findall(r"/(?:usr|etc)/[A-Za-z0-9._+/-]*[A-Za-z0-9_+]", code))
            if file.endswith(".sh"):
                names.update(started_programs(code))
            elif file.endswith(".py"):
                # Python starts programs by lists of strings: the first of each.
                names.update(re.findall(r'run\(\[\s*"([^"]+)"', code))
            else:
                names.update(re.findall(r"\bCOMMAND\s+([A-Za-z][A-Za-z0-9._+-]*)", code))

paths = set()
for name in names:
    if name.startswith("/"):
        if os.path.exists(name):
            paths.add(name)
    elif "/" not in name and "$" not in name and (found := shutil.which(name)):
        paths.add(found)

# With /usr merged, dpkg knows some programs by their old place, /bin/sh for /usr/bin/sh; asked at once, as each
# question reads dpkg's whole list of files.
candidates = {candidate: path for path in paths
              for candidate in (path, path.removeprefix("/usr"), os.path.realpath(path))}
answer = subprocess.run(["dpkg-query", "-S", *candidates], capture_output=True, text=True).stdout
owners = {}
for line in answer.splitlines():
    packages, _, candidate = line.rpartition(": ")
    if candidate in candidates:
        owners.setdefault(candidates[candidate], set()).update(
            package.strip().split(":")[0] for package in packages.split(","))
checked = len(owners)
for path, packages in sorted(owners.items()):
    if not packages & installs:
        fail(f"the tests use {path}, of {' or '.join(sorted(packages))}, which tavrino.sh's lists do not install")
if checked == 0:
    fail(f"no program or file of a package found in {' '.join(folders)}")
if not failures:
    print(f"packages ok: the {checked} programs and files of packages that the tests use come with the lists")
sys.exit(1 if failures else 0)
