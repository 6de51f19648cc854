#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the manual page's KEYS section from the README's table of keys, which is the one place
the keys are listed.

    manpage_keys.py <README.md>

The table and the paragraphs after it stand between the README's comments "<!-- keys -->" and
"<!-- end of the keys -->". Each row becomes a tagged paragraph: its keys in bold, then what
they do; columns after the second are the browser's, and stay in the README. The paragraphs
come first, as the section's introduction. The cells are plain text with **bold**, *italic*,
`code` and [links](...), which is all the table uses.
"""

import re
import sys

START = "<!-- keys -->"
END = "<!-- end of the keys -->"


def fail(message):
    sys.exit(f"manpage_keys.py: {message}")


def keys_block(readme):
    with open(readme, encoding="utf-8") as file:
        lines = file.read().splitlines()
    if lines.count(START) != 1 or lines.count(END) != 1:
        fail(f"{readme} must hold {START} and {END} once each")
    first, last = lines.index(START), lines.index(END)
    if last < first:
        fail(f"{readme}: {END} comes before {START}")
    inside = first + 1
    return lines[inside:last]


def cells(line):
    if "\\|" in line:
        fail(f"an escaped | in a row of the keys, which the manual page cannot tell: {line}")
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def parse(block):
    """The table's rows as (keys, what they do), and the paragraphs after it."""
    table = [line for line in block if line.startswith("|")]
    if len(table) < 3:
        fail("the keys' table has no rows")
    header = cells(table[0])
    if header[:2] != ["keys", "what they do"]:
        fail(f"the keys' table must start with the columns keys and what they do: {header}")
    if not re.fullmatch(r"\|( *:?-+:? *\|)+", table[1].replace(" ", "")):
        fail(f"the keys' table's second line is not its rule: {table[1]}")
    rows = [tuple(cells(line)[:2]) for line in table[2:]]
    after_table = block.index(table[-1]) + 1
    after = block[after_table:]
    paragraphs = []
    for line in after:
        if line.startswith("|"):
            fail("the keys' table is broken by other lines")
        if not line.strip():
            paragraphs.append([])
        elif paragraphs and paragraphs[-1]:
            paragraphs[-1].append(line.strip())
        else:
            paragraphs.append([line.strip()])
    return rows, [" ".join(words) for words in paragraphs if words]


def troff(text):
    """Markdown's inline text as troff's, every character outside ASCII as its code point."""
    text = text.replace("\\", "\\e")
    text = re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"\*\*(.+?)\*\*", r"\\fB\1\\fR", text)
    text = re.sub(r"`(.+?)`", r"\\fB\1\\fR", text)
    text = re.sub(r"\*(.+?)\*", r"\\fI\1\\fR", text)
    if "*" in text or "`" in text:
        fail(f"markup the manual page cannot show: {text}")
    text = "".join(c if ord(c) < 128 else f"\\[u{ord(c):04X}]" for c in text)
    # A line that starts with a dot or a quote would be read as a request.
    return re.sub(r"^(?=[.'])", r"\\&", text)


def sentence(text):
    text = text[:1].upper() + text[1:]
    return text if text.endswith((".", "!", "?")) else text + "."


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: manpage_keys.py <README.md>")
    rows, paragraphs = parse(keys_block(sys.argv[1]))
    out = []
    for paragraph in paragraphs:
        out += [".PP", troff(paragraph)]
    for keys, what in rows:
        if not keys or not what:
            fail(f"a row of the keys with an empty cell: {keys} | {what}")
        out += [".TP", f"\\fB{troff(keys)}\\fR", troff(sentence(what))]
    # The section starts with its first paragraph, which needs no .PP of its own.
    if out and out[0] == ".PP":
        out = out[1:]
    print("\n".join(out))


if __name__ == "__main__":
    main()
