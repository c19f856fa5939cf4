#!/usr/bin/env bash
# translations_test.sh SOURCE_DIR BUILD_DIR: every language of po/LINGUAS has its two catalogues,
# the committed templates say what the menu entry, the metainfo and the English manual page say
# now, and each catalogue translates every message of them, none fuzzy, in a form msgfmt --check
# accepts, keeping the markup, the program's name and the keyword list's form. A table of broken
# copies shows that each of those faults is caught.
set -euo pipefail
SOURCE=$(cd "$1" && pwd)
BUILD=$(cd "$2" && pwd)
PO=$SOURCE/po
APP_ID=io.github.glimmox.Glimmox

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT

mapfile -t languages < <(grep -v '^#' "$PO/LINGUAS" | tr -s ' \t' '\n' | sed '/^$/d')
[ ${#languages[@]} -gt 0 ] || fail "po/LINGUAS names no language"
for folder in "$PO" "$PO/man"; do
    actual=$(cd "$folder" && ls -- *.po | sed 's/\.po$//' | sort)
    [ "$actual" = "$(printf '%s\n' "${languages[@]}" | sort)" ] ||
        fail "${folder#"$SOURCE"/} holds catalogues for $(echo $actual), po/LINGUAS names ${languages[*]}"
done
pass "po/ and po/man/ hold one catalogue for each language of po/LINGUAS: ${languages[*]}"

# The templates as the build extracts them now (the glimmox_pot target's commands).
(cd "$SOURCE" && GETTEXTDATADIRS=/usr/share/gettext xgettext --from-code=UTF-8 \
    --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords \
    -o "$OUT/glimmox.pot" packaging/$APP_ID.desktop.in packaging/$APP_ID.metainfo.xml.in)
(cd "$BUILD" && po4a-updatepo --format man --master glimmox.1 --master-charset UTF-8 \
    --po "$OUT/man.pot" >/dev/null 2>&1) || fail "po4a cannot extract the manual page's messages"
for pair in "glimmox.pot:$PO/glimmox.pot" "man.pot:$PO/man/glimmox.pot"; do
    fresh=$OUT/${pair%%:*}
    committed=${pair#*:}
    msgcmp --use-untranslated "$committed" "$fresh" 2>"$OUT/msgcmp" &&
        msgcmp --use-untranslated "$fresh" "$committed" 2>>"$OUT/msgcmp" ||
        fail "${committed#"$SOURCE"/} is not what the build extracts now; run" \
            "cmake --build build --target glimmox_pot: $(cat "$OUT/msgcmp")"
done
pass "po/glimmox.pot and po/man/glimmox.pot hold exactly the messages the build extracts"

# check_po TEMPLATE CATALOGUE: empty when the catalogue, brought up to date with the template,
# translates all of it soundly; otherwise what is wrong.
check_po() {
    local merged=$OUT/merged.po statistics
    msgmerge --quiet --no-fuzzy-matching -o "$merged" "$2" "$1" >"$OUT/msgmerge" 2>&1 || {
        echo "msgmerge: $(cat "$OUT/msgmerge")"
        return 0
    }
    statistics=$(msgfmt --check --statistics -o /dev/null "$merged" 2>&1) || {
        echo "msgfmt --check: $statistics"
        return 0
    }
    grep -qE '^[0-9]+ translated messages?\.$' <<<"$statistics" || echo "$statistics"
    # Run for each message with its msgid in the environment and its msgstr on standard input.
    # Builtins only: it runs once for every message.
    msgexec -i "$merged" bash -c '
        msgid=$MSGEXEC_MSGID
        IFS= read -r -d "" msgstr || true
        [ -n "$msgid" ] || exit 0
        for token in "Glimmox" "glimmox" "B<" "I<" "\\," "\\/"; do
            in_msgid=${msgid//"$token"/}
            in_msgstr=${msgstr//"$token"/}
            (( ${#msgid} - ${#in_msgid} == ${#msgstr} - ${#in_msgstr} )) ||
                { echo "\"$msgstr\" does not keep the $token of \"$msgid\""; exit 1; }
        done
        if [[ $msgid == *\; ]]; then
            [[ $msgstr == *\; && $msgstr != *\;\;* && $msgstr != \;* ]] ||
                { echo "\"$msgstr\" is not a list of keywords each ended by a semicolon"; exit 1; }
        fi' 2>&1 || true
}

# What --help says too, the manual page says in --help's words: po/man/<lang>.po holds the copy
# that tools/man_catalogue.py makes from the program's catalogue (glimmox_pot makes it).
messages_of() { msgcat --no-wrap --sort-output --no-location "$1" | grep -v '^#'; }
for language in "${languages[@]}"; do
    python3 "$SOURCE/tools/man_catalogue.py" "$SOURCE/translations/glimmox_$language.ts" \
        "$PO/man/$language.po" "$OUT/shared.po"
    difference=$(diff <(messages_of "$PO/man/$language.po") <(messages_of "$OUT/shared.po") || true)
    [ -z "$difference" ] || fail "po/man/$language.po words what --help says otherwise than" \
        "translations/glimmox_$language.ts; run cmake --build build --target glimmox_pot: $difference"
done
pass "every manual page catalogue words what --help says as the program's catalogue does"

for language in "${languages[@]}"; do
    for pair in "glimmox.pot:$language.po" "man/glimmox.pot:man/$language.po"; do
        problems=$(check_po "$PO/${pair%%:*}" "$PO/${pair#*:}")
        [ -z "$problems" ] || fail "po/${pair#*:}: $problems"
    done
    pass "$language: both catalogues translate every message, none fuzzy, markup and name kept"
done

# Broken copies of a sound catalogue: name | catalogue | sed expression that breaks it.
while IFS='|' read -r name catalogue fault; do
    template=glimmox.pot
    [[ $catalogue != man/* ]] || template=man/glimmox.pot
    sed -e "$fault" "$PO/$catalogue" >"$OUT/broken.po"
    ! cmp -s "$PO/$catalogue" "$OUT/broken.po" || fail "$name: the fault changes nothing"
    [ -n "$(check_po "$PO/$template" "$OUT/broken.po")" ] || fail "$name: the fault is not caught"
    pass "caught: $name"
done <<'TABLE'
a message left untranslated|de.po|/^msgid "Text Mirror"/{n;s/.*/msgstr ""/}
a translation marked fuzzy|fr.po|/^msgid "Text Mirror"/i #, fuzzy
a message missing|es.po|/^msgid "Text Mirror"/,/^$/d
a translation for an old text only|ja.po|s/^msgid "Text Mirror"/msgid "Mirror of Text"/
the keyword list without its last semicolon|de.po|/^msgid "text;reverse/{n;s/;"$/"/}
an empty keyword|fr.po|/^msgid "text;reverse/{n;s/;/;;/}
the program's name translated|de.po|/^"Glimmox ist/s/^"Glimmox/"Glimmix/
a line break the original lacks|ar.po|/^msgid "Text Mirror"/{n;s/^msgstr "/msgstr "\\n/}
a broken quote|es.po|/^msgid "Text Mirror"/{n;s/"$//}
bold markup dropped|man/de.po|s/B<xcb> oder B<wayland>/xcb oder B<wayland>/
an italic correction dropped|man/ja.po|s/I<\\\\,オプション\\\\\/>/I<オプション>/
the name line without the program|man/fr.po|s/^"glimmox - affiche/"affiche/
TABLE
