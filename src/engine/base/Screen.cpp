/*
 * Keeps one shared set of screen measurements that Resize replaces as a whole and the queries read
 * on each call.
 */
#include "engine/base/Screen.h"

#include "engine/base/Global.h"

namespace engine::Screen {
namespace {

struct Metrics {
    float Height = MinHeight;
    float TopInset = 0;
    float BottomInset = 0;
};

} // namespace

float Height() {
    return Global<Metrics>().Height;
}
Vec2 Size() {
    return {Width, Height()};
}

Rect SafeArea() {
    const Metrics& metrics = Global<Metrics>();
    return {{0, metrics.BottomInset}, {Width, metrics.Height - metrics.TopInset}};
}

void Resize(float height, float topInset, float bottomInset) {
    // A height of 1000 becomes 1920 and one of 3000 becomes 2400, while the insets are stored as
    // given.
    Global<Metrics>() = {std::clamp(height, MinHeight, MaxHeight), topInset, bottomInset};
}

} // namespace engine::Screen
