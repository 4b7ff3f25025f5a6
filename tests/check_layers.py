#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layer check: every `#include "..."` of the sources, against the layer order below.

A file may include headers of its own layer and of the layers it stands on, never of a layer
above it. A `*_p.h` header is private to its folder. An installed header includes only installed
headers (with --installed, the list the build writes), so that an installed copy compiles.

usage: check_layers.py SOURCE_DIR [--installed FILE]
       check_layers.py --self-test   (shows on a small tree that each kind of fault is found)
"""
import fnmatch
import os
import re
import sys
import tempfile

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
    ("include/KestControls/TestKit.h", "testkit"),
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
GENERATED = {"kestcontrols_export.h", "kestcontrols_testkit_export.h", "ProductInfo.h",
             "DesignerEnumerators.h"}

FOLDERS = ["foundation", "indicators", "input", "dialogs", "browse", "typelib", "include", "apps",
           "testkit", "tests", "bench", "fuzz", "examples"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    name = os.path.basename(path)
    for pattern, layer in PLACES:
        if fnmatch.fnmatch(path, pattern) or (pattern.startswith("*") and fnmatch.fnmatch(name, pattern)):
            return layer
    return None


def check(root, installed):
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
    return faults, checked


def self_test():
    tree = {
        "foundation/core/Types.h": '#include "kestcontrols_export.h"\n',
        "foundation/core/Bad.h": '#include "foundation/gdi/Gdi.h"\n',              # upwards
        "foundation/gdi/Gdi.h": '#include "foundation/core/Types.h"\n',
        "foundation/host/a/Helper_p.h": "",
        "foundation/host/a/A.cpp": '#include "foundation/host/a/Helper_p.h"\n',
        "foundation/host/b/B.cpp": '#include "foundation/host/a/Helper_p.h"\n',   # private
        "foundation/host/b/Public.h": '#include "foundation/host/b/Internal.h"\n',  # not installed
        "foundation/host/b/Internal.h": "",
        "foundation/host/b/Uses.cpp": '#include "foundation/host/b/ServiceDouble.h"\n',  # the TestKit
        "foundation/host/b/ServiceDouble.h": "",
        "input/box/Box.cpp": '#include "input/box/BoxType.cpp"\n#include "Relative.h"\n',  # 2 faults
        "input/box/BoxType.cpp": '#include "input/box/Box.h"\n',
        "input/box/Box.h": '#include "foundation/host/b/Public.h"\n',
        "tests/input/BoxTest.cpp": '#include "foundation/host/a/Helper_p.h"\n#include "Local.h"\n',
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        faults, _ = check(root, {"foundation/host/b/Public.h", "input/box/Box.h"})
    expected = ["foundation/core/Bad.h", "foundation/host/b/B.cpp", "foundation/host/b/Public.h",
                "foundation/host/b/Uses.cpp", "input/box/Box.cpp", "input/box/Box.cpp"]
    found = sorted(fault.split(":")[0] for fault in faults)
    for fault in faults:
        print(fault)
    if found != expected:
        print(f"the self-test expected faults in {expected}, found {found}")
        return 1
    print("the self-test found every planted fault")
    return 0


def main():
    if "--self-test" in sys.argv:
        return self_test()
    root = os.path.abspath(sys.argv[1])
    installed = None
    if "--installed" in sys.argv:
        with open(sys.argv[sys.argv.index("--installed") + 1], encoding="utf-8") as f:
            installed = {line.strip() for line in f if line.strip()}
    faults, checked = check(root, installed)
    for fault in faults:
        print(fault)
    print(f"{checked} includes checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
