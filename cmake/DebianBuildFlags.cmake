# Compiles and links with Debian's hardening flags, as dpkg-buildflags gives
# them to a package build: stack protector, fortified functions, format
# checks, read-only relocations and immediate binding. The optimisation and
# debug flags stay with the build type, and file paths are left alone so that
# ccache can share objects between source folders. Where there is no
# dpkg-buildflags (off Debian), the build goes on with the compiler's own.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(QV_DEB_${kind} UNIX_COMMAND "${flags}")
endforeach()
add_compile_options(${QV_DEB_CPPFLAGS} ${QV_DEB_CXXFLAGS})
add_link_options(${QV_DEB_LDFLAGS})
