#!/usr/bin/env python3
"""toolkit_usage.py LCONVERT TRANSLATIONS_DIR LANGUAGE PROGRAM: the usage line that the toolkit's
command-line parser writes for PROGRAM with options, in the words of the toolkit's own catalogue
for LANGUAGE (TRANSLATIONS_DIR/qtbase_LANGUAGE.qm, read with lconvert), or in English for "-".
Each Qt release words it its own way (Qt 6.8's French puts a no-break space before the colon)."""

import os
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

CONTEXT = "QCommandLineParser"
USAGE = "Usage: %1"
OPTIONS = "[options]"


def words(lconvert, catalogue):
    ts = subprocess.run([lconvert, "-i", catalogue, "-of", "ts", "-o", "-"],
                        check=True, capture_output=True).stdout
    found = {}
    for context in ElementTree.fromstring(ts).iter("context"):
        if context.findtext("name") != CONTEXT:
            continue
        for message in context.iter("message"):
            translation = message.findtext("translation")
            if translation:
                found[message.findtext("source")] = translation
    return found


def main():
    lconvert, folder, language, program = sys.argv[1:]
    said = {USAGE: USAGE, OPTIONS: OPTIONS}
    if language != "-":
        catalogue = f"{folder}/qtbase_{language}.qm"
        if not os.path.isfile(catalogue):
            sys.exit(f"the toolkit has no catalogue {catalogue}")
        said = words(lconvert, catalogue)
        for english in (USAGE, OPTIONS):
            if english not in said:
                sys.exit(f"{catalogue} does not translate '{english}'")
    print(said[USAGE].replace("%1", f"{program} {said[OPTIONS]}"))


if __name__ == "__main__":
    main()
