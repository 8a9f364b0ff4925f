# Installs the build into a scratch prefix and checks that a desktop finds the program
# there: the executable, the launcher entry (valid, naming the program and its icon)
# and the icon in the hicolor theme.
#
# Expects BUILD_DIR and PREFIX.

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
foreach(installed IN ITEMS "${executable}" "${entry}" "${icon}")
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
foreach(expected IN ITEMS "Exec=talvero" "Icon=example.dravonix.talvero" "GenericName=Batch File Renamer"
                          "Categories=Utility;FileTools;Qt;")
    if(NOT expected IN_LIST lines)
        message(FATAL_ERROR "the launcher entry lacks ${expected}")
    endif()
endforeach()

# A PNG's width and height are the two big-endian numbers after the IHDR tag.
file(READ "${icon}" size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "0000008000000080")
    message(FATAL_ERROR "the icon is not 128 x 128 pixels")
endif()
message(STATUS "installed into ${PREFIX}")
