set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(VESPRY_SANITIZE "Check addresses, leaks and undefined behaviour" OFF)

# No fused multiply-add: one seed must give one run on every processor.
# g++ 12 reports overlaps inside std::string that cannot happen, and takes the files of a batch for headers.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-subobject-linkage -ffp-contract=off)

# Relative paths in the cache's keys let several checkouts share one cache. Without the inode cache, every look-up
# would hash the whole precompiled header.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    # mold needs no symbol index, so a library can be a mere list of its object files.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

# What the game's libraries, programs and tests are compiled with. The baker goes without, to stay fast.
add_library(vespry_options INTERFACE)
if(VESPRY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(vespry_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    # Every test is a process, and relocating an instrumented program would take longer than most of them.
    target_link_options(vespry_options INTERFACE ${sanitizers} -no-pie)
endif()
