#!/usr/bin/env bash
# help_test.sh PROGRAM: --help and a mistake on the command line in the user's language, the
# toolkit's own words (the usage line) included, and in English when LANGUAGE is unset or names
# a language the program has no catalogue for.
set -euo pipefail
PROGRAM=$1

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# French puts no-break spaces before its colons and inside its quotation marks.
# LANGUAGE | the first two lines of --help, joined by " / " | the line for an unknown option
while IFS='|' read -r language help mistake; do
    # The locale says nothing: the language comes from LANGUAGE alone.
    environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8)
    [ "$language" = unset ] || environment+=(LANGUAGE="$language")
    out=$("${environment[@]}" "$PROGRAM" --help | head -2 | paste -sd'\n' | sed -z 's/\n/ \/ /; s/\n$//')
    [ "$out" = "$help" ] || fail "$language: --help begins '$out', expected '$help'"
    err=$("${environment[@]}" "$PROGRAM" --bogus 2>&1 >/dev/null || true)
    [ "$err" = "$mistake" ] || fail "$language: a mistake is told as '$err', expected '$mistake'"
    pass "$language: --help and a mistake as expected"
done <<'TABLE'
unset|Usage: glimmox [options] / Opens one small window shaped as an ellipse of stone, with two text boxes:|glimmox: unknown option '--bogus'; try 'glimmox --help'
sv|Usage: glimmox [options] / Opens one small window shaped as an ellipse of stone, with two text boxes:|glimmox: unknown option '--bogus'; try 'glimmox --help'
de|Aufruf: glimmox [Optionen] / Öffnet ein kleines Fenster in Form einer Ellipse aus Stein mit zwei Textfeldern:|glimmox: unbekannte Option „--bogus“; siehe „glimmox --help“
sv:de|Aufruf: glimmox [Optionen] / Öffnet ein kleines Fenster in Form einer Ellipse aus Stein mit zwei Textfeldern:|glimmox: unbekannte Option „--bogus“; siehe „glimmox --help“
fr|Utilisation : glimmox [options] / Ouvre une petite fenêtre en forme d’ellipse de pierre, avec deux zones de texte :|glimmox : option inconnue « --bogus » ; essayez « glimmox --help »
es|Uso: glimmox [opciones] / Abre una pequeña ventana con forma de elipse de piedra y dos cuadros de texto:|glimmox: opción desconocida «--bogus»; pruebe «glimmox --help»
ja|使い方: glimmox [オプション] / 石の楕円形をした小さなウィンドウを開きます。テキストボックスは二つあり、|glimmox: 不明なオプション '--bogus'。詳しくは 'glimmox --help' を実行してください。
ar|‎الاستخدام:‎ glimmox [خيارات] / يفتح نافذة صغيرة بيضاوية الشكل من الحجر، فيها مربعا نص:|glimmox: خيار غير معروف '--bogus'؛ جرّب 'glimmox --help'
TABLE

# The whole of the German help: the options and the exit statuses too.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=de "$PROGRAM" --help)
for line in '  -h, --help     Zeigt diese Hilfe an und beendet sich.' \
    'Exit-Status:' '  2  die Befehlszeile wurde nicht verstanden'; do
    grep -qxF -- "$line" <<<"$out" || fail "the German help lacks the line '$line'"
done
pass "the German help translates the options and the exit statuses"
