#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes THIRD-PARTY-NOTICES.txt, which comes with the Windows program and with the web page:
the libraries linked statically into stavello.exe, or into the page's stavello.wasm and
stavello.js, each with its version, its copyright lines and the full texts of its licences. The
copyright lines and licence texts come from Debian's copyright files of the very source packages
the toolchain was built from (script/windows-toolchain and script/web-toolchain build the host's
own versions) and of the compiler's runtime, and libjpeg-turbo's from the licence files it
installs in the toolchain's prefix; the versions from the toolchain's key (toolchain_key.py reads
it) and from what its prefix holds. A component that is missing from its copyright file stops the
build rather than leaving a notice out.

  write_third_party_notices.py windows|web <toolchain prefix> <output file>
"""

import os
import pathlib
import re
import subprocess
import sys

from debian import copyright as debian_copyright

# The key's reader lies beside this script; importing it leaves no bytecode in the source tree.
sys.dont_write_bytecode = True
import toolchain_key  # noqa: E402 - once no bytecode is written
from toolchain_key import published_version  # noqa: E402 - likewise

PROGRAM = "write_third_party_notices.py"

# The licence texts every Debian system carries, for the LGPL that Qt is used under.
GNU_LICENCES = pathlib.Path("/usr/share/common-licenses")

# Where a file offers a choice of licences, the one Stavello takes; otherwise the first offered.
PREFERRED_LICENCES = ("LGPL-3", "FTL")

# A printable run of at least four characters, as `strings -a` finds them: the version texts the
# bundled libraries compile in, for those whose headers Qt keeps to itself.
PRINTABLE_RUN = re.compile(rb"[\t\x20-\x7e]{4,}")

# The scripts that import a library's sources into Qt's, which Debian lists with other files of
# Qt's own: they are never linked, so they never make a paragraph count.
IMPORT_SCRIPT = re.compile(r"/import_from_[^/]*$")

DIVIDER = "=" * 78 + "\n"


class Failure(Exception):
    """A reason to stop without writing the notices."""


def read_text(path):
    # Licence files and copyright files pass through as they are, whatever their bytes.
    return pathlib.Path(path).read_text(encoding="utf-8", errors="surrogateescape")


def installed_version(package):
    """The Debian version of an installed package, which the toolchain's key does not name."""
    query = subprocess.run(
        ["dpkg-query", "-W", "-f=${source:Version}", package],
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
        check=False,
    )
    if query.returncode != 0:
        raise Failure(f"{package} is not installed (script/bootstrap web installs it)")
    return query.stdout.decode(errors="surrogateescape")


def copyright_of(package, version):
    """The copyright file of an installed package, which describes the toolchain's sources only
    while the package is of the version the toolchain was built from; the toolchain's key holds
    the host's packages to that too."""
    try:
        query = subprocess.run(
            ["dpkg-query", "-W", "-f=${source:Version}", package],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            check=False,
        )
    except OSError:
        query = None
    if query is None or query.returncode != 0:
        raise Failure(f"{package} is not installed (the toolchain's script installs it)")
    installed = query.stdout.decode(errors="surrogateescape").rstrip("\n")
    if installed != version:
        raise Failure(
            f"{package} is at {installed} but the toolchain was built from {version}: "
            "run script/windows-toolchain or script/web-toolchain again"
        )
    path = pathlib.Path("/usr/share/doc", package, "copyright")
    if not path.is_file():
        raise Failure(f"{package} has no copyright file")
    return path


def header_lines(path):
    try:
        return read_text(path).split("\n")
    except OSError:
        return []


def only_one(found, fallback):
    """The one version the sources agree on, or the fallback when they give none or several."""
    found = set(found)
    if len(found) == 1 and "" not in found:
        return found.pop()
    return fallback


def define_values(path, pattern, replacement):
    """Each line of a header that the pattern matches, with the match replaced: the value of a
    #define."""
    pattern = re.compile(pattern)
    values = []
    for line in header_lines(path):
        value, count = pattern.subn(replacement, line, count=1)
        if count:
            values.append(value)
    return values


def archive_texts(path, pattern):
    """Every printable run in an archive that the pattern matches whole, or the pattern's group
    of it."""
    try:
        data = pathlib.Path(path).read_bytes()
    except OSError:
        return []
    pattern = re.compile(pattern)
    values = []
    for run in PRINTABLE_RUN.finditer(data):
        match = pattern.fullmatch(run.group().decode("ascii"))
        if match:
            values.append(match.group(match.lastindex or 0))
    return values


