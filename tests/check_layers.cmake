# Fails when a source file includes a file of a higher layer, when a file below the
# widgets includes a header of Qt's GUI or widget modules, or when a file outside metadata/
# includes a header of the libraries that read what files hold. Linking the lower library
# against Qt Core alone does not stop a header include; this does.
#
# Expects SOURCE_DIR and FORBIDDEN_HEADER_DIRS (the include folders of QtGui and QtWidgets).

cmake_minimum_required(VERSION 3.25)

# Each layer, lowest first: a file may include files of its own layer and the ones before.
# Long work serves the list and the main window; the language dialog, opened by the main
# window, sits below it; start-up, which makes the window, is the top.
set(layers config names metadata engine history recipe cli work table language about mainwindow app)
# The folders that must do without widgets and without the GUI module.
set(core_layers config names metadata engine history recipe cli)

function(layer_rank folder result)
    list(FIND layers "${folder}" rank)
    set(${result} ${rank} PARENT_SCOPE)
endfunction()

set(problems "")
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h.in")
foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" folder "${source}")
    layer_rank("${folder}" rank)
    if(rank LESS 0)
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            set(included "${CMAKE_MATCH_1}")
            if(included MATCHES "^ui_")
                set(included_folder "${folder}")
                if(folder IN_LIST core_layers)
                    list(APPEND problems "${source}: includes the form ${included}")
                endif()
                continue()
            endif()
            string(REGEX MATCH "^[^/]+" included_folder "${included}")
            layer_rank("${included_folder}" included_rank)
            if(included_folder STREQUAL "tests")
                list(APPEND problems "${source}: includes the tests' ${included}")
            elseif(included_rank GREATER rank)
                list(APPEND problems "${source}: includes ${included} of the higher layer ${included_folder}/")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<((exiv2|taglib|libav[a-z]*)/[^>]+)>" AND NOT folder STREQUAL "metadata")
            list(APPEND problems "${source}: includes ${CMAKE_MATCH_1}, a header of a library only metadata/ may name")
        elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>" AND folder IN_LIST core_layers)
            set(header "${CMAKE_MATCH_1}")
            if(header MATCHES "^Qt(Gui|Widgets)/")
                list(APPEND problems "${source}: includes ${header}")
                continue()
            endif()
            foreach(directory IN LISTS FORBIDDEN_HEADER_DIRS)
                if(EXISTS "${directory}/${header}")
                    list(APPEND problems "${source}: includes ${header}, a header of ${directory}")
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n" report)
    message(FATAL_ERROR "layers crossed:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files keep to their layers")
