#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the package's copyright file, in Debian's machine-readable format, from the licence data
reuse reads: the licence headers on the first lines of the source files, and .reuse/dep5 for the
files that cannot carry one. The licence most headers name covers "Files: *"; files whose headers
name another get a paragraph of their own; dep5's paragraphs follow as they are, so they take
precedence for their files; last come dep5's notices of the licences used.

  write_copyright.py <source directory> <output file>
"""

import collections
import os
import pathlib
import re
import sys

from debian import copyright as dep5_format

# Split, so that reuse never reads these as this file's own licence data.
TAG = re.compile("SPDX-" r"(FileCopyrightText|License-Identifier):[ \t]*(.*?)[ \t]*(-->)?[ \t]*$")
# A header sits on the first lines; tags further down are text about tags, not a header.
HEADER_LINES = 20
# One licence by its SPDX identifier; an expression needs a paragraph in dep5.
LICENCE_ID = re.compile(r"[A-Za-z0-9.+-]+")


class Failure(Exception):
    pass


def c_order(name):
    """Sorted by their bytes, as LC_ALL=C sorts, so that any locale writes the same file."""
    return os.fsencode(name)


def tree_files(source_dir):
    """Every regular file of the tree, relative to it, except the licence texts, reuse's own data,
    any build tree inside it (a directory holding a CMakeCache.txt), the web pages that
    script/web installs from one, build/web and the floor pages' build/web-floor, and the Node
    modules that script/bootstrap installs
    for the browser tests from the registry, tests/web/node_modules."""
    found = []
    for directory, subdirectories, files in os.walk(source_dir):
        relative = os.path.relpath(directory, source_dir)
        if os.path.exists(os.path.join(directory, "CMakeCache.txt")):
            subdirectories.clear()
            continue
        subdirectories[:] = [
            name
            for name in subdirectories
            if name != ".git"
            and os.path.normpath(os.path.join(relative, name))
            not in (
                "LICENSES",
                ".reuse",
                os.path.join("build", "web"),
                os.path.join("build", "web-floor"),
                os.path.join("tests", "web", "node_modules"),
            )
        ]
        for name in files:
            path = os.path.normpath(os.path.join(relative, name))
            if not os.path.islink(os.path.join(directory, name)):
                found.append(path)
    return sorted(found, key=c_order)


def read_header(source_dir, path):
    """The licence and the copyright lines a file's header names; no licence gives None."""
    licences, copyrights = set(), []
    with open(os.path.join(source_dir, path), encoding="utf-8", errors="surrogateescape") as file:
        for _, line in zip(range(HEADER_LINES), file):
            match = TAG.search(line.rstrip("\n"))
            if match and match[1] == "License-Identifier":
                licences.add(match[2])
            elif match:
                copyrights.append(match[2])
    if len(licences) > 1:
        raise Failure(f"{path} names two licences")
    return (licences.pop(), copyrights) if licences else None


def files_paragraph(patterns, copyrights, licence):
    def field(name, values):
        return f"{name}: {values[0]}\n" + "".join(f" {value}\n" for value in values[1:])

    return field("Files", patterns) + field("Copyright", copyrights) + field("License", [licence])


def copyright_text(source_dir):
    with open(os.path.join(source_dir, ".reuse", "dep5"), encoding="utf-8") as file:
        dep5 = dep5_format.Copyright(file)
    headers = collections.defaultdict(list)  # licence: [(path, copyright lines)]
    for path in tree_files(source_dir):
        header = read_header(source_dir, path)
        if header:
            headers[header[0]].append((path, header[1]))
    if not headers:
        raise Failure(f"no file in {source_dir} carries a licence header")
    if not all(LICENCE_ID.fullmatch(licence) for licence in headers):
        raise Failure(
            "a header names a licence expression; give such a file its paragraph in .reuse/dep5"
        )

    def paragraph(licence, patterns):
        copyrights = {line for _, lines in headers[licence] for line in lines}
        return files_paragraph(patterns, sorted(copyrights, key=c_order) or [""], licence)

    # The licence most headers name covers everything not listed after it; of two named as often,
    # the first in C order.
    by_count = sorted(headers, key=lambda licence: (-len(headers[licence]), c_order(licence)))
    paragraphs = [dep5.header.dump(), paragraph(by_count[0], ["*"])]
    for licence in sorted(by_count[1:], key=c_order):
        paragraphs.append(paragraph(licence, [path for path, _ in headers[licence]]))
    used = set(headers)
    for files in dep5.all_files_paragraphs():
        paragraphs.append(files.dump())
        used.add(files.license.synopsis.split()[0])

    notices = {
        notice.license.synopsis: notice
        for notice in dep5.all_license_paragraphs()
        if notice.license.text
    }
    for licence in sorted(used, key=c_order):
        if licence not in notices:
            raise Failure(f"no License paragraph for {licence} in .reuse/dep5")
        paragraphs.append(notices[licence].dump())
    return "\n".join(paragraphs)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: write_copyright.py <source directory> <output file>")
    source_dir, output = argv[1:]
    try:
        written = copyright_text(source_dir).encode("utf-8", "surrogateescape")
        # Only a changed file gets a new time, so that an unchanged one does not make the
        # package again.
        if not os.path.exists(output) or pathlib.Path(output).read_bytes() != written:
            pathlib.Path(output).write_bytes(written)
    except (Failure, OSError, ValueError, dep5_format.Error) as error:
        sys.exit(f"write_copyright.py: {error}")


if __name__ == "__main__":
    main(sys.argv)