def bundled_versions(prefix, in_qt):
    """The bundled libraries' versions, from the headers Qt installs with them or, for those
    whose headers it keeps to itself (the prefix's hb-version.h only includes one from Qt's
    source tree, and there is no pcre2.h), from the version texts in their archives; when
    neither says, the copy is named by the Qt it came with."""
    include = prefix / "include"
    lib = prefix / "lib"
    freetype = define_values(
        include / "QtFreetype/freetype/freetype.h", r"^#define FREETYPE_(MAJOR|MINOR|PATCH) *", ""
    )
    return {
        "zlib": only_one(
            define_values(include / "QtZlib/zlib.h", r'^#define ZLIB_VERSION "([0-9.]*).*', r"\1"),
            in_qt,
        ),
        "libpng": only_one(
            define_values(include / "QtPng/png.h", r'^#define PNG_LIBPNG_VER_STRING "(.*)"', r"\1"),
            in_qt,
        ),
        "FreeType": only_one([".".join(freetype)] if freetype else [], in_qt),
        "HarfBuzz": only_one(
            archive_texts(lib / "libQt6BundledHarfbuzz.a", r"[0-9]+\.[0-9]+\.[0-9]+"), in_qt
        ),
        # PCRE2 compiles in its version with its release date, as "10.40 2022-04-14".
        "PCRE2": only_one(
            archive_texts(lib / "libQt6BundledPcre2.a", r"(10\.[0-9]+) [0-9]{4}-[0-9]{2}-[0-9]{2}"),
            in_qt,
        ),
    }


def components(versions, target):
    """Every component linked into the program: its name, its version, the copyright file that
    describes it and the files of that source that it is, as patterns of the copyright file's
    Files fields. A pattern ending in / takes every field under that folder; one starting with
    ! leaves those out. Qt's own code is "*"."""
    in_qt = f"the copy in Qt {published_version(versions['qt6-base'])}"
    bundled = versions["bundled"]

    def debian(package):
        return f"{published_version(versions[package])} (Debian {versions[package]})"

    common = [
        ("Qt (qt6-base)", debian("qt6-base"), "qt", "*"),
        ("zlib", bundled["zlib"], "qt", "src/3rdparty/zlib/"),
        ("libpng", bundled["libpng"], "qt", "src/3rdparty/libpng/"),
        (
            "FreeType",
            bundled["FreeType"],
            "qt",
            "src/3rdparty/freetype/ !src/3rdparty/freetype/src/tools/",
        ),
        ("HarfBuzz", bundled["HarfBuzz"], "qt", "src/3rdparty/harfbuzz-ng/"),
        ("PCRE2", bundled["PCRE2"], "qt", "src/3rdparty/pcre2/"),
        ("double-conversion", in_qt, "qt", "src/3rdparty/double-conversion/"),
        ("Easing equations", in_qt, "qt", "src/3rdparty/easing/"),
        ("TinyCBOR", in_qt, "qt", "src/3rdparty/tinycbor/"),
        ("MD4C", in_qt, "qt", "src/3rdparty/md4c/"),
        ("SHA-1", in_qt, "qt", "src/3rdparty/sha1/"),
        ("SHA-2 (RFC 6234)", in_qt, "qt", "src/3rdparty/rfc6234/"),
        ("SHA-3 (Keccak)", in_qt, "qt", "src/3rdparty/sha3/"),
        ("MD5", in_qt, "qt", "src/3rdparty/md5/"),
        ("Unicode character and locale data", in_qt, "qt", "src/corelib/text/qunicodetables.cpp"),
        ("libjpeg-turbo", debian("libjpeg-turbo"), "jpeg", ""),
    ]
    if target == "windows":
        return common + [
            ("MinGW-w64 runtime", debian("mingw-w64-x86-64-dev"), "runtime", "* mingw-w64-crt/"),
            (
                "winpthreads",
                debian("mingw-w64-x86-64-dev"),
                "runtime",
                "mingw-w64-libraries/winpthreads/ !mingw-w64-libraries/winpthreads/tests_pthread/",
            ),
        ]
    # Qt draws the page's text in the DejaVu fonts it builds into its platform plugin, the
    # browser's own fonts being out of its reach.
    return (
        common[:1]
        + [
            (
                "DejaVu Sans and DejaVu Sans Mono fonts",
                in_qt,
                "qt",
                "src/3rdparty/wasm/DejaVuSans.ttf",
            ),
        ]
        + common[1:]
        + [
            ("Emscripten runtime", debian("emscripten"), "runtime", "* system/lib/dlmalloc.c"),
            ("musl libc", debian("emscripten"), "runtime", "system/lib/libc/musl/"),
            (
                "LLVM libc++, libc++abi and compiler-rt",
                debian("emscripten"),
                "runtime",
                "system/lib/libcxx/* system/lib/libcxxabi/* system/lib/compiler-rt/*",
            ),
        ]
        + [(name, debian(package), package, "*") for package, (name, _) in WEB_FONTS.items()]
    )


