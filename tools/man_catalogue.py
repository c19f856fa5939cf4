#!/usr/bin/env python3
"""man_catalogue.py [--page] CATALOGUE.ts MAN.po OUTPUT.po: the manual page's catalogue of one
language, with the messages that --help gives too (the description, the options, the exit
statuses) taken from the program's own catalogue, so that --help and the manual page say them in
one wording. Every other message of MAN.po is kept as it is; OUTPUT.po may be MAN.po itself.

help2man makes the English page from --help: a paragraph of the help joins its lines with
spaces, and each line of the exit statuses becomes a message of its own. The same is done to the
translation; Japanese joins its lines with nothing.

With --page, the catalogue is made for po4a to write the page with: groff breaks lines only at
spaces and break points (\\:), so every Japanese paragraph gets a break point wherever Japanese
may break a line: between two of its characters, but not before a closing mark or small kana
nor after an opening bracket. Headings and the name line are left whole."""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

CONTEXT = "CommandLine"
STATUS_LINE = re.compile(r"^\s+(\d+)\s+(.*)$")
NO_SPACES = {"ja"}
BREAK_POINT = "\\:"
# Japanese characters, and the marks that may not begin or end a line.
WIDE_FROM = 0x2E80
NO_LINE_START = set("、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ々")
NO_LINE_END = set("（「『【〔〈《")
# Headings, the page's header and a message this short fit any line of a 60-column page whole;
# the name line must stay whole for whatis and apropos.
UNBROKEN_WIDE = 20
NAME_LINE = "glimmox - "


def language_of(root):
    return root.get("language", "").replace("-", "_").split("_")[0]


def joined(text, language):
    lines = [line.strip() for line in text.strip("\n").split("\n")]
    return ("" if language in NO_SPACES else " ").join(lines)


def with_break_points(text):
    """TEXT with a break point between each two wide characters where a line may break."""
    text = text.replace(BREAK_POINT, "")
    out = []
    for at, character in enumerate(text):
        if at > 0:
            before = text[at - 1]
            if (ord(before) >= WIDE_FROM and ord(character) >= WIDE_FROM
                    and character not in NO_LINE_START and before not in NO_LINE_END):
                out.append(BREAK_POINT)
        out.append(character)
    return "".join(out)


def pairs_of(source, translation, language):
    """The (English, translated) messages of the manual page that one message of --help makes."""
    source_lines = source.strip("\n").split("\n")
    if STATUS_LINE.match(source_lines[-1]):
        translated_lines = translation.strip("\n").split("\n")
        if len(translated_lines) != len(source_lines):
            raise ValueError(f"'{translation}' has not the lines of '{source}'")
        found = []
        for english, translated in zip(source_lines, translated_lines):
            english_status, translated_status = STATUS_LINE.match(english), STATUS_LINE.match(translated)
            if english_status:
                found.append((english_status.group(2), translated_status.group(2)))
            else:
                found.append((english.strip(), translated.strip()))
        return found
    return [(joined(source, "en"), joined(translation, language))]


def shared_messages(catalogue):
    root = ElementTree.parse(catalogue).getroot()
    language = language_of(root)
    found = []
    for context in root.iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.findtext("translation") or ""
            if "%" in source or not translation:
                continue
            found += pairs_of(source, translation, language)
    return language, found


def quoted(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def main(arguments):
    if arguments[:1] == ["--break-points"]:
        # As msgfilter's filter: one message's translation on standard input.
        text = sys.stdin.read()
        english = os.environ.get("MSGFILTER_MSGID", "")
        wide = sum(1 for character in text if ord(character) >= WIDE_FROM)
        if wide >= UNBROKEN_WIDE and not english.startswith(NAME_LINE):
            text = with_break_points(text)
        sys.stdout.write(text)
        return 0
    page = arguments[:1] == ["--page"]
    arguments = arguments[1:] if page else arguments
    if len(arguments) != 3:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    catalogue, man_po, output = arguments
    language, shared = shared_messages(catalogue)
    # The page's own header, so that the output keeps it.
    with open(man_po, encoding="utf-8") as stream:
        header = stream.read().split("\n\n", 1)[0]
    lines = [header, ""]
    for english, translated in shared:
        lines += [f"msgid {quoted(english)}", f"msgstr {quoted(translated)}", ""]
    with tempfile.NamedTemporaryFile("w", suffix=".po", encoding="utf-8") as shared:
        shared.write("\n".join(lines))
        shared.flush()
        # The catalogue's wording wins; messages the page lacks are left out.
        subprocess.run(["msgcat", "--use-first", "--to-code=UTF-8", "--more-than=1",
                        "-o", output + ".shared", shared.name, man_po], check=True)
        subprocess.run(["msgcat", "--use-first", "--to-code=UTF-8", "-o", output,
                        output + ".shared", man_po], check=True)
    subprocess.run(["rm", "-f", output + ".shared"], check=True)
    if page and language in NO_SPACES:
        subprocess.run(["msgfilter", "--keep-header", "-i", output, "-o", output,
                        sys.executable, __file__, "--break-points"], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
