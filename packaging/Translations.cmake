# The menu entry, the AppStream metadata and the manual page in every language of po/LINGUAS,
# included by this folder's CMakeLists.txt once the English manual page has a rule. gettext merges
# po/<lang>.po into the desktop entry and the metainfo; po4a translates the English manual page
# with po/man/<lang>.po. `cmake --build build --target glimmox_pot` extracts both templates again
# and brings every .po up to date with them.
find_program(GLIMMOX_MSGFMT msgfmt REQUIRED)
find_program(GLIMMOX_XGETTEXT xgettext REQUIRED)
find_program(GLIMMOX_MSGMERGE msgmerge REQUIRED)
find_program(GLIMMOX_PO4A_TRANSLATE po4a-translate REQUIRED)
find_program(GLIMMOX_PO4A_UPDATEPO po4a-updatepo REQUIRED)
# AppStream's own rules say which metainfo elements are translated (the ones gettext carries are
# older and know nothing of translate="no"), so gettext looks there first.
find_path(GLIMMOX_APPSTREAM_GETTEXT_DIR its/metainfo.its
    PATHS /usr/share/gettext /usr/local/share/gettext NO_DEFAULT_PATH)
if(NOT GLIMMOX_APPSTREAM_GETTEXT_DIR)
    message(FATAL_ERROR "AppStream's gettext rules (its/metainfo.its, Debian package appstream) are missing")
endif()
set(gettext_env ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${GLIMMOX_APPSTREAM_GETTEXT_DIR})

set(po_dir ${PROJECT_SOURCE_DIR}/po)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(man_catalogue ${PROJECT_SOURCE_DIR}/tools/man_catalogue.py)
file(STRINGS ${po_dir}/LINGUAS GLIMMOX_LANGUAGES REGEX "^[^#]")
# The folder too, so that adding or removing an addendum (below) configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_dir}/LINGUAS ${po_dir}/man)
list(TRANSFORM GLIMMOX_LANGUAGES PREPEND ${po_dir}/ OUTPUT_VARIABLE metadata_po)
list(TRANSFORM metadata_po APPEND .po)

# The name stays "Glimmox" in every language: only these keys are translated.
set(desktop_keys --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords)
set(desktop_in ${CMAKE_CURRENT_SOURCE_DIR}/${GLIMMOX_APP_ID}.desktop.in)
set(metainfo_in ${CMAKE_CURRENT_SOURCE_DIR}/${GLIMMOX_APP_ID}.metainfo.xml.in)
set(desktop ${generated}/${GLIMMOX_APP_ID}.desktop)
set(metainfo ${generated}/${GLIMMOX_APP_ID}.metainfo.xml)

add_custom_command(OUTPUT ${desktop}
    COMMAND ${GLIMMOX_MSGFMT} --desktop ${desktop_keys} --template=${desktop_in} -d ${po_dir}
        -o ${desktop}
    DEPENDS ${desktop_in} ${metainfo_po} ${po_dir}/LINGUAS VERBATIM)
# AppStream 1.0 names the developer in a <developer> block with an id and calls <developer_name>
# deprecated; AppStream 0.16 (Debian 12) knows only <developer_name> and does not read the block,
# so there the block becomes that element.
file(READ ${metainfo_in} metainfo_text)
if(GLIMMOX_APPSTREAM_VERSION VERSION_LESS 1.0)
    set(developer_block "<developer id=\"[^\"]*\">[ \n]*<name( [^>]*)?>([^<]*)</name>[ \n]*</developer>")
    string(REGEX MATCH "${developer_block}" found "${metainfo_text}")
    if(NOT found)
        message(FATAL_ERROR "${metainfo_in} has no <developer> block to write as <developer_name>")
    endif()
    string(REGEX REPLACE "${developer_block}" "<developer_name\\1>\\2</developer_name>"
        metainfo_text "${metainfo_text}")
endif()
file(CONFIGURE OUTPUT ${generated}/${GLIMMOX_APP_ID}.metainfo.xml.in CONTENT "${metainfo_text}"
    @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_in})
