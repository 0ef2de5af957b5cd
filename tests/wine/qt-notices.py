#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the notices of the third-party code in a qtbase source tree, for the parts a Windows build of Core, Gui,
Widgets, the windows platform, the Vista style and the JPEG plugin takes in: each component's name, where Qt uses
it, its licence, its copyright and its licence text, from the qt_attribution.json files Qt keeps beside the code.

    qt-notices.py QTBASE_SOURCE OUTPUT
"""
import json
import pathlib
import sys

# What the build leaves out: modules and plugins it does not build, and other platforms' code.
LEFT_OUT = ("src/network", "src/sql", "src/xml", "src/dbus", "src/opengl", "src/openglwidgets", "src/printsupport",
            "src/concurrent", "src/testlib", "src/android", "src/gui/opengl", "src/gui/vulkan", "src/plugins/sqldrivers",
            "src/3rdparty/android", "src/3rdparty/wasm", "src/3rdparty/wintab", "src/3rdparty/xcb",
            "src/3rdparty/libpsl", "src/3rdparty/vulkan", "src/3rdparty/VulkanMemoryAllocator", "src/3rdparty/forkfd",
            "src/3rdparty/gradle", "src/3rdparty/iaccessible2", "src/3rdparty/sqlite", "src/3rdparty/pixman")
PLUGINS_BUILT = ("src/plugins/platforms/windows", "src/plugins/styles/modernwindows", "src/plugins/imageformats/jpeg")
# Code of other platforms in folders the build takes.
IDS_LEFT_OUT = ("qeventdispatcher_cf",)


def within(folder, folders):
    return any(folder == f or folder.startswith(f + "/") for f in folders)


def wanted(folder, entry):
    if entry.get("Id") in IDS_LEFT_OUT:
        return False
    if within(folder, ("src/plugins",)):
        return within(folder, PLUGINS_BUILT)
    return within(folder, ("src",)) and not within(folder, LEFT_OUT)


def read(path):
    return path.read_text(encoding="utf-8", errors="replace").strip()


def main(source, output):
    source = pathlib.Path(source)
    sections = []
    for path in sorted(source.glob("src/**/qt_attribution.json")):
        folder = path.parent.relative_to(source).as_posix()
        # Qt's files hold line breaks inside strings, which strict JSON forbids.
        entries = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            if not wanted(folder, entry):
                continue
            # A file or several, in either of the two fields Qt uses for them.
            files = str(entry.get("LicenseFile", "")).split() + list(entry.get("LicenseFiles", []))
            texts = [read(path.parent / name) for name in files]
            copyright_text = entry.get("Copyright", "").strip()
            if entry.get("CopyrightFile"):
                copyright_text = read(path.parent / entry["CopyrightFile"])
            lines = [entry["Name"] + (" " + entry["Version"] if entry.get("Version") else ""),
                     "Used: " + " ".join(entry.get("QtUsage", "").split()),
                     "Licence: " + entry.get("License", "") + " (" + entry.get("LicenseId", "") + ")",
                     copyright_text]
            sections.append("\n".join(lines + texts))
    pathlib.Path(output).write_text("\n\n" + ("-" * 78 + "\n").join(s + "\n" for s in sections), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
