#!/usr/bin/env python3
"""Checks the file-local rule of docs/build.md in every tracked .cpp file.

A unity batch compiles several .cpp files as one translation unit, so a file's
own helpers must not leak into the files after it. Reported:
  - an anonymous namespace (its names clash with a later file's);
  - `using namespace <file>_cpp;` or `using namespace tst_...;` at namespace
    scope (it stays in force for the later files of the batch);
  - a `static` declaration at global scope, except the functions that call
    Q_INIT_RESOURCE (the macro needs global scope).

    scripts/check-file-local.py [ROOT]     exit 1 and a list when a file breaks it
"""
import os
import re
import subprocess
import sys

OWN_HELPERS = re.compile(r"^(\w+_cpp|tst_\w+)$")
RAW_STRING = re.compile(r'(?:u8|[uUL])?R"([^(\s]*)\(')
TOKEN = re.compile(r"[A-Za-z_]\w*|::|\d[\w.']*|.")


def tokens(text):
    """Yields (token, line) with comments, strings, characters and preprocessor lines left out."""
    i, line, n = 0, 1, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            at_line_start = True
            i += 1
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if at_line_start and c == "#":
            # A directive runs to the end of the line, continued by backslashes.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        raw = RAW_STRING.match(text, i) if c in "uULR" else None
        if raw:
            close = ")" + raw.group(1) + '"'
            end = text.find(close, raw.end())
            end = n if end < 0 else end + len(close)
            line += text.count("\n", i, end)
            yield ('""', line)
            i = end
            continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            yield ('""' if c == '"' else "''", line)
            i = j + 1
            continue
        word = TOKEN.match(text, i)
        yield (word.group(0), line)
        i = word.end()


def problems(path, text):
    found = []
    scopes = []  # "ns" for namespaces and linkage blocks, "other" for the rest
    statement = []  # tokens since the last ; { or }
    pending_static = None  # line of a global-scope `static` waiting for its body
    static_depth = 0
    body_has_init = False
    for tok, line in tokens(text):
        at_namespace_scope = all(kind == "ns" for kind in scopes)
        if pending_static is not None and len(scopes) > static_depth and tok == "Q_INIT_RESOURCE":
            body_has_init = True
        if tok == "{":
            words = [t for t in statement if t not in ("inline",)]
            if words and words[0] == "namespace":
                scopes.append("ns")
                if len(words) == 1:
                    found.append((line, "anonymous namespace"))
            elif words[:2] == ["extern", '""']:
                scopes.append("ns")
            else:
                scopes.append("other")
            statement = []
            continue
        if tok == "}":
            if scopes:
                scopes.pop()
            if pending_static is not None and len(scopes) == static_depth:
                if not body_has_init:
                    found.append((pending_static, "file-level static"))
                pending_static = None
            statement = []
            continue
        if tok == ";":
            if at_namespace_scope and len(statement) == 3 and statement[:2] == ["using", "namespace"]:
                if OWN_HELPERS.match(statement[2]):
                    found.append((line, "namespace-scope using namespace " + statement[2]))
            if pending_static is not None and len(scopes) == static_depth:
                found.append((pending_static, "file-level static"))
                pending_static = None
            statement = []
            continue
        if not statement and tok == "static" and not scopes and pending_static is None:
            pending_static, static_depth, body_has_init = line, 0, False
        statement.append(tok)
    return [(path, line, what) for line, what in found]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    try:
        files = subprocess.run(["git", "-C", root, "ls-files", "--", "*.cpp"], check=True, capture_output=True,
                               text=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        print("not a git checkout: file-local rule not checked")
        return 77
    report = []
    for name in files:
        with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
            report += problems(name, f.read())
    if report:
        print("These files break the file-local rule (docs/build.md):")
        for path, line, what in report:
            print(f"{path}:{line}: {what}")
        return 1
    print(f"{len(files)} files follow the file-local rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
