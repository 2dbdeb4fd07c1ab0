# Most of a small file's compile time goes into headers and templates that its neighbours need too, so the files of a
# folder are compiled in batches, three times as fast. The price: names in their unnamed namespaces must not clash.
set(VESPRY_BATCH_SIZE 10 CACHE STRING "How many source files of a folder are compiled as one; 1 for editors and linters")

# vespry_batch(<variable> <root>): replaces the source files in <variable> by batches, which include them by their
# path below <root>. CMake's own unity files hold absolute paths, so checkouts could not share their cached objects.
function(vespry_batch variable root)
    if(VESPRY_BATCH_SIZE LESS_EQUAL 1)
        return()
    endif()
    set(names "")
    foreach(source IN LISTS ${variable})
        file(RELATIVE_PATH path ${root} ${source})
        cmake_path(GET path PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        list(LENGTH files_of_${folder} count)
        list(APPEND files_of_${folder} ${path})
        math(EXPR number "${count} / ${VESPRY_BATCH_SIZE} + 1")
        list(APPEND names ${folder}_${number})
        string(APPEND text_of_${folder}_${number} "#include \"${path}\"\n")
    endforeach()

    list(REMOVE_DUPLICATES names)
    set(batches "")
    foreach(name IN LISTS names)
        set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${text_of_${name}}" @ONLY)
        list(APPEND batches ${batch})
    endforeach()
    set(${variable} ${batches} PARENT_SCOPE)
endfunction()
