#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the program's long description, kept once in the AppStream description's template,
as the Debian package or the manual page wants it.

    describe.py <metainfo.xml.in> debian|man

Software centres show the AppStream text, and its translations come from translations/*.po; the
package and the manual page are in English only. The description is paragraphs (<p>) and lists
(<ul> of <li>) of plain text.
"""

import re
import sys
import textwrap
import xml.etree.ElementTree as ElementTree

# CPack puts one space before every line of the package's description, and lintian allows 80
# columns in all.
DEBIAN_WIDTH = 79


def blocks(metainfo):
    """The description as (kind, texts): ("p", [paragraph]) or ("ul", [item, ...])."""
    description = ElementTree.parse(metainfo).getroot().find("description")
    if description is None:
        sys.exit(f"describe.py: {metainfo} has no <description>")
    result = []
    for block in description:
        if block.tag == "p":
            result.append(("p", [plain(block)]))
        elif block.tag == "ul":
            result.append(("ul", [plain(item) for item in block.iter("li")]))
        else:
            sys.exit(
                f"describe.py: {metainfo}: a <{block.tag}> in the description, which this "
                "script knows nothing of"
            )
    return result


def plain(element):
    if len(element):
        sys.exit(f"describe.py: markup inside <{element.tag}>, which the package cannot show")
    return " ".join(element.text.split())


def debian(description):
    # A line that starts with a space shows as it stands: a list is indented, as lintian wants,
    # and an item's further lines line up under its first word. An empty line separates
    # paragraphs.
    lines = []
    for kind, texts in description:
        if lines:
            lines.append("")
        for text in texts:
            if kind == "p":
                lines += textwrap.wrap(text, DEBIAN_WIDTH - 1)
            else:
                lines += textwrap.wrap(
                    text, DEBIAN_WIDTH - 1, initial_indent=" - ", subsequent_indent="   "
                )
    return "\n".join(lines)


def roff(text):
    """Text as roff reads it, each sentence on a line of its own, so that man spaces sentences
    as it should."""
    text = text.replace("\\", "\\e").replace("\u2212", "\\-")
    lines = re.split(r"(?<=[.!?]) +", text)
    return "\n".join("\\&" + line if line.startswith((".", "'")) else line for line in lines)


def man(description):
    lines = []
    for kind, texts in description:
        if lines and kind == "p":
            lines.append(".PP")
        for text in texts:
            if kind == "ul":
                lines.append(".IP \\(bu 3")
            lines.append(roff(text))
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("debian", "man"):
        sys.exit("usage: describe.py <metainfo.xml.in> debian|man")
    description = blocks(sys.argv[1])
    print(debian(description) if sys.argv[2] == "debian" else man(description))


if __name__ == "__main__":
    main()
