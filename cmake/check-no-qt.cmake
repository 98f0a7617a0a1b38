# The simulation is plain C++: a Qt include anywhere in it breaks the headless runner and the tests.
file(GLOB_RECURSE sources ${SOURCE_DIR}/core/* ${SOURCE_DIR}/world/* ${SOURCE_DIR}/office/*
     ${SOURCE_DIR}/dev/* ${SOURCE_DIR}/staff/* ${SOURCE_DIR}/company/* ${SOURCE_DIR}/amuse/*
     ${SOURCE_DIR}/game/*)
foreach(f ${sources})
    file(STRINGS ${f} hits REGEX "#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
    if(hits)
        message(FATAL_ERROR "${f} includes Qt: ${hits}")
    endif()
endforeach()
