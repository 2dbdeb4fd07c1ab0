set(VESPRY_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
    <variant> <vector> <fmt/format.h>)

# vespry_precompile(<target> <header>...): a target whose precompiled header others reuse.
function(vespry_precompile target)
    add_library(${target} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_link_libraries(${target} PRIVATE vespry_options fmt::fmt)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

vespry_precompile(vespry_precompiled ${VESPRY_PRECOMPILED_HEADERS})

# The layers from the top row down. A layer uses only those of rows above its own, so none uses the server but app.
set(VESPRY_LAYERS base platform engine services quillon core slots server app)

# vespry_layer(<folder> [USES <library>...] [HIDES <library>...]): the library vespry_<folder>, made of every source
# in src/<folder> but main.cpp. Its include path holds a link to that one folder and not src/ itself, so including
# from a layer that it does not use fails to compile. What it HIDES is not passed on to the layers that use it.
# Files listed after OPTIMISED loop over pixels, and are optimised in every preset so that tests start quickly.
function(vespry_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES;OPTIMISED")
    list(FIND VESPRY_LAYERS ${folder} row)
    if(row LESS 0)
        message(FATAL_ERROR "src/${folder} is no layer; add it to VESPRY_LAYERS in its row")
    endif()
    foreach(library IN LISTS arg_USES arg_HIDES)
        if(library MATCHES "^vespry_(.+)$")
            list(FIND VESPRY_LAYERS ${CMAKE_MATCH_1} used_row)
            if(NOT used_row LESS row)
                message(FATAL_ERROR "${folder} may not use ${library}: that layer is not in a row above")
            endif()
        endif()
    endforeach()
    set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
    list(REMOVE_ITEM sources ${source_dir}/main.cpp)
    list(TRANSFORM arg_OPTIMISED PREPEND ${source_dir}/)
    list(REMOVE_ITEM sources ${arg_OPTIMISED})
    set_source_files_properties(${arg_OPTIMISED} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
    vespry_batch(sources ${PROJECT_SOURCE_DIR}/src)

    set(include_dir ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

    add_library(vespry_${folder} STATIC ${sources} ${arg_OPTIMISED})
    target_include_directories(vespry_${folder} PUBLIC ${include_dir})
    target_link_libraries(vespry_${folder} PUBLIC vespry_options ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(vespry_${folder} REUSE_FROM vespry_precompiled)
endfunction()
