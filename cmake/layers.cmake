# The layer table of docs/architecture.md is the one list of source folders: the build takes the
# simulation's folders from it, and cmake/check-layers.cmake checks every include against it. A row is
#
#   | `key` | `target`, … | `allowed`, … | why |
#
# where key is a folder of src/ (`dev`) or a path below one (`app/main.cpp`) that overrides its folder's
# row, "Built into" names the targets the files end up in, and "May include" lists folders (`dev`) or
# single headers (`game/step_frame.h`). A file follows the row with the longest key that contains it.

# The targets that link Qt; every other row is plain C++ and must not include it.
set(XL_QT_TARGETS xingli_ui xingli)

# xl_read_layer_table(TABLE): sets XL_LAYER_KEYS, and per key (with / and . as _) XL_LAYER_<key>_BUILT and
# XL_LAYER_<key>_ALLOW, in the caller's scope.
function(xl_read_layer_table table)
    file(STRINGS ${table} rows ENCODING UTF-8 REGEX "^\\| `[a-z_][a-z0-9_./-]*` \\|")
    set(keys)
    foreach(row ${rows})
        if(NOT row MATCHES "^\\| `([a-z_][a-z0-9_./-]*)` \\|([^|]*)\\|([^|]*)\\|")
            message(FATAL_ERROR "${table}: a layer row needs a key, its targets and what it may include:\n  ${row}")
        endif()
        set(key ${CMAKE_MATCH_1})
        set(built_cell "${CMAKE_MATCH_2}")
        set(allowed_cell "${CMAKE_MATCH_3}")
        string(REGEX MATCHALL "`[^`]+`" built "${built_cell}")
        string(REGEX MATCHALL "`[^`]+`" allowed "${allowed_cell}")
        string(REPLACE "`" "" built "${built}")
        string(REPLACE "`" "" allowed "${allowed}")
        if(NOT built)
            message(FATAL_ERROR "${table}: the row of `${key}` names no target it is built into")
        endif()
        if(key IN_LIST keys)
            message(FATAL_ERROR "${table}: `${key}` has two rows")
        endif()
        list(APPEND keys ${key})
        string(MAKE_C_IDENTIFIER "${key}" id)
        set(XL_LAYER_${id}_BUILT ${built} PARENT_SCOPE)
        set(XL_LAYER_${id}_ALLOW ${allowed} PARENT_SCOPE)
    endforeach()
    if(NOT keys)
        message(FATAL_ERROR "${table} has no layer table")
    endif()
    set(XL_LAYER_KEYS ${keys} PARENT_SCOPE)
endfunction()

# xl_layer_folders(out target): the top-level folders whose row is built into target, e.g. the
# simulation's folders for xingli_sim.
function(xl_layer_folders out target)
    set(folders)
    foreach(key ${XL_LAYER_KEYS})
        string(MAKE_C_IDENTIFIER "${key}" id)
        if(NOT key MATCHES "/" AND target IN_LIST XL_LAYER_${id}_BUILT)
            list(APPEND folders ${key})
        endif()
    endforeach()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()
