#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is down, as it is in this frame.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// A screen point, and how far it moved since the last frame.
    Vec2 Position;
    Vec2 Delta;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// This frame's input, for code that polls. A touch is seen to begin in one frame and to end in a later one, however
/// quick it was.
namespace Input {

/// In the order they began. One that ends is listed for one last frame.
std::span<const Touch> Touches();

/// The primary pointer is the finger that came down while no other was. It began in this frame; is down; was lifted or
/// cancelled in this frame; was cancelled in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
bool PointerCanceled();
/// Where the primary pointer is or last was, or where the wheel last turned.
Vec2 PointerPosition();

/// Steps away from the player.
float Wheel();
/// Whether a key went down in this frame, by its name in any letter case: "Escape", "D", "Return", "Backspace".
bool KeyDown(std::string_view name);
/// UTF-8.
const std::string& TypedText();

} // namespace Input

/// How a host reports input. What it feeds takes effect in the following frames, in order.
namespace InputFeed {

void TouchDown(int id, Vec2 point);
void TouchMove(int id, Vec2 point);
void TouchUp(int id);
/// Ends every touch without a click or a drop.
void CancelTouches();
void Wheel(Vec2 point, float steps);
void KeyDown(std::string name);
void Type(std::string text);

/// For the frame loop.
void BeginFrame();

} // namespace InputFeed
} // namespace engine
