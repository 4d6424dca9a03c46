# The fuzz targets of tools/fuzz, for the `fuzz` preset: those and what they link, and none of the rest of the game.

# The folders that hold what the targets read and everything that it calls. A static library links only the objects
# that are used, so a folder may hold more; a new call out of them shows as a missing symbol when a target links.
file(GLOB fuzzedSources CONFIGURE_DEPENDS
    src/game/core/config/*.cpp src/game/core/save/*.cpp src/game/core/logging/*.cpp src/game/core/resources/*.cpp
    src/game/core/timers/*.cpp src/game/common/kit/*.cpp src/game/common/math/*.cpp src/game/board/items/*.cpp
    src/game/board/levels/*.cpp src/game/collections/*.cpp src/game/events/quests/*.cpp src/game/farm/*.cpp
    src/game/shop/catalogue/*.cpp src/host/native/*.cpp src/game/common/hud/SafeArea.cpp)
file(GLOB_RECURSE sdkSources CONFIGURE_DEPENDS src/game/sdk/*.cpp)
# The bake's zip writer packs the bundles that mutations change, and the seeds' slimmed ones.
pkg_check_modules(ZipLibrary REQUIRED IMPORTED_TARGET libzip)
add_library(fuzzed STATIC ${fuzzedSources} ${sdkSources} tools/fuzz/Fuzzing.cpp tools/bake/Zip.cpp)
target_include_directories(fuzzed PUBLIC tools)
target_link_libraries(fuzzed PUBLIC engine PRIVATE PkgConfig::ZipLibrary)
target_precompile_headers(fuzzed REUSE_FROM common)
# On the one file, so that the rest compiles alike in every checkout and shares the cache.
set_property(SOURCE tools/fuzz/Fuzzing.cpp PROPERTY COMPILE_DEFINITIONS STICKLEBACK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# stickleback-fuzz-kebab-name from tools/fuzz/targets/KebabName.cpp.
file(GLOB fuzzTargets CONFIGURE_DEPENDS tools/fuzz/targets/*.cpp)
foreach(source ${fuzzTargets})
    get_filename_component(name ${source} NAME_WE)
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1-\\2" name ${name})
    string(TOLOWER ${name} name)
    add_executable(stickleback-fuzz-${name} ${source})
    target_link_libraries(stickleback-fuzz-${name} PRIVATE fuzzed)
    target_link_options(stickleback-fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_precompile_headers(stickleback-fuzz-${name} REUSE_FROM common)
endforeach()

# Seeds the targets from the real content.
add_executable(stickleback-fuzz-seeds tools/fuzz/Seeds.cpp tools/bake/Zip.cpp)
target_link_libraries(stickleback-fuzz-seeds PRIVATE engine PkgConfig::ZipLibrary)
target_include_directories(stickleback-fuzz-seeds PRIVATE tools)
