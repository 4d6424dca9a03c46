# Tests, benchmarks and the gallery.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET cpp-httplib egl libzip)

file(GLOB_RECURSE testSources CONFIGURE_DEPENDS tests/*.cpp)
if(NOT TARGET bake)
    list(FILTER testSources EXCLUDE REGEX "/tests/bake/")
endif()
add_executable(stickleback-tests ${testSources})
target_include_directories(stickleback-tests PRIVATE tests)
target_link_libraries(stickleback-tests PRIVATE drive $<TARGET_NAME_IF_EXISTS:bake> GTest::gmock PkgConfig::TestLibraries)
target_precompile_headers(stickleback-tests PRIVATE
    <coroutine> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <gmock/gmock.h>)

enable_testing()
include(GoogleTest)
# Under the sanitizers the bot's scenarios take about eight times as long as in a release build on a busy machine.
# The longest, such as four whole delivery runs, are labelled "long", and that stage skips them: a shorter run stands
# in for each.
set(longScenarios "*WholeGame*/everything_on_30_levels:DeliveryTest.TheBotPlaysEveryRunOfTheSecondKind*")
# The slowest scenarios start first, so that a run from a clean clone, which has no times of an earlier one, does not
# begin one of them when all else is done.
set(slowScenarios "*WholeGame*:*MonkeyPlay*:FarmTest.TheBotFarmsToLevelFive:SceneEventTest.TheBotSticksTheWholeMap*:\
DeliveryTest.TheBot*:ReplayTest.*:QuestsTest.EveryKindAdvancesFromPlay")
gtest_discover_tests(stickleback-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_FILTER "-${longScenarios}:${slowScenarios}" PROPERTIES TIMEOUT 3600)
gtest_discover_tests(stickleback-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_FILTER "${slowScenarios}-${longScenarios}" PROPERTIES TIMEOUT 3600 COST 100)
gtest_discover_tests(stickleback-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_FILTER "${longScenarios}" PROPERTIES TIMEOUT 3600 COST 200 LABELS long)
add_test(NAME InstalledGame COMMAND tests/host/InstalledGame.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME FreshDebianMirror COMMAND tests/host/FreshDebianMirror.sh WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

file(GLOB_RECURSE benchSources CONFIGURE_DEPENDS tools/bench/*.cpp)
if(benchSources)
    add_executable(stickleback-bench ${benchSources})
    target_link_libraries(stickleback-bench PRIVATE drive box2d::box2d benchmark::benchmark_main)
endif()

# Tours register themselves, so they are linked as objects and not from a library.
file(GLOB_RECURSE gallerySources CONFIGURE_DEPENDS tools/gallery/*.cpp)
add_executable(stickleback-gallery ${gallerySources})
target_link_libraries(stickleback-gallery PRIVATE drive)
target_precompile_headers(stickleback-gallery REUSE_FROM common)

# What runs on more than one thread, and no more of the game than that needs: the `threads` preset builds only this.
if(STICKLEBACK_THREAD_TESTS)
    file(GLOB_RECURSE threadedSources CONFIGURE_DEPENDS src/game/sdk/*.cpp src/game/common/kit/*.cpp src/host/native/*.cpp)
    # The native host shows its notices through the game's, within its safe area, and checks remote parameters by the
    # game's configuration.
    file(GLOB configSources CONFIGURE_DEPENDS src/game/core/config/*.cpp)
    list(APPEND threadedSources ${configSources} src/game/common/notices/DropNotice.cpp src/game/common/hud/SafeArea.cpp
        src/game/collections/CollectionDefinition.cpp src/game/collections/PackDefinition.cpp
        src/game/core/logging/Logger.cpp src/game/core/logging/LoggerService.cpp
        src/game/core/resources/ItemResourceData.cpp src/game/events/quests/Quest.cpp
        src/game/events/quests/QuestExtensions.cpp src/game/farm/FarmItemID.cpp src/game/shop/catalogue/Product.cpp)
    add_library(threaded STATIC ${threadedSources})
    target_link_libraries(threaded PUBLIC engine)
    target_precompile_headers(threaded REUSE_FROM common)

    file(GLOB threadTests CONFIGURE_DEPENDS tests/threads/*.cpp tests/engine/net/*.cpp tests/engine/video/*.cpp)
    add_executable(stickleback-thread-tests ${threadTests} tests/Main.cpp tests/support/LoopbackServer.cpp)
    target_include_directories(stickleback-thread-tests PRIVATE tests tools)
    target_link_libraries(stickleback-thread-tests PRIVATE threaded GTest::gmock PkgConfig::TestLibraries)
endif()
