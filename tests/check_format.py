#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Fails when a C++ source of the project is not formatted as .clang-format says, naming each
# file and the command that formats it.
import os
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
clang_format = sys.argv[1] if len(sys.argv) > 1 else 'clang-format'
skipped = {'.git'}
files = []
for folder, subfolders, names in os.walk(root):
    subfolders[:] = sorted(d for d in subfolders if d not in skipped and not d.startswith('build'))
    files += [os.path.join(folder, n) for n in sorted(names) if n.endswith(('.h', '.cpp'))]
unformatted = []
for start in range(0, len(files), 100):
    batch = files[start:start + 100]
    run = subprocess.run([clang_format, '--dry-run', '--Werror', '--style=file'] + batch,
                         capture_output=True, text=True)
    if run.returncode != 0:
        for line in run.stderr.splitlines():
            if ': error:' in line:
                name = os.path.relpath(line.split(':', 1)[0], root)
                if name not in unformatted:
                    unformatted.append(name)
        if not unformatted:
            sys.exit('clang-format failed: ' + run.stderr.strip())
for name in unformatted:
    print('not formatted: %s (clang-format -i %s)' % (name, name))
print('%d files checked, %d not formatted' % (len(files), len(unformatted)))
sys.exit(1 if unformatted else 0)