def takes(files, patterns):
    """Whether a Files paragraph's patterns name any file of a component's."""
    wanted = [pattern for pattern in patterns if not pattern.startswith("!")]
    unwanted = [pattern[1:] for pattern in patterns if pattern.startswith("!")]
    for field in files:
        if not any(field.startswith(p) if p.endswith("/") else field == p for p in wanted):
            continue
        if IMPORT_SCRIPT.search(field) or any(field.startswith(p) for p in unwanted):
            continue
        return True
    return False


def licences_named(paragraph):
    """The licences a Files paragraph names, each "A or B" reduced to the one taken."""
    alternatives = paragraph.license.synopsis.split(" or ")
    choice = alternatives[0]
    for alternative in alternatives:
        if alternative in PREFERRED_LICENCES:
            choice = alternative
    return choice.replace(", and ", "\n").replace(" and ", "\n").split("\n")


def licence_text(path, document, taken, name):
    """A licence's text from the copyright file's own paragraph for it; or nothing when the
    Files paragraphs taken give it in place under their License field."""
    texts = [
        paragraph.license.text
        for paragraph in document.all_license_paragraphs()
        if paragraph.license.synopsis == name
    ]
    text = "\n".join(texts).rstrip("\n")
    if text:
        return text
    if not any(p.license.synopsis == name and p.license.text for p in taken):
        raise Failure(f"{path} gives no text of the licence {name}")
    return ""


def heading(text):
    return f"{text}\n{'-' * len(text)}\n"


def group_notices(path, group_components):
    """The paragraphs of one copyright file that its components take, under their names, and
    then the texts of the licences they name."""
    # The parser reads a field such as License only when asked for it, so a malformed one can
    # turn up anywhere below; it is named with its file either way.
    try:
        return parsed_group_notices(path, group_components)
    except debian_copyright.Error as error:
        raise Failure(f"{path}: {error}") from error


def parsed_group_notices(path, group_components):
    # Tolerant, as a reader of the file's paragraphs should be: the checks that matter here are
    # that every component has its paragraphs and every licence its text.
    with open(path, encoding="utf-8", errors="surrogateescape") as file:
        document = debian_copyright.Copyright(file, strict=False)
    files_paragraphs = list(document.all_files_paragraphs())
    out = []
    licences = []
    taken = []
    for name, version, patterns in group_components:
        found = [p for p in files_paragraphs if takes(p.files, patterns.split())]
        if not found:
            raise Failure(f"{path} has no paragraph for {name} ({patterns})")
        out.append("\n" + heading(f"{name} {version}") + "\n")
        out.append("\n\n".join(p.dump().rstrip("\n") for p in found) + "\n")
        taken += found
        for paragraph in found:
            for licence in licences_named(paragraph):
                if f" {licence} " not in f" {' '.join(licences)} ":
                    licences.append(licence)
    for licence in licences:
        text = licence_text(path, document, taken, licence)
        if text:
            out.append("\n" + heading(f"License: {licence}") + text + "\n")
    return "".join(out)


# The fonts the web page carries besides Qt's, cut down by the build: each package's name of it,
# and what the notices' heading says it is for.
WEB_FONTS = {
    "fonts-droid-fallback": ("Droid Sans Fallback font", "The Chinese and Japanese font"),
    "fonts-dejavu-core": ("DejaVu Sans Mono Bold font", "The font of the drill's bold numbers"),
}

# What each build's notices say of the program and its compiler's runtime.
TARGETS = {
    "windows": {
        "program": "stavello.exe",
        "what": "stavello.exe, the Windows program of Stavello, is one file",
        "runtime": "mingw-w64-x86-64-dev",
        "runtime title": "MinGW-w64's runtime and winpthreads, from Debian's mingw-w64",
    },
    "web": {
        "program": "stavello.wasm and stavello.js",
        "what": "stavello.wasm and stavello.js, the web page's program, are Stavello",
        "runtime": "emscripten",
        "runtime title": "Emscripten's runtime and system libraries, from Debian's emscripten",
    },
}


