#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes docs/controls.md: every control of the type library (as `kestform typelib` prints it)
with a picture of its gallery states (rendered by `kestform render`) and its members.

    make_controls_page.py KESTFORM GALLERY DOCS_DIR [--check]

With --check it writes nothing into DOCS_DIR: it fails when the page there is not the one it
would write, or a picture the page shows is missing.
"""
import filecmp
import json
import os
import re
import subprocess
import sys
import tempfile

MEMBER = re.compile(r"^    (property|method|event) (.*?)(?:  \((.*)\))?$")
MARGIN = 120  # twips around a control's states in its picture


def read_typelib(kestform):
    text = subprocess.run([kestform, "typelib"], check=True, capture_output=True, text=True).stdout
    controls, current, last = {}, None, None
    for line in text.splitlines():
        if line.startswith("control "):
            current = {"name": line.split()[1], "help": "", "members": []}
            controls[current["name"]] = current
            last = None
        elif not line.startswith(" "):
            current = None
        elif current is not None:
            match = MEMBER.match(line)
            if match:
                last = {"kind": match[1], "signature": match[2], "access": match[3] or "", "help": ""}
                current["members"].append(last)
            elif line.strip().startswith('"'):
                help_text = line.strip().strip('"')
                if last is None:
                    current["help"] = help_text
                else:
                    last["help"] = help_text
    return controls


def states_of(gallery, type_name):
    return [c for c in gallery["controls"] if c.get("type") == type_name]


def picture_form(gallery, states):
    left = min(c["left"] for c in states)
    top = min(c["top"] for c in states)
    right = max(c["left"] + c["width"] for c in states)
    bottom = max(c["top"] + c["height"] for c in states)
    controls = [dict(c, left=c["left"] - left + MARGIN, top=c["top"] - top + MARGIN) for c in states]
    form = dict(gallery["form"], width=right - left + 2 * MARGIN, height=bottom - top + 2 * MARGIN)
    return dict(gallery, form=form, controls=controls)


def cell(text):
    return text.replace("|", "\\|")


def write_page(kestform, gallery_path, docs):
    with open(gallery_path, encoding="utf-8") as f:
        gallery = json.load(f)
    controls = read_typelib(kestform)
    pics = os.path.join(docs, "pics")
    os.makedirs(pics, exist_ok=True)
    out = ["# The controls", "",
           "Written by `./kest docs` from the type library and the gallery (`forms/gallery.kfm`); "
           "do not edit by hand.", ""]
    out += [f"- [{name}](#{name.lower()})" for name in sorted(controls)] + [""]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as work:
        for name in sorted(controls):
            control = controls[name]
            out += [f"## {name}", "", control["help"], ""]
            states = states_of(gallery, name)
            if states:
                form_path = os.path.join(work, name + ".kfm")
                with open(form_path, "w", encoding="utf-8") as f:
                    json.dump(picture_form(gallery, states), f)
                png = f"{name.lower()}.png"
                subprocess.run([kestform, "render", form_path, "-o", os.path.join(pics, png)],
                               check=True, env=env)
                out += [f"![{name}](pics/{png})", ""]
                example = {k: v for k, v in states[0].items() if k != "controls"}
                out += ["In a form file:", "", "```json", json.dumps(example), "```", ""]
            if control["members"]:
                out += ["| member | kind | access | what it does |", "|---|---|---|---|"]
                for member in control["members"]:
                    out.append(f"| `{cell(member['signature'])}` | {member['kind']} | "
                               f"{cell(member['access'])} | {cell(member['help'])} |")
                out.append("")
    with open(os.path.join(docs, "controls.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    return out


def main():
    kestform, gallery_path, docs = sys.argv[1:4]
    if sys.argv[4:] != ["--check"]:
        write_page(kestform, gallery_path, docs)
        return 0
    with tempfile.TemporaryDirectory() as fresh:
        out = write_page(kestform, gallery_path, fresh)
        stale = not filecmp.cmp(os.path.join(fresh, "controls.md"), os.path.join(docs, "controls.md"),
                                shallow=False)
        pictures = [line[line.index("(pics/") + 1:-1] for line in out if line.startswith("![")]
        missing = [p for p in pictures if not os.path.isfile(os.path.join(docs, p))]
    if stale or missing:
        print(f"{docs}/controls.md is not what the type library and the gallery give now"
              + (f" (missing: {', '.join(missing)})" if missing else "") + ": run ./kest docs")
        return 1
    print(f"{docs}/controls.md and its {len(pictures)} pictures are current")
    return 0


if __name__ == "__main__":
    sys.exit(main())
