# qv_export_headers(TARGET [PRIVATE])
# Lets TARGET include the headers of the calling folder as "<folder>/name.h",
# <folder> being its path from the top of the tree, and, unless PRIVATE,
# everything that links TARGET too. Each target's include root holds a link to
# its own folder alone, so a file can include only the headers of the targets
# it links, and the build keeps the layers apart.
function(qv_export_headers target)
    cmake_parse_arguments(ARG "PRIVATE" "" "" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    if(ARG_PRIVATE)
        target_include_directories(${target} PRIVATE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
