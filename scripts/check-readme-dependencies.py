#!/usr/bin/env python3
"""Checks the component table of docs/architecture.md against the CMake lists.

usage: check-readme-dependencies.py [SOURCE_DIR]

Every oc_add_component() call has a row in the table with its folder, and
the row's "Depends on" column names exactly the components the call lists
(PUBLIC_DEPS and DEPS): its direct dependencies. In the column,
what follows a ";" and what stands in parentheses are remarks, and names
that are no component (Qt modules, system libraries) are not compared.
Exit code 1 with one line per difference; the test suite runs it.
"""
import os
import re
import sys

import oc_components

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
TABLE_FILE = os.path.join('docs', 'architecture.md')


def table_rows():
    """target -> (folder, the "Depends on" text) of the component table."""
    rows = {}
    in_table = False
    for line in open(os.path.join(ROOT, TABLE_FILE), encoding='utf-8'):
        if line.startswith('| Folder | Component (target) | Depends on |'):
            in_table = True
            continue
        if in_table and not line.startswith('|'):
            break
        if not in_table or line.startswith('|---'):
            continue
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) != 3:
            continue
        folder = cells[0].strip('`')
        target = re.match(r'`([^`]+)`', cells[1])
        if target:
            rows[target.group(1)] = (folder, cells[2])
    return rows


def named_components(text, known):
    text = text.split(';')[0]
    text = re.sub(r'\([^)]*\)', '', text)
    return {name for name in re.findall(r'`([^`]+)`', text) if name in known}


def main():
    comps = oc_components.components(ROOT)
    rows = table_rows()
    problems = []
    for name, (folder, deps) in sorted(comps.items()):
        if name not in rows:
            problems.append(f'{name}: no row in the table of {TABLE_FILE}')
            continue
        row_folder, text = rows[name]
        if row_folder != folder:
            problems.append(f'{name}: the table says folder {row_folder}, CMake has {folder}')
        said = named_components(text, comps)
        for missing in sorted(deps - said):
            problems.append(f'{name}: depends on {missing}, which the table does not say')
        for extra in sorted(said - deps):
            problems.append(f'{name}: the table says it depends on {extra}, which its CMake list does not name')
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} differences between {TABLE_FILE} and the CMake lists')
        return 1
    print(f'The table of {TABLE_FILE} agrees with the CMake lists of {len(comps)} components')
    return 0


sys.exit(main())
