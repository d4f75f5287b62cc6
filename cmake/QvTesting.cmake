# qv_add_test(NAME SOURCES a.cpp b.cpp [LIBRARIES x y] [PROPERTIES ...])
# One QtTest executable registered with CTest, with the test-support library;
# widgets run on the offscreen platform. Each test has data and settings
# folders of its own in the build tree, so that what the editor keeps there
# (its history, update logs, its language) never lands in the user's, and
# speaks English whatever the desktop's language.
function(qv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE QvTestSupport ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-data;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-config;LANGUAGE=;LC_ALL=C.UTF-8"
        TIMEOUT 300
        ${ARG_PROPERTIES})
endfunction()
