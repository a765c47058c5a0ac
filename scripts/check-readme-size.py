#!/usr/bin/env python3
"""Checks that the README stays a front page: short enough to read in a few
minutes, with no paragraph too long to take in. The details belong in docs/.

usage: check-readme-size.py [SOURCE_DIR]

Exit code 1 with one line per problem; the test suite runs it.
"""
import os
import sys

MAX_LINES = 150
MAX_LINE_CHARS = 600

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))


def main():
    with open(os.path.join(ROOT, 'README.md'), encoding='utf-8') as f:
        lines = f.read().splitlines()
    problems = []
    if len(lines) > MAX_LINES:
        problems.append(f'README.md has {len(lines)} lines, more than {MAX_LINES}: move details into docs/')
    for number, line in enumerate(lines, 1):
        if len(line) > MAX_LINE_CHARS:
            problems.append(f'README.md:{number}: {len(line)} characters, more than {MAX_LINE_CHARS}')
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f'README.md: {len(lines)} lines, the longest {max(map(len, lines), default=0)} characters')
    return 0


sys.exit(main())
