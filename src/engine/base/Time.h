#pragma once

#include <cstdint>

/// Frame time. It moves only between frames, and not at all while the game is paused; Clock has the time that does.
namespace engine::Time {

/// Seconds of game time in one physics step.
inline constexpr float FixedStep = 0.02f;
/// A frame never counts for more seconds than this, so a hitch cannot throw things through walls or skip a scene.
inline constexpr float LongestFrame = 1.0f / 3.0f;

/// Game time in seconds, which follows the time scale, and this frame's share of it.
double Now();
float Delta();
/// The same regardless of the time scale.
double UnscaledNow();
float UnscaledDelta();
/// Frames begun so far.
std::int64_t Frame();

/// 1 is normal speed and 0 stands still.
float Scale();
void SetScale(float scale);

/// The frame cap that the host keeps to; 0 or less leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Called by the frame loop with the real seconds since the last frame.
void BeginFrame(double seconds);

} // namespace engine::Time