add_custom_command(OUTPUT ${metainfo}
    COMMAND ${gettext_env} ${GLIMMOX_MSGFMT} --xml
        --template=${generated}/${GLIMMOX_APP_ID}.metainfo.xml.in -d ${po_dir} -o ${metainfo}
    DEPENDS ${generated}/${GLIMMOX_APP_ID}.metainfo.xml.in ${metadata_po} ${po_dir}/LINGUAS
    VERBATIM)
install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
set(translated_files ${desktop} ${metainfo})

# po4a writes each page even where a message lacks its translation (that paragraph stays
# English); the translations test is what holds every page complete. A language's formatting
# requests that no English message carries come from its po4a addendum, po/man/<lang>.add.
foreach(lang IN LISTS GLIMMOX_LANGUAGES)
    set(page ${PROJECT_BINARY_DIR}/man/${lang}/glimmox.1)
    set(addendum)
    if(EXISTS ${po_dir}/man/${lang}.add)
        set(addendum ${po_dir}/man/${lang}.add)
    endif()
    list(TRANSFORM addendum PREPEND --addendum= OUTPUT_VARIABLE addendum_option)
    # What --help says too comes from the program's own catalogue, in the wording --help uses.
    set(catalogue ${PROJECT_SOURCE_DIR}/translations/glimmox_${lang}.ts)
    set(page_po ${PROJECT_BINARY_DIR}/man/${lang}.po)
    add_custom_command(OUTPUT ${page_po}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND Python3::Interpreter ${man_catalogue} --page ${catalogue} ${po_dir}/man/${lang}.po
            ${page_po}
        DEPENDS ${man_catalogue} ${catalogue} ${po_dir}/man/${lang}.po VERBATIM)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/${lang}
        COMMAND ${GLIMMOX_PO4A_TRANSLATE} --format man --master ${manual} --master-charset UTF-8
            --po ${page_po} --localized ${page} --localized-charset UTF-8 --keep 0
            ${addendum_option}
        COMMAND gzip -9 -n -k -f ${page}
        DEPENDS ${manual} ${page_po} ${addendum} VERBATIM)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${lang}/man1)
    list(APPEND translated_files ${page}.gz)
endforeach()
add_custom_target(glimmox_translations ALL DEPENDS ${translated_files})

# Run by hand after an English text changes: new and changed messages then show as untranslated
# or fuzzy in each .po, and the translations test fails until they are translated.
set(update_po)
foreach(lang IN LISTS GLIMMOX_LANGUAGES)
    list(APPEND update_po
        COMMAND Python3::Interpreter ${man_catalogue}
            ${PROJECT_SOURCE_DIR}/translations/glimmox_${lang}.ts ${po_dir}/man/${lang}.po
            ${po_dir}/man/${lang}.po
        COMMAND ${GLIMMOX_MSGMERGE} --quiet --update --backup=none --previous
            ${po_dir}/${lang}.po ${po_dir}/glimmox.pot
        COMMAND ${GLIMMOX_MSGMERGE} --quiet --update --backup=none --previous
            ${po_dir}/man/${lang}.po ${po_dir}/man/glimmox.pot)
endforeach()
add_custom_target(glimmox_pot
    COMMAND ${gettext_env} ${GLIMMOX_XGETTEXT} --from-code=UTF-8 ${desktop_keys}
        --package-name=Glimmox "--copyright-holder=The Glimmox developers"
        --msgid-bugs-address=glimmox@users.noreply.github.com -o po/glimmox.pot packaging/${GLIMMOX_APP_ID}.desktop.in
        packaging/${GLIMMOX_APP_ID}.metainfo.xml.in
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}
        ${GLIMMOX_PO4A_UPDATEPO} --format man --master glimmox.1 --master-charset UTF-8
        --po ${po_dir}/man/glimmox.pot --package-name Glimmox
        --copyright-holder "The Glimmox developers"
    ${update_po}
    DEPENDS ${manual}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
