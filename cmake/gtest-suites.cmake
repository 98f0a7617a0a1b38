cmake_minimum_required(VERSION 3.25)
# cmake -DEXE=<test program> -DPREFIX=<name prefix> -DOUT=<ctest file> -DTIMEOUT=<s> -P gtest-suites.cmake
#
# Registers one ctest test per GoogleTest suite of a test program, run after the program is linked.
# A suite's tests share one process (`--gtest_filter=Suite.*`): starting a sanitized program with Qt
# costs more than most tests, and a suite's tests are written to run one after another anyway. A
# failure still names its test: ctest shows the suite, its output the failed `Suite.Test` lines.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${EXE} --gtest_list_tests
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${out}${err}")
endif()

# The listing names a suite at the start of a line, ending in a dot (a typed or parameterised one
# followed by "# TypeParam = …"); its tests follow, indented.
string(REPLACE ";" "\\;" out "${out}")
string(REPLACE "\n" ";" lines "${out}")
set(suites)
foreach(line ${lines})
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
endforeach()
list(REMOVE_DUPLICATES suites)

set(text "")
foreach(suite ${suites})
    set(name "${PREFIX}.${suite}")
    string(APPEND text
        "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen"
        " TIMEOUT ${TIMEOUT} LABELS ${PREFIX})\n")
endforeach()
file(WRITE ${OUT} "${text}")
