#!/usr/bin/env python3
"""Fails when two files define a class of one name: the linker would merge their inline functions without a word."""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFINITION = re.compile(r"^(?:class|struct|enum class) (\w+)(?: final)?(?: :(?!:)| \{)", re.MULTILINE)
OWN_NAMESPACE = re.compile(r"^namespace (?!nuvo )([\w:]* ?)\{$.*?^\}  // namespace", re.MULTILINE | re.DOTALL)

places = collections.defaultdict(set)
for path in [*(ROOT / "src").rglob("*"), *(ROOT / "tests").rglob("*")]:
    if path.suffix in (".h", ".cpp"):
        for name in DEFINITION.findall(OWN_NAMESPACE.sub("", path.read_text())):
            places[name].add(str(path.relative_to(ROOT)))

twins = [f"{name} is defined in {' and '.join(sorted(paths))}" for name, paths in places.items() if len(paths) > 1]
if twins:
    sys.exit("\n".join(twins))