def notices(target, prefix):
    facts = TARGETS[target]
    runtime = facts["runtime"]
    compilers = (runtime, "g++-mingw-w64-x86-64-posix") if target == "windows" else (runtime,)
    try:
        key = toolchain_key.read(prefix)
        versions = {
            package: key.version(package) for package in ("qt6-base", "libjpeg-turbo") + compilers
        }
    except toolchain_key.Error as error:
        raise Failure(error) from error
    qt_version = versions["qt6-base"]
    jpeg_version = versions["libjpeg-turbo"]
    runtime_version = versions[runtime]

    copyright_files = {
        "qt": copyright_of("qt6-base-dev-tools", qt_version),
        "runtime": copyright_of(runtime, runtime_version),
    }
    if target == "web":
        for package in WEB_FONTS:
            versions[package] = installed_version(package)
            copyright_files[package] = copyright_of(package, versions[package])
    jpeg_licences = prefix / "share/doc/libjpeg-turbo"
    for path in (
        GNU_LICENCES / "LGPL-3",
        GNU_LICENCES / "GPL-3",
        jpeg_licences / "LICENSE.md",
        jpeg_licences / "README.ijg",
    ):
        if not path.is_file():
            raise Failure(f"no {path}")
    qt_published = published_version(qt_version)
    versions["bundled"] = bundled_versions(prefix, f"the copy in Qt {qt_published}")
    all_components = components(versions, target)
    gcc_name = "GCC runtime (libstdc++, libgcc)"
    program = facts["program"]

    out = [
        f"""\
Third-party software in {program}
{DIVIDER}
{facts["what"]}: besides Stavello's own code, which is free software under the GNU General
Public License, version 3 or later (COPYING.txt), it holds the libraries below, linked into it.
Each is listed with its version, its copyright lines and its licence; the licences' full texts
follow each group.

This software is based in part on the work of the Independent JPEG Group.

"""
    ]
    for name, version, _, _ in all_components:
        out.append(f"  {name:<40} {version}\n")
    if target == "windows":
        gcc_version = versions["g++-mingw-w64-x86-64-posix"]
        out.append(f"  {gcc_name:<40} {published_version(gcc_version)}\n")

    titles = {
        "qt": f"Qt and the libraries it bundles, from Debian's qt6-base {qt_version}",
        "jpeg": f"libjpeg-turbo {published_version(jpeg_version)}, from its own licence files",
        "runtime": f"{facts['runtime title']} {runtime_version}",
    }
    if target == "web":
        for package, (_, purpose) in WEB_FONTS.items():
            titles[package] = f"{purpose}, from Debian's {package} {versions[package]}"
    for group, title in titles.items():
        out.append(f"\n{DIVIDER}{title}\n{DIVIDER}")
        if group == "jpeg":
            out.append("\n" + read_text(jpeg_licences / "LICENSE.md"))
            out.append(
                "\nThe IJG License, from libjpeg-turbo's README.ijg; the zlib License's"
                " text is under\nzlib above.\n\n"
            )
            out.append(read_text(jpeg_licences / "README.ijg"))
            continue
        out.append(
            group_notices(
                copyright_files[group],
                [
                    (name, version, patterns)
                    for name, version, source, patterns in all_components
                    if source == group
                ],
            )
        )

    out.append("\n")
    if target == "windows":
        out.append(
            f"""\
{DIVIDER}{gcc_name} {published_version(gcc_version)} (Debian {gcc_version})
{DIVIDER}
The parts of GCC's libstdc++ and libgcc that stavello.exe holds are under the GNU General
Public License, version 3, with the GCC Runtime Library Exception, version 3.1, which lets a
program compiled with GCC carry them under the program's own terms: they need no notice here.

"""
        )
    out.append(
        f"""\
Qt is used under the GNU Lesser General Public License, version 3, whose text and that of the
GNU General Public License, version 3, which it builds on, follow. The source of the Qt linked
in is Debian's qt6-base source package, version {qt_version}, and upstream's
qtbase-everywhere-src-{qt_published}; Stavello's own source, from which {program} can be
built again against a changed Qt, comes with Stavello.

{DIVIDER}GNU Lesser General Public License, version 3
{DIVIDER}
"""
    )
    out.append(read_text(GNU_LICENCES / "LGPL-3"))
    out.append(f"\n{DIVIDER}GNU General Public License, version 3\n{DIVIDER}\n")
    out.append(read_text(GNU_LICENCES / "GPL-3"))
    return "".join(out)


def main(argv):
    if len(argv) != 4 or argv[1] not in TARGETS:
        raise Failure(f"usage: {PROGRAM} windows|web <toolchain prefix> <output file>")
    prefix = pathlib.Path(argv[2])
    output = argv[3]
    text = notices(argv[1], prefix)
    # Written whole beside the output and then put in its place, so that a build stopped midway
    # never leaves a half-written file that looks up to date.
    with open(output + ".new", "w", encoding="utf-8", errors="surrogateescape") as file:
        file.write(text)
    os.replace(output + ".new", output)


if __name__ == "__main__":
    try:
        main(sys.argv)
    except (Failure, OSError) as failure:
        print(f"{PROGRAM}: {failure}", file=sys.stderr)
        sys.exit(1)
