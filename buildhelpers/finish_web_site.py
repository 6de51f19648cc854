#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Finishes the installed web page's folder: writes into its offline worker the list of the
page's files, each with its SHA-256 as a fetch's integrity takes it, and a digest of them all that
names the worker's cache, then writes a Brotli and a gzipped copy beside each text and
WebAssembly file, the worker's included, for servers that send those. script/web runs it after
the install, and the tests on a copy of the folder they change.

  finish_web_site.py FOLDER
"""

import base64
import hashlib
import json
import pathlib
import re
import subprocess
import sys

WORKER = "stavello-worker.js"
COMPRESSED = {".html", ".css", ".js", ".wasm", ".txt", ".webmanifest", ".qm", ".ttf"}
# The copies' endings: a server sends one of them in place of the file to a browser that takes it.
COPIES = {".br", ".gz"}
# The worker's statement that this writes, from the installed template's empty one or from an
# earlier run's.
BUILD_STATEMENT = re.compile(r"^const BUILD = \{.*?\};$", re.MULTILINE | re.DOTALL)


def integrity(path):
    return "sha256-" + base64.b64encode(hashlib.sha256(path.read_bytes()).digest()).decode()


def build_of(folder):
    """The page's files, which the worker keeps, and their digest: every file but the worker
    itself, which the browser keeps, and the compressed copies, which are the same files."""
    files = {
        path.relative_to(folder).as_posix(): integrity(path)
        for path in sorted(folder.rglob("*"))
        if path.is_file() and path.suffix not in COPIES and path.name != WORKER
    }
    listing = "".join(f"{name} {value}\n" for name, value in files.items())
    return {"digest": hashlib.sha256(listing.encode()).hexdigest()[:16], "files": files}


def write_worker(folder):
    worker = folder / WORKER
    text = worker.read_text(encoding="utf-8")
    statement = "const BUILD = " + json.dumps(build_of(folder), indent=2) + ";"
    text, count = BUILD_STATEMENT.subn(lambda _: statement, text)
    if count != 1:
        sys.exit(f"finish_web_site.py: {worker} has {count} BUILD statements, not one")
    worker.write_text(text, encoding="utf-8")


def compress(folder):
    # gzip -n keeps no name or time in the copies, which stay the same from build to build; a
    # Brotli stream holds neither. Brotli's best quality is its default, which takes a few
    # seconds for the WebAssembly and saves a fifth of gzip's download.
    paths = sorted(str(path) for path in folder.rglob("*") if path.suffix in COMPRESSED)
    subprocess.run(["gzip", "-9", "-n", "-k", "-f", *paths], check=True)
    subprocess.run(["brotli", "--best", "--keep", "--force", "--", *paths], check=True)


def main(argv):
    if len(argv) != 1:
        sys.exit("usage: finish_web_site.py FOLDER")
    folder = pathlib.Path(argv[0])
    if not (folder / WORKER).is_file():
        sys.exit(f"finish_web_site.py: no {WORKER} in {folder}")
    write_worker(folder)
    compress(folder)


if __name__ == "__main__":
    main(sys.argv[1:])
