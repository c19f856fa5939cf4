#!/usr/bin/env python3
"""catalogue_table.py OUTPUT CATALOGUE...: the messages of Qt Linguist catalogues (.ts) as a C++
table for the Windows build, so that both builds speak from the same files.

Each message of the context "Message" has its key as its comment, the name of the message in
the program. A catalogue that lacks a finished translation of a message, or whose translation
does not keep the source's placeholders, stops the build with a line naming it."""

import re
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "Message"
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
KEY = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
UNUSABLE = {"unfinished", "vanished", "obsolete"}


class CatalogueError(Exception):
    pass


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def language_of(path, root):
    language = root.get("language", "")
    if not language:
        raise CatalogueError(f"{path}: no language named")
    return language.replace("-", "_").split("_")[0]


def messages(path):
    """(language, [(key, translation)]) of one catalogue."""
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise CatalogueError(f"{path}: {error}") from error
    language = language_of(path, root)
    found = []
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            key = message.findtext("comment") or ""
            translation = message.find("translation")
            where = f"{path}: '{source}'"
            if not KEY.match(key):
                raise CatalogueError(f"{where}: no key in its comment")
            if translation is None or translation.get("type") in UNUSABLE or not translation.text:
                raise CatalogueError(f"{where}: not translated")
            if placeholders(translation.text) != placeholders(source):
                raise CatalogueError(f"{where}: the translation does not keep the placeholders "
                                     f"{placeholders(source)}")
            found.append((key, translation.text))
    return language, found


def literal(text):
    """A C++ UTF-16 string literal, all but printable ASCII escaped."""
    out = []
    for character in text:
        code = ord(character)
        if character in '"\\':
            out.append("\\" + character)
        elif 0x20 <= code < 0x7F:
            out.append(character)
        elif code > 0xFFFF:
            out.append(f"\\U{code:08X}")
        else:
            out.append(f"\\u{code:04X}")
    return 'u"' + "".join(out) + '"'


def table(catalogues):
    rows = []
    for path in catalogues:
        language, found = messages(path)
        rows += [f"    {{{literal(language)}, MessageId::{key}, {literal(text)}}},"
                 for key, text in found]
    return "\n".join([
        "// Made by tools/catalogue_table.py from the catalogues; edit those instead.",
        '#include "Catalogue.h"',
        "",
        "#include <array>",
        "",
        "namespace glimmox::win32 {",
        "",
        "namespace {",
        "",
        f"constexpr std::array<CatalogueEntry, {len(rows)}> kEntries{{{{",
        *rows,
        "}};",
        "",
        "} // namespace",
        "",
        "std::span<const CatalogueEntry> CatalogueEntries()",
        "{",
        "    return kEntries;",
        "}",
        "",
        "} // namespace glimmox::win32",
        "",
    ])


def main(arguments):
    if len(arguments) < 2:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    output, catalogues = arguments[0], arguments[1:]
    try:
        text = table(catalogues)
    except CatalogueError as error:
        print(f"catalogue_table.py: {error}", file=sys.stderr)
        return 1
    with open(output, "w", encoding="utf-8") as stream:
        stream.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
