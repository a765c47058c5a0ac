#!/usr/bin/env python3
"""Checks that a component's public headers are what other components use.

usage: check-public-headers.py [SOURCE_DIR] [--list]

A component's headers outside impl/ folders (and folders whose name ends in
_impl), but for those named *_p.h, are its public interface (docs/architecture.md, "Component
boundaries"). A public header is needed when
  - another component includes it: its sources, its tests or its headers, and
    the test kit (testkit/) as a component of its own; a component's own
    sources and tests see its private headers and do not count, nor do the
    benchmarks, the fuzz harnesses and the end-to-end driver (benchmarks/,
    fuzz/, tests_e2e/), which may see private headers;
  - or it is listed in scripts/public-headers-kept.txt, one header a line
    with the reason it stays public;
  - or a needed public header of the same component includes it.
Every other public header belongs in its component's impl/ folder. Also
reported: a line of the list without a reason, a listed header that is
missing, private, or included by another component (then it needs no line),
and a file of a component (its sources, tests or headers) that includes
another component's private header: the build hides those from the
component's library, and its tests must not reach past it either. The test
kit, which stands in for what several components' tests share, may.

Exit code 1 with one line per problem; the test suite runs it. With --list,
prints the public headers that no other component includes, needed or not.
"""
import os
import re
import sys

import oc_components

args = [a for a in sys.argv[1:] if not a.startswith('--')]
ROOT = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), '..'))
KEPT_FILE = os.path.join('scripts', 'public-headers-kept.txt')
NOT_USERS = ('benchmarks/', 'fuzz/', 'tests_e2e/')
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]', re.M)
# The private folders and the private headers beside public ones, as
# oc_make_public_include_dir in cmake/OcComponent.cmake has them.
PRIVATE_RE = re.compile(r'(^|/)(impl|[^/]*_impl)/|_p\.h$')


def tree_files():
    """The paths (relative to ROOT) of the tree's files, build folders left out."""
    files = []
    for dirpath, filenames in oc_components.walk(ROOT):
        rel_dir = os.path.relpath(dirpath, ROOT)
        prefix = '' if rel_dir == '.' else rel_dir + '/'
        files += [prefix + name for name in filenames]
    return files


def components():
    """folder relative to ROOT -> component name, for each component with a src/ folder."""
    return {folder: name for name, (folder, _) in oc_components.components(ROOT).items()
            if os.path.isdir(os.path.join(ROOT, folder, 'src'))}


def owner(path, folders):
    """The component whose folder holds path (the innermost one), 'testkit', or path itself."""
    best = None
    for folder in folders:
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best)):
            best = folder
    if best is not None:
        return folders[best]
    return 'testkit' if path.startswith('testkit/') else path


def read_kept():
    """header path -> (line number, reason) of the list of headers kept public."""
    kept, problems = {}, []
    path = os.path.join(ROOT, KEPT_FILE)
    if not os.path.exists(path):
        return kept, problems
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        header, _, reason = line.replace('\t', ' ').partition(' ')
        if not reason.strip():
            problems.append(f'{KEPT_FILE}:{number}: {header}: no reason given')
        kept[header] = (number, reason.strip())
    return kept, problems


def main():
    files = tree_files()
    folders = components()
    # include path (relative to src/) -> (component, path relative to ROOT)
    headers = {}
    for folder, name in folders.items():
        src = folder + '/src/'
        for rel in files:
            if rel.startswith(src) and rel.endswith('.h'):
                headers[rel[len(src):]] = (name, rel)
    public = {inc for inc in headers if not PRIVATE_RE.search(inc)}

    problems = []
    users = {inc: set() for inc in headers}  # other components that include it
    included_by = {inc: set() for inc in headers}  # headers of its own component that include it
    for rel in files:
        if not rel.endswith(('.h', '.cpp')) or rel.startswith(NOT_USERS):
            continue
        who = owner(rel, folders)
        text = open(os.path.join(ROOT, rel), encoding='utf-8', errors='replace').read()
        for inc in INCLUDE_RE.findall(text):
            if inc not in headers:
                continue
            if who != headers[inc][0]:
                users[inc].add(who)
                if who != 'testkit' and PRIVATE_RE.search(inc):
                    problems.append(f'{rel}: includes {inc}, a private header of {headers[inc][0]}: '
                                    f'reach it through its public headers or the test kit')
            elif rel.endswith('.h') and '/src/' in rel:
                included_by[inc].add(rel.split('/src/', 1)[1])

    kept, kept_problems = read_kept()
    problems += kept_problems
    by_path = {path: inc for inc, (_, path) in headers.items()}
    for path, (number, _) in sorted(kept.items()):
        inc = by_path.get(path)
        if inc is None:
            problems.append(f'{KEPT_FILE}:{number}: {path}: no such header of a component')
        elif inc not in public:
            problems.append(f'{KEPT_FILE}:{number}: {path}: a private header; drop the line')
        elif users[inc]:
            problems.append(f'{KEPT_FILE}:{number}: {path}: included by {min(users[inc])}; drop the line')

    unused = {inc for inc in public if not users[inc]}
    if '--list' in sys.argv:
        for inc in sorted(unused, key=lambda inc: headers[inc][1]):
            print(headers[inc][1])
        return 0

    needed = {inc for inc in public if users[inc] or headers[inc][1] in kept}
    changed = True
    while changed:
        changed = False
        for inc in public - needed:
            if included_by[inc] & needed:
                needed.add(inc)
                changed = True
    for inc in sorted(public - needed, key=lambda inc: headers[inc][1]):
        problems.append(f'{headers[inc][1]}: public, but no other component includes it: '
                        f'move it into impl/, or list it in {KEPT_FILE} with the reason it stays')

    for problem in problems:
        print(problem)
    if problems:
        count = f'{len(problems)} problem' + ('s' if len(problems) > 1 else '')
        print(f'{count} with the public headers of {len(folders)} components')
        return 1
    listed = {by_path[path] for path in kept if path in by_path}
    print(f'{len(public)} public headers of {len(folders)} components: {len(public) - len(unused)} included by '
          f'other components; of the other {len(unused)}, {len(unused & listed)} listed in {KEPT_FILE} and '
          f'{len(unused - listed)} included by public headers that stay')
    return 0


sys.exit(main())
