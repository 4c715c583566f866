#!/usr/bin/env python3
"""Compiles on its own each header of src/ that no file includes yet, which no build would otherwise compile.

Usage: headers.py BUILD_FOLDER. Each header is compiled as the first source file of its own layer is.
"""
import concurrent.futures
import json
import pathlib
import re
import shlex
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def included_anywhere():
    names = set()
    for folder in ("src", "tests", "tools", "bench"):
        for path in (ROOT / folder).rglob("*"):
            if path.suffix in (".h", ".cpp"):
                names.update(INCLUDE.findall(path.read_text()))
    return names


def command_of_each_layer(build):
    commands = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        source = pathlib.Path(entry["file"])
        if source.is_relative_to(ROOT / "src"):
            layer = source.relative_to(ROOT / "src").parts[0]
            commands.setdefault(layer, (entry["directory"], shlex.split(entry["command"])))
    return commands


def syntax_check(header, folder, command):
    """The layer's command, with its output and source swapped for a check of the header."""
    words, skip = [], False
    for word in command:
        if skip:
            skip = False
        elif word in ("-o", "-c", "-MF", "-MT"):
            skip = True
        elif word not in ("-MD",):
            words.append(word)
    return subprocess.run([*words, "-fsyntax-only", "-Wno-pragma-once-outside-header", "-x", "c++", str(header)], cwd=folder, capture_output=True,
                          text=True)


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    commands = command_of_each_layer(build)
    included = included_anywhere()
    lonely = sorted(path for path in (ROOT / "src").rglob("*.h") if str(path.relative_to(ROOT / "src")) not in included)
    with concurrent.futures.ThreadPoolExecutor() as pool:
        checks = {header: pool.submit(syntax_check, header, *commands[header.relative_to(ROOT / "src").parts[0]])
                  for header in lonely}
    failed = [f"{header.relative_to(ROOT)}:\n{check.result().stderr}" for header, check in checks.items()
              if check.result().returncode != 0]
    if failed:
        sys.exit("These headers, which nothing includes yet, do not compile on their own:\n" + "\n".join(failed))


main()
