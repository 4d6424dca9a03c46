/*
 * Keeps the frame clock in one shared record that BeginFrame advances and the getters only read,
 * so code running between two calls sees a single time. Scaled and unscaled time advance from the
 * same clamped step.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/Global.h"

namespace engine::Time {
namespace {

struct FrameTime {
    double Now = 0;
    double UnscaledNow = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    std::int64_t Frame = 0;
    int TargetFrameRate = 0;
};

FrameTime& State() {
    return Global<FrameTime>();
}

} // namespace

double Now() {
    return State().Now;
}
float Delta() {
    return State().Delta;
}
double UnscaledNow() {
    return State().UnscaledNow;
}
float UnscaledDelta() {
    return State().UnscaledDelta;
}
std::int64_t Frame() {
    return State().Frame;
}
float Scale() {
    return State().Scale;
}

void SetScale(float scale) {
    constexpr float Fastest = 100.0f;
    // NaN fails the comparison and becomes 0, as a negative scale does.
    State().Scale = scale > 0 ? std::min(scale, Fastest) : 0.0f;
}

int TargetFrameRate() {
    return State().TargetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}

void BeginFrame(double seconds) {
    FrameTime& time = State();
    // NaN and negative input count as 0, so time does not run backwards. A hitch of 2 seconds
    // counts as a third of a second.
    seconds = seconds > 0 ? std::min<double>(seconds, LongestFrame) : 0.0;
    ++time.Frame;
    time.UnscaledDelta = static_cast<float>(seconds);
    time.UnscaledNow += seconds;
    time.Delta = static_cast<float>(seconds * time.Scale);
    // At a scale of 0.5, a step of 0.02 adds 0.01. The scale is read here, so changing it later
    // affects the next frame.
    time.Now += seconds * time.Scale;
}

} // namespace engine::Time
