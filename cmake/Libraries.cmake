# Third-party libraries. All come from the system; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET freetype2 glesv2 libwebp stb zlib)
# Only their headers: engine/video loads the libraries when the first video plays, engine/net when the first request
# is sent.
pkg_check_modules(VideoLibraries REQUIRED libavformat libavcodec libswscale libavutil)
pkg_check_modules(WebLibrary REQUIRED libcurl)
pkg_check_modules(HostLibraries REQUIRED IMPORTED_TARGET sdl2)

# What every target sees, and the owner of the one precompiled header.
add_library(common STATIC cmake/Common.cpp)
target_link_libraries(common PUBLIC fmt::fmt)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
target_precompile_headers(common PRIVATE
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
