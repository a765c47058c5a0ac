"""The tree's components as their oc_add_component() calls name them, for the
layout checks (check-readme-dependencies.py, check-public-headers.py)."""
import os
import re

SKIP = {'.git', 'node_modules'}
CALL_RE = re.compile(r'^\s*oc_add_component\(([^)]*)\)', re.S | re.M)
KEYWORDS = {'QT', 'PUBLIC_DEPS', 'DEPS', 'SOURCES', 'TEST_LIBS'}


def walk(root):
    """os.walk over root with the build folders, .git and node_modules left out."""
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = [d for d in dirnames if d not in SKIP and not d.startswith('build')]
        yield dirpath, filenames


def components(root):
    """name -> (folder relative to root, set of the dependencies the call lists)"""
    found = {}
    for dirpath, filenames in walk(root):
        if 'CMakeLists.txt' not in filenames:
            continue
        text = open(os.path.join(dirpath, 'CMakeLists.txt'), encoding='utf-8').read()
        text = re.sub(r'#[^\n]*', '', text)
        for match in CALL_RE.finditer(text):
            words = match.group(1).split()
            deps, key = set(), None
            for word in words[1:]:
                if word in KEYWORDS:
                    key = word
                elif key in ('PUBLIC_DEPS', 'DEPS'):
                    deps.add(word)
            found[words[0]] = (os.path.relpath(dirpath, root), deps)
    return found
