"""The window in the user's language through the AT-SPI bus: the names of the boxes and buttons,
and the too-long notice, for the language in LANGUAGE (English when it is unset or untranslated).
A screenshot of the window with the notice up is left in ARTIFACTS.

Usage: language_check.py X_WINDOW_ID SCREENSHOT_FILE. Ends pressing Close."""

import os
import shutil
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from atspi_calls import CALL_TIMEOUT_MS, call, expect_eq, fail, finish, wait_until  # noqa: E402

WINDOW, SHOT = sys.argv[1], sys.argv[2]
TOO_LONG = 32768

ENGLISH = (["Text", "Reversed text"], ["Minimise", "Close"], "Too long to mirror (limit 32,767)")
# LANGUAGE: the upper and lower box, Minimise and Close, the notice.
EXPECTED = {
    "": ENGLISH,
    "sv": ENGLISH,
    "de": (["Text", "Umgekehrter Text"], ["Minimieren", "Schließen"],
           "Zu lang (max. 32.767 Zeichen)"),
    "fr": (["Texte", "Texte inversé"], ["Réduire", "Fermer"],
           "Trop long à inverser (≤ 32\u202f767)"),
    "es": (["Texto", "Texto invertido"], ["Minimizar", "Cerrar"],
           "Demasiado largo (máx. 32.767)"),
    "ja": (["テキスト", "逆順にしたテキスト"], ["最小化", "閉じる"], "逆順にできるのは 32,767 文字まで"),
    "ar": (["النص", "النص المعكوس"], ["صغّر", "أغلق"], "أطول من أن يُعكَس (الحد ٣٢٬٧٦٧)"),
}


def find_application():
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        found[:] = [app for app in desktop if app is not None and app.name == "glimmox"]
        return bool(found) and found[0].childCount > 0

    if not wait_until(look, "glimmox appears on the accessibility bus"):
        fail("no window to check")
    return found[0]


def all_of(accessible, role):
    found = [accessible] if accessible.getRole() == role else []
    for child in accessible:
        found += all_of(child, role)
    return found


def shown_labels(app):
    return [label.name for label in all_of(app, pyatspi.ROLE_NOTIFICATION)
            if label.getState().contains(pyatspi.STATE_SHOWING)]


def main():
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    language = os.environ.get("LANGUAGE", "")
    boxes, buttons, notice = EXPECTED[language]
    app = find_application()
    texts = all_of(app, pyatspi.ROLE_TEXT)
    expect_eq([box.name for box in texts], boxes, f"the boxes' names in '{language}'")
    pushes = all_of(app, pyatspi.ROLE_PUSH_BUTTON)
    expect_eq(sorted(button.name for button in pushes), sorted(buttons),
              f"the buttons' names in '{language}'")
    expect_eq(shown_labels(app), [], "no notice before the text is too long")

    upper = next(box for box in texts if box.name == boxes[0])
    call("SetTextContents", upper.queryEditableText().setTextContents, "x" * TOO_LONG)
    wait_until(lambda: shown_labels(app) == [notice], "the notice shows")
    expect_eq(shown_labels(app), [notice], f"the too-long notice in '{language}'")

    subprocess.run(["import", "-window", WINDOW, SHOT], check=True)
    artifacts = os.environ.get("ARTIFACTS")
    if artifacts:
        os.makedirs(artifacts, exist_ok=True)
        shutil.copy(SHOT, os.path.join(artifacts, f"notice-{language or 'unset'}.png"))

    close = next(button for button in pushes if button.name == buttons[1])
    call("Close", close.queryAction().doAction, 0)
    print("ok: Close was pressed")
    finish()


main()
