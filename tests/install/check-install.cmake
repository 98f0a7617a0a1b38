# cmake -DBUILD_DIR=… -DPREFIX=… -P check-install.cmake
# Installs into PREFIX (emptied first), then fails on a missing file or a file the desktop's own
# validators reject.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(id example.qingyou_soft.Xingli)
foreach(f
        bin/xingli
        bin/xingli-sim
        share/xingli/Graphic/Title.bmp
        share/xingli/Graphic/Kabe.bmp
        share/xingli/Sound
        share/applications/${id}.desktop
        share/metainfo/${id}.metainfo.xml
        share/icons/hicolor/32x32/apps/${id}.png
        share/icons/hicolor/256x256/apps/${id}.png)
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "the install tree lacks ${f}")
    endif()
endforeach()

find_program(DESKTOP_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${DESKTOP_VALIDATE} ${PREFIX}/share/applications/${id}.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()

find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --explain ${PREFIX}/share/metainfo/${id}.metainfo.xml
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()
message(STATUS "install tree in ${PREFIX} validates")
