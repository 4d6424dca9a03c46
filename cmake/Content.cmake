# Bakes content/ into what the game loads. docs/content.md describes both.

set(contentDir ${PROJECT_SOURCE_DIR}/content)
if("$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(cacheDir $ENV{HOME}/.cache/stickleback)
else()
    set(cacheDir $ENV{XDG_CACHE_HOME}/stickleback)
endif()

# The artwork and the typeface are installed once per lock file, for every checkout and preset to share.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${contentDir}/package-lock.json)
file(SHA1 ${contentDir}/package-lock.json lockHash)
set(packagesDir ${cacheDir}/packages-${lockHash})
file(LOCK ${cacheDir}/packages.lock)
if(NOT EXISTS ${packagesDir}/installed)
    file(COPY ${contentDir}/package.json ${contentDir}/package-lock.json DESTINATION ${packagesDir})
    execute_process(COMMAND npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
        WORKING_DIRECTORY ${packagesDir} COMMAND_ERROR_IS_FATAL ANY)
    file(TOUCH ${packagesDir}/installed)
endif()
file(LOCK ${cacheDir}/packages.lock RELEASE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packagesDir}/installed)

if(CMAKE_CROSSCOMPILING)
    # Baked content is the same for every processor, so the native baker makes it.
    set(baker ${PROJECT_SOURCE_DIR}/build/release/bin/stickleback-bake)
    add_custom_target(native-baker COMMAND ${PROJECT_SOURCE_DIR}/scripts/build release stickleback-bake
        BYPRODUCTS ${baker})
else()
    pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET libcrypto librsvg-2.0 libwebp libzip)
    file(GLOB_RECURSE bakeSources CONFIGURE_DEPENDS tools/bake/*.cpp)
    list(FILTER bakeSources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(bake STATIC ${bakeSources})
    target_include_directories(bake PUBLIC tools)
    # Fast in every preset, since every build waits for it.
    target_compile_options(bake PRIVATE -O2 -fno-math-errno -fno-sanitize=all)
    target_link_libraries(bake PUBLIC common PRIVATE PkgConfig::BakeLibraries Threads::Threads)
    stickleback_program(stickleback-bake tools/bake bake)
    set(baker stickleback-bake)

    # A change to the code that makes images must not be answered from the cache.
    file(GLOB artCode CONFIGURE_DEPENDS tools/bake/art/* tools/bake/Studio.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${artCode})
    set(artCodeHash "")
    foreach(file ${artCode})
        file(SHA1 ${file} fileHash)
        string(SHA1 artCodeHash "${artCodeHash}${fileHash}")
    endforeach()
    set_property(SOURCE tools/bake/Cache.cpp PROPERTY COMPILE_DEFINITIONS BAKE_ART_CODE_HASH="${artCodeHash}")
    set_property(SOURCE tools/bake/Main.cpp PROPERTY COMPILE_DEFINITIONS
        BAKE_PACKAGES_DIR="${packagesDir}/node_modules" BAKE_CACHE_DIR="${cacheDir}/baked")
    set_property(SOURCE tools/bake/Main.cpp PROPERTY COMPILE_OPTIONS -O0) # slow to compile, and never hot
endif()

file(GLOB_RECURSE contentFiles CONFIGURE_DEPENDS ${contentDir}/*)
file(CONFIGURE OUTPUT content-files.txt CONTENT "${contentFiles}") # so that removing a file bakes again
add_custom_command(OUTPUT baked.stamp
    COMMAND ${baker} --content ${contentDir} --out ${STICKLEBACK_SHARE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch baked.stamp
    DEPENDS ${baker} ${contentFiles} ${PROJECT_BINARY_DIR}/content-files.txt
    COMMENT "Baking content")
add_custom_target(content ALL DEPENDS baked.stamp)
