#!/usr/bin/env python3
"""The layer check: every `#include "..."` of the sources, against the layer order below.

A file may include headers of its own layer and of the layers it stands on, never of a layer
above it. A `*_p.h` header is private to its folder. An installed header includes only installed
headers (with --installed, the list the build writes), so that an installed copy compiles.

usage: check_layers.py SOURCE_DIR [--installed FILE]
"""
import fnmatch
import os
import re
import sys

# The layers, bottom up: each may include itself and the layers it names. Written here once.
LAYERS = {
    "core": set(),                     # basic types, public enumerations, KestError; Qt only
    "gdi": {"core"},                   # the drawing layer
    "host": {"core", "gdi"},           # the host and the other foundation folders
    "controls": {"core", "gdi", "host"},
    "registrations": {"core", "gdi", "host", "controls"},  # type descriptions, registrations
    "apps": {"core", "gdi", "host", "controls", "registrations"},  # kestform
    # The TestKit (doubles, virtual time, the pinned world) stands on the library; nothing of the
    # library or of kestform includes it.
    "testkit": {"core", "gdi", "host", "controls", "registrations"},
    # Tests, benchmarks, fuzz targets and examples may include anything.
    "tests": {"core", "gdi", "host", "controls", "registrations", "apps", "testkit"},
}

# Which layer a file belongs to: the first pattern that matches its path from the source root.
PLACES = [
    ("*Double.h", "testkit"), ("*Double.cpp", "testkit"),
    ("*Type.cpp", "registrations"), ("*Types.cpp", "registrations"),
    ("foundation/core/*", "core"),
    ("foundation/gdi/*", "gdi"),
    ("foundation/*", "host"),
    ("indicators/*", "controls"), ("input/*", "controls"), ("dialogs/*", "controls"),
    ("browse/*", "controls"),
    ("typelib/*", "registrations"), ("include/KestControls/*", "registrations"),
    ("apps/*", "apps"),
    ("testkit/*", "testkit"),
    ("tests/*", "tests"), ("bench/*", "tests"), ("fuzz/*", "tests"), ("examples/*", "tests"),
]

# Headers the build generates: part of the core.
GENERATED = {"kestcontrols_export.h", "ProductInfo.h"}

FOLDERS = ["foundation", "indicators", "input", "dialogs", "browse", "typelib", "include", "apps",
           "testkit", "tests", "bench", "fuzz", "examples"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    name = os.path.basename(path)
    for pattern, layer in PLACES:
        if fnmatch.fnmatch(path, pattern) or (pattern.startswith("*") and fnmatch.fnmatch(name, pattern)):
            return layer
    return None


def main():
    root = os.path.abspath(sys.argv[1])
    installed = None
    if "--installed" in sys.argv:
        with open(sys.argv[sys.argv.index("--installed") + 1], encoding="utf-8") as f:
            installed = {line.strip() for line in f if line.strip()}
    faults = []
    checked = 0
    for top in FOLDERS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                layer = layer_of(path)
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    lines = f.readlines()
                for number, line in enumerate(lines, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    checked += 1
                    target = match.group(1)
                    where = f"{path}:{number}: "
                    if target in GENERATED or target.endswith(".moc"):
                        continue
                    if not os.path.isfile(os.path.join(root, target)):
                        # Tests may include their own helpers by a relative path.
                        if layer != "tests":
                            faults.append(where + f'"{target}" is not a path from the source root')
                        continue
                    target_layer = layer_of(target)
                    if target_layer != layer and target_layer not in LAYERS[layer]:
                        faults.append(where + f'the {layer} layer includes "{target}" of the {target_layer} layer')
                    if target.endswith("_p.h") and layer != "tests" \
                            and os.path.dirname(target) != os.path.dirname(path):
                        faults.append(where + f'"{target}" is private to {os.path.dirname(target)}/')
                    if installed is not None and path in installed and target not in installed:
                        faults.append(where + f'the installed header includes "{target}", which is not installed')
    for fault in faults:
        print(fault)
    print(f"{checked} includes checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
