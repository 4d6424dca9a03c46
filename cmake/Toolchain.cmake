# Compiler settings shared by every target, and the functions that declare one.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(STICKLEBACK_SHARE_DIR ${PROJECT_BINARY_DIR}/share/stickleback)

# Game rules depend on exact 32-bit float results, so nothing may be fused or reordered.
add_compile_options(-ffp-contract=off)
add_compile_options(-pthread)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Werror)
# g++ 12 reports these inside the standard library's own inlined code.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi)
endif()
add_link_options(LINKER:--as-needed)

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# With paths made relative, checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    # Without this, clang stamps the precompiled header with the time it was made, and no build hits the cache.
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        add_compile_options(-Xclang -fno-pch-timestamp)
    endif()
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A library of every source below `folder` except its Main.cpp.
function(stickleback_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Common.cpp)
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# The thin executable over a library: `folder`/Main.cpp.
function(stickleback_program name folder library)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/Main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${library})
    endif()
endfunction()
