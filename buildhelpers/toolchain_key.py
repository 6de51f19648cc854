#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The key of a toolchain: what script/windows-toolchain or script/web-toolchain built the
static Qt and libjpeg-turbo in a prefix from, as JSON in the prefix's toolchain-key.json. The
scripts write it through this module and name the toolchain's cache entry by a hash of its text;
the build finds and reads it through this module too, for the versions the third-party notices
give.

  toolchain_key.py text FIELDS            the key's text
  toolchain_key.py write PREFIX FIELDS    the key's text into the prefix
  toolchain_key.py find PREFIX...         the key file of the first prefix holding one

FIELDS: --recipe N --toolchain-file FILE, and as often as needed --source PACKAGE=VERSION (a
source package built), --option PACKAGE=OPTION (its configure options, in order), --patch
PACKAGE=FILE (a patch applied to its source, in order, keyed by its name and the SHA-256 of its
text) and --compiler PACKAGE=VERSION (a package of the compiler and runtime).

Versions are Debian's. Their upstream version is Debian's too, epoch and revision taken off
(1:2.1.5-2 is 2.1.5, 6.4.2+dfsg-10 is 6.4.2+dfsg), which apt-get source names the unpacked
source by; their published version is what upstream published under, without what Debian adds
after a plus, such as the +dfsg of a repacked tarball (6.4.2).
"""

import argparse
import hashlib
import json
import pathlib
import sys

from debian.debian_support import Version

FILE_NAME = "toolchain-key.json"
# What a Windows toolchain's key was named before the web build shared the key: such a toolchain,
# built from the same fields, is the same toolchain, and is found by that name too.
FORMER_FILE_NAME = "windows-toolchain-key.json"


def key_file(prefix):
    """The key file in a prefix, by either name, or None."""
    for name in (FILE_NAME, FORMER_FILE_NAME):
        if (pathlib.Path(prefix) / name).is_file():
            return pathlib.Path(prefix) / name
    return None


class Error(Exception):
    """A key that is missing or does not say what a toolchain was built from."""


def upstream_version(version):
    """Debian's upstream version of a Debian version: no epoch, no revision."""
    return Version(version).upstream_version


def published_version(version):
    """The version upstream published, as the libraries' notices name them."""
    return upstream_version(version).split("+", 1)[0]


class Source:
    """A source package a toolchain was built from: its Debian version, the patches of ours applied
    to it, as name and SHA-256 pairs, and its configure options."""

    def __init__(self, version, options, patches=()):
        self.version = version
        self.options = options
        self.patches = list(patches)

    def fields(self):
        # A source without patches keys as it did before patches were keyed, so that a toolchain
        # built then is found still.
        fields = {"version": self.version}
        if self.patches:
            fields["patches"] = [{"name": name, "sha256": digest} for name, digest in self.patches]
        fields["options"] = self.options
        return fields


class Key:
    def __init__(self, recipe, sources, compiler, toolchain_file):
        self.recipe = recipe
        self.sources = sources
        self.compiler = compiler
        self.toolchain_file = toolchain_file

    def version(self, package):
        """The Debian version of a source package built or of a compiler package."""
        if package in self.sources:
            return self.sources[package].version
        if package in self.compiler:
            return self.compiler[package]
        raise Error(f"the key names no {package}")

    def text(self):
        # Fixed order and layout: the cache entry is named by a hash of this text.
        return (
            json.dumps(
                {
                    "recipe": self.recipe,
                    "sources": {name: source.fields() for name, source in self.sources.items()},
                    "compiler": self.compiler,
                    "toolchain-file": self.toolchain_file,
                },
                indent=2,
            )
            + "\n"
        )


def settings(toolchain_file):
    """The toolchain file's settings, not its comments, which may change without a rebuild."""
    lines = pathlib.Path(toolchain_file).read_text(encoding="utf-8").splitlines()
    return [line for line in lines if line.strip() and not line.lstrip().startswith("#")]


def _expect(condition, what):
    if not condition:
        raise Error(what)


def _strings(value):
    return isinstance(value, list) and all(isinstance(item, str) for item in value)


