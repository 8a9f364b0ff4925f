# Installs the build into a scratch prefix and checks that a desktop finds the program
# there: the executable, the launcher entry (valid, naming the program and its icon, taking
# files and claiming no file type), the icon in the hicolor theme, KDE's menu entry for
# selected files, the metadata software centres read, and the manual page.
#
# Expects BUILD_DIR, PREFIX and VERSION (the project's, which the manual page must name).

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(executable "${PREFIX}/bin/talvero")
set(entry "${PREFIX}/share/applications/example.dravonix.talvero.desktop")
set(icon "${PREFIX}/share/icons/hicolor/128x128/apps/example.dravonix.talvero.png")
set(servicemenu "${PREFIX}/share/kio/servicemenus/example.dravonix.talvero.rename.desktop")
set(metainfo "${PREFIX}/share/metainfo/example.dravonix.talvero.metainfo.xml")
set(manpage "${PREFIX}/share/man/man1/talvero.1")
set(completion "${PREFIX}/share/bash-completion/completions/talvero")
foreach(installed IN ITEMS "${executable}" "${entry}" "${icon}" "${servicemenu}" "${metainfo}" "${manpage}"
                           "${completion}")
    if(NOT EXISTS "${installed}")
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()

find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "the launcher entry does not validate:\n${output}")
endif()

file(STRINGS "${entry}" lines)
foreach(expected IN ITEMS "Exec=talvero %F" "Icon=example.dravonix.talvero" "GenericName=Batch File Renamer"
                          "Categories=Utility;FileTools;Qt;")
    if(NOT expected IN_LIST lines)
        message(FATAL_ERROR "the launcher entry lacks ${expected}")
    endif()
endforeach()

# Offered under "Open With" for any file, the default opener of none.
foreach(line IN LISTS lines)
    if(line MATCHES "^MimeType")
        message(FATAL_ERROR "the launcher entry claims file types: ${line}")
    endif()
endforeach()

# KDE's menu entry is a desktop file of KDE's own kind (Type=Service, which
# desktop-file-validate does not know), read only from an executable file.
execute_process(COMMAND test -x "${servicemenu}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the menu entry is not executable: ${servicemenu}")
endif()
file(STRINGS "${servicemenu}" lines)
foreach(expected IN ITEMS "[Desktop Entry]" "Type=Service" "X-KDE-ServiceTypes=KonqPopupMenu/Plugin"
                          "MimeType=all/all;" "Actions=renameWithTalvero;" "[Desktop Action renameWithTalvero]"
                          "Name=Rename with Talvero" "Exec=talvero %F" "Icon=example.dravonix.talvero")
    if(NOT expected IN_LIST lines)
        message(FATAL_ERROR "the menu entry lacks ${expected}")
    endif()
endforeach()

find_program(appstreamcli appstreamcli REQUIRED)
execute_process(COMMAND "${appstreamcli}" validate --no-net "${metainfo}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EW]:")
    message(FATAL_ERROR "the metadata does not validate:\n${output}")
endif()
file(READ "${metainfo}" metadata)
foreach(expected IN ITEMS "<id>example.dravonix.talvero</id>"
                          "<launchable type=\"desktop-id\">example.dravonix.talvero.desktop</launchable>"
                          "<metadata_license>CC0-1.0</metadata_license>"
                          "<project_license>LicenseRef-proprietary</project_license>"
                          "<content_rating type=\"oars-1.1\"" "<image>https://dravonix.example/"
                          "<summary xml:lang=\"sr\">" "<summary xml:lang=\"sr@latin\">" "<p xml:lang=\"sr\">"
                          "<p xml:lang=\"sr@latin\">")
    string(FIND "${metadata}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the metadata lacks ${expected}")
    endif()
endforeach()

# groff reads the page as man does and warns about anything it cannot set.
find_program(groff groff REQUIRED)
execute_process(COMMAND "${groff}" -man -ww -z "${manpage}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "the manual page has problems:\n${output}")
endif()
file(STRINGS "${manpage}" title LIMIT_COUNT 1)
if(NOT title MATCHES "\"Talvero ${VERSION}\"")
    message(FATAL_ERROR "the manual page does not name version ${VERSION}: ${title}")
endif()

# bash completes the commands, their options and values with it, as bash-completion loads it.
find_program(bash bash REQUIRED)
execute_process(COMMAND "${bash}" "${CMAKE_CURRENT_LIST_DIR}/check_completion.sh" "${completion}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the bash completion does not complete as it should (${result}):\n${output}")
endif()

# A PNG's width and height are the two big-endian numbers after the IHDR tag.
file(READ "${icon}" size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "0000008000000080")
    message(FATAL_ERROR "the icon is not 128 x 128 pixels")
endif()
message(STATUS "installed into ${PREFIX}")
