"""catalogue_table_test.py TOOL: the generator of the Windows build's message table, on small
catalogues written here: what it makes of good ones, and how it refuses bad ones."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = sys.argv.pop(1)

MESSAGE = """<message><source>{source}</source>{comment}<translation{type}>{translation}</translation>
</message>"""


def message(source, translation, key=None, type_=None):
    return MESSAGE.format(source=source, translation=translation,
                          comment=f"<comment>{key}</comment>" if key else "",
                          type=f' type="{type_}"' if type_ else "")


def catalogue(language, messages, other=""):
    language_attribute = f' language="{language}"' if language else ""
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1"{language_attribute}>\n'
            f"<context><name>CommandLine</name>{other}</context>\n"
            f"<context><name>Message</name>{''.join(messages)}</context>\n</TS>\n")


def run(*catalogues):
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for i, text in enumerate(catalogues):
            paths.append(os.path.join(folder, f"glimmox_{i}.ts"))
            with open(paths[-1], "w", encoding="utf-8") as stream:
                stream.write(text)
        output = os.path.join(folder, "table.cpp")
        done = subprocess.run([sys.executable, TOOL, output, *paths], capture_output=True,
                              text=True)
        if not os.path.exists(output):
            return done.returncode, None, done.stderr
        with open(output, encoding="utf-8") as stream:
            return done.returncode, stream.read(), done.stderr


class GoodCatalogues(unittest.TestCase):
    def test_each_message_of_each_language_becomes_a_row(self):
        status, table, _ = run(
            catalogue("de_DE", [message("Close", "Schließen", "CloseName"),
                                message("Too long (limit %1)", "Zu lang (Grenze %1)",
                                        "TooLongToMirror")]),
            catalogue("ja_JP", [message("Close", "閉じる", "CloseName")]))
        self.assertEqual(status, 0)
        self.assertIn('{u"de", MessageId::CloseName, u"Schlie\\u00DFen"},', table)
        self.assertIn('{u"de", MessageId::TooLongToMirror, u"Zu lang (Grenze %1)"},', table)
        self.assertIn('{u"ja", MessageId::CloseName, u"\\u9589\\u3058\\u308B"},', table)
        self.assertIn("std::array<CatalogueEntry, 3>", table)

    def test_only_the_programs_messages_are_taken_not_the_command_lines_words(self):
        status, table, _ = run(catalogue("fr", [message("Close", "Fermer", "CloseName")],
                                         other=message("Shows this help.", "Affiche l’aide.")))
        self.assertEqual(status, 0)
        self.assertNotIn("Affiche", table)
        self.assertIn("std::array<CatalogueEntry, 1>", table)

    def test_quotes_backslashes_and_characters_beyond_sixteen_bits_are_escaped(self):
        status, table, _ = run(catalogue("es", [message("Text", 'a "b" \\ \U0001F600', "InputBoxName")]))
        self.assertEqual(status, 0)
        self.assertIn('u"a \\"b\\" \\\\ \\U0001F600"', table)


# name, catalogue, what the refusal says
BAD = [
    ("unfinished", catalogue("de", [message("Close", "", "CloseName", "unfinished")]),
     "not translated"),
    ("unfinished with a draft", catalogue("de", [message("Close", "Zu", "CloseName", "unfinished")]),
     "not translated"),
    ("vanished", catalogue("de", [message("Close", "Schließen", "CloseName", "vanished")]),
     "not translated"),
    ("empty", catalogue("de", [message("Close", "", "CloseName")]), "not translated"),
    ("placeholder dropped", catalogue("de", [message("Limit %1", "Grenze", "TooLongToMirror")]),
     "placeholders"),
    ("placeholder changed", catalogue("de", [message("Limit %1", "Grenze %2", "TooLongToMirror")]),
     "placeholders"),
    ("placeholder added", catalogue("de", [message("Close", "Schließen %1", "CloseName")]),
     "placeholders"),
    ("no key", catalogue("de", [message("Close", "Schließen")]), "no key"),
    ("no language", catalogue("", [message("Close", "Schließen", "CloseName")]), "no language"),
    ("not XML", "<TS><context>", "glimmox_0.ts"),
]


class BadCatalogues(unittest.TestCase):
    def test_each_is_refused_with_a_line_naming_it_and_no_table(self):
        for name, text, said in BAD:
            with self.subTest(name):
                status, table, error = run(text)
                self.assertEqual(status, 1)
                self.assertIsNone(table)
                self.assertIn(said, error)
                self.assertIn("glimmox_0.ts", error)


if __name__ == "__main__":
    unittest.main()
