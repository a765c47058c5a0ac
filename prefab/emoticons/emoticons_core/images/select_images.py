#!/usr/bin/env python3
"""Selects the built-in emoticon images from the Twemoji SVG set.

Installs the pinned @twemoji/svg package (package.json, package-lock.json)
into a temporary folder, picks the image of every row of the emoticon table
(src/emoticons_core/impl/EmoticonTable.cpp) by its code point, and writes

  src/svg_emoticons_impl/<category>/<file>.svg   the images, named as the table says,
  src/svg_emoticons_impl.qrc                     the resource bundle listing them,
  images/SOURCES.tsv                             which Twemoji file each image came from.

The results are committed, so building needs no package registry. Run it again
after a change of the table or of the pinned version. A row whose code point
the set lacks is reported and makes the script fail; no image is left blank.
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

IMAGES_DIR = pathlib.Path(__file__).resolve().parent
COMPONENT_DIR = IMAGES_DIR.parent
TABLE = COMPONENT_DIR / "src" / "emoticons_core" / "impl" / "EmoticonTable.cpp"
BUNDLE_DIR = COMPONENT_DIR / "src" / "svg_emoticons_impl"
QRC = COMPONENT_DIR / "src" / "svg_emoticons_impl.qrc"
SOURCES = IMAGES_DIR / "SOURCES.tsv"
PACKAGE = "@twemoji/svg"

ROW = re.compile(r'\{U"\\U([0-9A-F]{8})", "([^"]+)", "([^"]+)", "([^"]+)",')


def table_rows():
    rows = [(int(cp, 16), category, emoticon_id, svg) for cp, category, emoticon_id, svg in ROW.findall(TABLE.read_text())]
    if not rows:
        sys.exit(f"no rows found in {TABLE}")
    return rows


def install_package(work_dir):
    for name in ("package.json", "package-lock.json"):
        shutil.copy(IMAGES_DIR / name, work_dir / name)
    subprocess.run(["npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund"], cwd=work_dir, check=True)
    package_dir = work_dir / "node_modules" / PACKAGE
    version = re.search(r'"version":\s*"([^"]+)"', (package_dir / "package.json").read_text()).group(1)
    return package_dir, version


def twemoji_file(package_dir, code_point):
    # Twemoji names a file by its code points in lower-case hex; a few
    # single characters carry the emoji presentation selector in the name.
    for name in (f"{code_point:x}.svg", f"{code_point:x}-fe0f.svg"):
        if (package_dir / name).is_file():
            return name
    return None


def main():
    rows = table_rows()
    with tempfile.TemporaryDirectory() as tmp:
        package_dir, version = install_package(pathlib.Path(tmp))
        picked = []
        missing = []
        for code_point, category, emoticon_id, svg in rows:
            name = twemoji_file(package_dir, code_point)
            if name is None:
                missing.append(f"U+{code_point:04X} {emoticon_id} ({svg})")
            else:
                picked.append((svg, name, code_point))
        if missing:
            sys.exit("The Twemoji set lacks these entries:\n  " + "\n  ".join(missing))

        shutil.rmtree(BUNDLE_DIR, ignore_errors=True)
        for svg, name, _ in picked:
            target = BUNDLE_DIR / svg
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(package_dir / name, target)

    with QRC.open("w") as qrc:
        qrc.write("<!-- Written by images/select_images.py; do not edit. -->\n")
        qrc.write("<RCC>\n  <qresource prefix=\"/\">\n")
        for svg, _, _ in picked:
            qrc.write(f"    <file>svg_emoticons_impl/{svg}</file>\n")
        qrc.write("  </qresource>\n</RCC>\n")

    with SOURCES.open("w") as sources:
        sources.write(f"# Images of src/svg_emoticons_impl/, from {PACKAGE} {version} "
                      "(Twemoji graphics, CC-BY 4.0). Written by select_images.py.\n")
        sources.write("# image\tTwemoji file\tcode point\n")
        for svg, name, code_point in picked:
            sources.write(f"{svg}\t{name}\tU+{code_point:04X}\n")

    print(f"{len(picked)} images from {PACKAGE} {version}")


if __name__ == "__main__":
    main()
