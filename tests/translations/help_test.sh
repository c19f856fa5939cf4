#!/usr/bin/env bash
# help_test.sh PROGRAM LCONVERT TRANSLATIONS_DIR: --help and a mistake on the command line in the
# user's language, the toolkit's own words (the usage line, as the toolkit's catalogue in
# TRANSLATIONS_DIR words it) included, and in English when LANGUAGE is unset or names a language
# the program has no catalogue for.
set -euo pipefail
PROGRAM=$1
LCONVERT=$2
TOOLKIT_TRANSLATIONS=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# A display number that no X server answers on.
free=97
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# The toolkit's words follow the program's language, not the user's first: the toolkit has
# Italian (and no Swedish), the program has neither, so "it:de" is German throughout.
# French puts no-break spaces before its colons and inside its quotation marks.
# LANGUAGE | the language of the toolkit's catalogue that words the usage line, the first line of
# --help ("-": English) | the second line of --help | the line for an unknown option | for
# --help=x | with no display | with DISPLAY naming one that is not there (@D@ for its name)
while IFS='|' read -r language toolkit description mistake valued nodisplay absent; do
    usage=$(python3 "$(dirname "$0")/toolkit_usage.py" "$LCONVERT" "$TOOLKIT_TRANSLATIONS" \
        "$toolkit" glimmox) || fail "$language: no usage line in the toolkit's words"
    help="$usage / $description"
    # The locale says nothing: the language comes from LANGUAGE alone.
    environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8)
    [ "$language" = unset ] || environment+=(LANGUAGE="$language")
    out=$("${environment[@]}" "$PROGRAM" --help | head -2 | paste -sd'\n' | sed -z 's/\n/ \/ /; s/\n$//')
    [ "$out" = "$help" ] || fail "$language: --help begins '$out', expected '$help'"
    err=$("${environment[@]}" "$PROGRAM" --bogus 2>&1 >/dev/null || true)
    [ "$err" = "$mistake" ] || fail "$language: a mistake is told as '$err', expected '$mistake'"
    err=$("${environment[@]}" "$PROGRAM" --help=x 2>&1 >/dev/null || true)
    [ "$err" = "$valued" ] || fail "$language: --help=x is told as '$err', expected '$valued'"
    err=$("${environment[@]}" "$PROGRAM" 2>&1 >/dev/null || true)
    [ "$err" = "$nodisplay" ] || fail "$language: no display is told as '$err', expected '$nodisplay'"
    err=$("${environment[@]}" DISPLAY=":$free" "$PROGRAM" 2>&1 >/dev/null || true)
    [ "$err" = "${absent//@D@/:$free}" ] ||
        fail "$language: a display not there is told as '$err', expected '${absent//@D@/:$free}'"
    pass "$language: --help, a mistake, a value where none is taken and no display as expected"
done <<'TABLE'
unset|-|Opens one small window shaped as an ellipse of stone, with two text boxes:|glimmox: unknown option '--bogus'; try 'glimmox --help'|glimmox: unexpected value after '--help'; try 'glimmox --help'|glimmox: no display to open the window on (is DISPLAY set?)|glimmox: cannot open the display @D@
sv|-|Opens one small window shaped as an ellipse of stone, with two text boxes:|glimmox: unknown option '--bogus'; try 'glimmox --help'|glimmox: unexpected value after '--help'; try 'glimmox --help'|glimmox: no display to open the window on (is DISPLAY set?)|glimmox: cannot open the display @D@
de|de|Öffnet ein kleines Fenster in Form einer Ellipse aus Stein mit zwei Textfeldern:|glimmox: unbekannte Option „--bogus“; siehe „glimmox --help“|glimmox: unerwarteter Wert nach „--help“; siehe „glimmox --help“|glimmox: keine Anzeige, auf der sich das Fenster öffnen ließe (ist DISPLAY gesetzt?)|glimmox: die Anzeige @D@ kann nicht geöffnet werden
sv:de|de|Öffnet ein kleines Fenster in Form einer Ellipse aus Stein mit zwei Textfeldern:|glimmox: unbekannte Option „--bogus“; siehe „glimmox --help“|glimmox: unerwarteter Wert nach „--help“; siehe „glimmox --help“|glimmox: keine Anzeige, auf der sich das Fenster öffnen ließe (ist DISPLAY gesetzt?)|glimmox: die Anzeige @D@ kann nicht geöffnet werden
it:de|de|Öffnet ein kleines Fenster in Form einer Ellipse aus Stein mit zwei Textfeldern:|glimmox: unbekannte Option „--bogus“; siehe „glimmox --help“|glimmox: unerwarteter Wert nach „--help“; siehe „glimmox --help“|glimmox: keine Anzeige, auf der sich das Fenster öffnen ließe (ist DISPLAY gesetzt?)|glimmox: die Anzeige @D@ kann nicht geöffnet werden
fr|fr|Ouvre une petite fenêtre en forme d’ellipse de pierre, avec deux zones de texte :|glimmox : option inconnue « --bogus » ; essayez « glimmox --help »|glimmox : valeur inattendue après « --help » ; essayez « glimmox --help »|glimmox : aucun affichage où ouvrir la fenêtre (DISPLAY est-il défini ?)|glimmox : impossible d’ouvrir l’affichage @D@
es|es|Abre una pequeña ventana con forma de elipse de piedra y dos cuadros de texto:|glimmox: opción desconocida «--bogus»; pruebe «glimmox --help»|glimmox: valor inesperado después de «--help»; pruebe «glimmox --help»|glimmox: no hay ninguna pantalla donde abrir la ventana (¿está definida DISPLAY?)|glimmox: no se puede abrir la pantalla @D@
ja|ja|石の楕円形をした小さなウィンドウを開きます。テキストボックスは二つあり、|glimmox: 不明なオプション '--bogus'。詳しくは 'glimmox --help' を実行してください。|glimmox: '--help' のあとに予期しない値があります。詳しくは 'glimmox --help' を実行してください。|glimmox: ウィンドウを開くディスプレイがありません (DISPLAY は設定されていますか?)|glimmox: ディスプレイ @D@ を開けません
ar|ar|يفتح نافذة صغيرة بيضاوية الشكل من الحجر، فيها مربعا نص:|glimmox: خيار غير معروف '--bogus'؛ جرّب 'glimmox --help'|glimmox: قيمة غير متوقعة بعد '--help'؛ جرّب 'glimmox --help'|glimmox: لا توجد شاشة تُفتح عليها النافذة (هل المتغير DISPLAY مضبوط؟)|glimmox: تعذّر فتح الشاشة @D@
TABLE

# The whole of the German help: the options and the exit statuses too.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=de "$PROGRAM" --help)
for line in '  -h, --help     Zeigt diese Hilfe an und beendet sich.' \
    'Exit-Status:' '  2  die Befehlszeile wurde nicht verstanden'; do
    grep -qxF -- "$line" <<<"$out" || fail "the German help lacks the line '$line'"
done
pass "the German help translates the options and the exit statuses"