def parse(text):
    """The key a key file's text holds."""
    try:
        data = json.loads(text)
    except json.JSONDecodeError as error:
        raise Error(f"not JSON: {error}") from error
    _expect(isinstance(data, dict), "not a JSON object")
    for field in ("recipe", "sources", "compiler", "toolchain-file"):
        _expect(field in data, f"no {field}")
    _expect(isinstance(data["recipe"], int), "a recipe that is not a number")
    _expect(isinstance(data["sources"], dict) and data["sources"], "no source packages")
    sources = {}
    for name, source in data["sources"].items():
        _expect(
            isinstance(source, dict)
            and isinstance(source.get("version"), str)
            and _strings(source.get("options")),
            f"no version or options of the source package {name}",
        )
        patches = source.get("patches", [])
        _expect(
            isinstance(patches, list)
            and all(
                isinstance(patch, dict)
                and isinstance(patch.get("name"), str)
                and isinstance(patch.get("sha256"), str)
                for patch in patches
            ),
            f"a patch of the source package {name} without a name or a digest",
        )
        sources[name] = Source(
            source["version"],
            source["options"],
            [(patch["name"], patch["sha256"]) for patch in patches],
        )
    _expect(
        isinstance(data["compiler"], dict)
        and all(isinstance(version, str) for version in data["compiler"].values()),
        "a compiler package without a version",
    )
    _expect(_strings(data["toolchain-file"]), "a toolchain file that is not a list of lines")
    return Key(data["recipe"], sources, data["compiler"], data["toolchain-file"])


def read(prefix):
    """The key of the toolchain in a prefix."""
    path = key_file(prefix) or pathlib.Path(prefix) / FILE_NAME
    try:
        text = path.read_text(encoding="utf-8")
    except FileNotFoundError as error:
        raise Error(f"no {path}: {prefix} is not the prefix of a toolchain") from error
    try:
        return parse(text)
    except Error as error:
        raise Error(f"{path}: {error}") from error


def find(prefixes):
    """The key file of the first prefix that holds one, read to be sure it says what it must."""
    for prefix in prefixes:
        if key_file(prefix):
            read(prefix)
            return key_file(prefix)
    searched = " ".join(str(prefix) for prefix in prefixes) or "no prefix given"
    raise Error(f"no {FILE_NAME} in {searched}: give the prefix the toolchain's script prints")


def _pairs(values, what):
    pairs = []
    for value in values:
        name, equals, setting = value.partition("=")
        if not equals or not name:
            raise Error(f"--{what} {value}: not PACKAGE=VALUE")
        pairs.append((name, setting))
    return pairs


def key_of(arguments):
    """The key the command line's fields describe."""
    sources = {name: Source(version, []) for name, version in _pairs(arguments.source, "source")}
    if not sources:
        raise Error("no --source: a toolchain is built from at least one source package")
    for name, option in _pairs(arguments.option, "option"):
        if name not in sources:
            raise Error(f"--option {name}={option}: no --source {name}")
        sources[name].options.append(option)
    for name, file in _pairs(arguments.patch, "patch"):
        if name not in sources:
            raise Error(f"--patch {name}={file}: no --source {name}")
        digest = hashlib.sha256(pathlib.Path(file).read_bytes()).hexdigest()
        sources[name].patches.append((pathlib.Path(file).name, digest))
    return Key(
        arguments.recipe,
        sources,
        dict(_pairs(arguments.compiler, "compiler")),
        settings(arguments.toolchain_file),
    )


def main(argv):
    parser = argparse.ArgumentParser(prog="toolchain_key.py", description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    fields = argparse.ArgumentParser(add_help=False)
    fields.add_argument("--recipe", type=int, required=True)
    fields.add_argument("--toolchain-file", required=True)
    # A configure option starts with a dash, so it is given as --option=PACKAGE=OPTION.
    for field in ("source", "option", "patch", "compiler"):
        fields.add_argument(f"--{field}", action="append", default=[])
    commands.add_parser("text", parents=[fields])
    commands.add_parser("write", parents=[fields]).add_argument("prefix")
    commands.add_parser("find").add_argument("prefixes", nargs="*")
    arguments = parser.parse_args(argv)

    if arguments.command == "find":
        print(find(arguments.prefixes))
        return
    text = key_of(arguments).text()
    if arguments.command == "text":
        sys.stdout.write(text)
    else:
        (pathlib.Path(arguments.prefix) / FILE_NAME).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except (Error, OSError) as failure:
        print(f"toolchain_key.py: {failure}", file=sys.stderr)
        sys.exit(1)
