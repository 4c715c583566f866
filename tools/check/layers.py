#!/usr/bin/env python3
"""Fails when an include points up the list of layers, or a library is used outside the layer that wraps it."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
LAYERS = re.findall(r"^nuvo_layer\((\w+)", (ROOT / "CMakeLists.txt").read_text(), re.MULTILINE)
WRAPPED = {"engine": ("SDL", "epoxy/", "curl/", "pango/", "cairo", "tiny_gltf", "stb/", "gst/", "png.h", "jpeglib.h"), "data": ("sqlite3",)}


def problems():
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(ROOT / "src").parts[0]
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = re.match(r'#include ["<](.+)[">]', line)
            if not include:
                continue
            place, header = f"{path.relative_to(ROOT)}:{number}", include[1]
            used = header.split("/")[0]
            if used in LAYERS and LAYERS.index(used) > LAYERS.index(layer):
                yield f"{place}: {layer} may not include from {used}"
            for owner, prefixes in WRAPPED.items():
                if header.startswith(prefixes) and layer != owner:
                    yield f"{place}: only {owner} may include {header}"


found = list(problems())
print("\n".join(found) or "Includes point down.")
sys.exit(bool(found))
