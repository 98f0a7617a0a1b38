cmake_minimum_required(VERSION 3.25)
# cmake -DCHECK=<check-layers.cmake> -DFIXTURE=<fixture> -P expect-failures.cmake
#
# The fixture's tree breaks each layer rule once, in each way an include can be written, beside
# includes the table allows; the check must fail and report exactly the lines of expected.txt: one
# missing is a bypass that got through, one extra is an allowed include refused.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE}/src -DTABLE=${FIXTURE}/layers.md -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree that breaks its rules:\n${out}${err}")
endif()

string(REPLACE ";" "\\;" err "${err}")
string(REPLACE "\n" ";" lines "${err}")
set(reported)
foreach(line ${lines})
    if(line MATCHES "^layers: (.*)$")
        list(APPEND reported "${CMAKE_MATCH_1}")
    endif()
endforeach()
file(STRINGS ${FIXTURE}/expected.txt expected)

set(problems)
foreach(line ${expected})
    if(NOT line IN_LIST reported)
        list(APPEND problems "not caught: ${line}")
    endif()
endforeach()
foreach(line ${reported})
    if(NOT line IN_LIST expected)
        list(APPEND problems "refused although allowed: ${line}")
    endif()
endforeach()
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "The layer check on ${FIXTURE}:\n  ${text}\nIts whole output:\n${err}")
endif()
