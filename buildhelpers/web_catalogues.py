#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web page's texts, which are downloaded with it: Qt's own catalogues cut down to the texts
of the widgets the program shows, and the fonts it draws them in that Qt does not bring, cut down
to what they draw, as a browser's program has no fonts of the system's.

  web_catalogues.py trim LCONVERT QM OUTPUT            Qt's catalogue QM, cut down, as OUTPUT
  web_catalogues.py font LCONVERT LANGUAGE FONT OUTPUT CATALOGUE...
                                                       FONT cut down to the Chinese or
                                                       Japanese characters of the catalogues
                                                       of LANGUAGE, ja or zh_CN
  web_catalogues.py ascii FONT OUTPUT                  FONT cut down to printable ASCII

LCONVERT is Qt's lconvert, which reads and writes catalogues; a CATALOGUE is a .ts or a .qm file.
"""

import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

PROGRAM = "web_catalogues.py"

# The contexts of Qt's texts that the program can show: the drill windows' title bars and system
# menus, the context menus of the answer box, the statistics and the level bar, the message
# boxes and their buttons, the names of keys in tooltips, the layout direction, and the names of
# actions that a screen reader reads out.
SHOWN_CONTEXTS = {
    "QAccessibleActionInterface",
    "QApplication",
    "QDialog",
    "QDialogButtonBox",
    "QGuiApplication",
    "QLineEdit",
    "QMdiArea",
    "QMdiSubWindow",
    "QMessageBox",
    "QPlatformTheme",
    "QScrollBar",
    "QShortcut",
    "QUnicodeControlCharacterMenu",
    "QWidget",
    "QWidgetTextControl",
}

# The Chinese and Japanese characters and their punctuation start at the CJK Radicals
# Supplement; the program's own fonts draw every script before them.
FIRST_CJK = 0x2E80


# The code page of each language's characters in a font's OS/2 table (its ulCodePageRange1 bit),
# by which Qt takes the font for that writing system: JIS for Japanese, GB 2312 for Chinese.
CODE_PAGES = {"ja": 17, "zh_CN": 18}


class Failure(Exception):
    """A reason to stop without writing the output."""


def convert(lconvert, source, target):
    result = subprocess.run(
        [lconvert, "-i", str(source), "-o", str(target)],
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
    )
    if result.returncode != 0:
        raise Failure(f"lconvert could not convert {source}: {result.stdout.strip()}")


def as_ts(lconvert, catalogue, scratch):
    """The catalogue as a Qt .ts document."""
    catalogue = pathlib.Path(catalogue)
    if catalogue.suffix == ".ts":
        return ElementTree.parse(catalogue)
    text = pathlib.Path(scratch) / (catalogue.stem + ".ts")
    convert(lconvert, catalogue, text)
    return ElementTree.parse(text)


def trim(lconvert, catalogue, output):
    with tempfile.TemporaryDirectory() as scratch:
        document = as_ts(lconvert, catalogue, scratch)
        root = document.getroot()
        contexts = root.findall("context")
        for context in contexts:
            if context.findtext("name") not in SHOWN_CONTEXTS:
                root.remove(context)
        # English's catalogue is empty, the texts being English already.
        if contexts and not root.findall("context"):
            raise Failure(f"{catalogue} holds none of the contexts the program shows")
        trimmed = pathlib.Path(scratch) / "trimmed.ts"
        document.write(trimmed, encoding="utf-8", xml_declaration=True)
        convert(lconvert, trimmed, output)


def cjk_characters(lconvert, catalogues):
    characters = set()
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in catalogues:
            for translation in as_ts(lconvert, catalogue, scratch).iter("translation"):
                characters |= {c for c in "".join(translation.itertext()) if ord(c) >= FIRST_CJK}
    return characters


def font(lconvert, language, source, output, catalogues):
    if language not in CODE_PAGES:
        raise Failure(f"{language} is not a language of Chinese or Japanese characters")
    characters = cjk_characters(lconvert, catalogues)
    if not characters:
        raise Failure("the catalogues hold no Chinese or Japanese character")
    cut_font(source, output, characters)
    if not TTFont(output)["OS/2"].ulCodePageRange1 & (1 << CODE_PAGES[language]):
        pathlib.Path(output).unlink()
        raise Failure(
            f"{output} does not claim the code page of {language}, and Qt would not "
            "draw its characters in it"
        )


def cut_font(source, output, characters):
    """The font with the characters alone, each of which it must have."""
    options = subset.Options()
    # Qt draws the glyphs unhinted at the page's sizes; the hints would only add bytes.
    options.hinting = False
    options.desubroutinize = True
    # Qt takes a font for a writing system by the code pages it claims. Counted again from the
    # characters kept, as the subsetter would, a font of Chinese's few would claim Latin alone,
    # and Qt would draw them in none.
    options.prune_codepage_ranges = False
    loaded = subset.load_font(str(source), options)
    cut = subset.Subsetter(options)
    cut.populate(text="".join(sorted(characters)))
    cut.subset(loaded)
    missing = [c for c in characters if ord(c) not in loaded.getBestCmap()]
    if missing:
        raise Failure(f"{source} has no glyph for {''.join(sorted(missing))}")
    subset.save_font(loaded, str(output), options)


def main(argv):
    if len(argv) == 5 and argv[1] == "trim":
        trim(argv[2], argv[3], argv[4])
    elif len(argv) == 4 and argv[1] == "ascii":
        cut_font(argv[2], argv[3], {chr(code) for code in range(0x20, 0x7F)})
    elif len(argv) >= 7 and argv[1] == "font":
        font(argv[2], argv[3], argv[4], argv[5], argv[6:])
    else:
        raise Failure(
            f"usage: {PROGRAM} trim LCONVERT QM OUTPUT | "
            "font LCONVERT LANGUAGE FONT OUTPUT CATALOGUE... | ascii FONT OUTPUT"
        )


if __name__ == "__main__":
    try:
        main(sys.argv)
    except (Failure, OSError, ElementTree.ParseError) as failure:
        print(f"{PROGRAM}: {failure}", file=sys.stderr)
        sys.exit(1)
