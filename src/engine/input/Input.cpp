/*
 * Turns queued reports of touches, wheel, keys and text into a state that holds still for a frame.
 * The InputFeed functions only add to the queue; its BeginFrame clears what belonged to the last
 * frame and applies reports in order, and the Input functions read the result. A report that would
 * hide a touch phase not yet shown has to wait, and those behind it wait too, so their order is
 * kept. BeginFrame therefore has to run each frame before anything is read.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/Global.h"

namespace engine {
namespace {

// One type for every kind of report: touches use Id and Point, the wheel uses Point and Steps, and
// keys and text use Name.
struct Report {
    enum { Down, Move, Up, Cancel, Wheel, Key, Text } Kind;
    int Id = 0;
    Vec2 Point;
    float Steps = 0;
    std::string Name;
};

class InputState {
public:
    void BeginFrame() {
        // Has to come before the erase. Afterwards the ended touch could not be found, and its old
        // id would stay and match a later touch that reuses it.
        if (const Touch* primary = Primary(); primary && primary->IsOver())
            _primaryId.reset();
        std::erase_if(Touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = {};
        }
        Wheel = 0;
        Keys.clear();
        Text.clear();
        // A down, a move and an up queued together take three frames: Began in the first, Moved in
        // the second, Ended in the third. The touch is gone in the fourth.
        while (!Reports.empty() && Apply(Reports.front()))
            Reports.pop_front();
        // Overrides the point of a wheel report while there is a primary touch. Without one,
        // Pointer keeps its last place.
        if (const Touch* primary = Primary())
            Pointer = primary->Position;
    }

    const Touch* Primary() { return _primaryId ? Find(*_primaryId) : nullptr; }

    std::deque<Report> Reports;
    std::vector<Touch> Touches;
    Vec2 Pointer;
    float Wheel = 0;
    std::vector<std::string> Keys;
    std::string Text;

private:
    // The pointer leads into the vector, so it must not be kept once Touches grows or shrinks.
    Touch* Find(int id) {
        const auto touch = std::ranges::find(Touches, id, &Touch::Id);
        return touch == Touches.end() ? nullptr : &*touch;
    }

    /// False when the report must wait for the next frame, so that no phase of a touch goes unseen.
    bool Apply(const Report& report) {
        switch (report.Kind) {
        case Report::Down: return Begin(report.Id, report.Point);
        case Report::Move: return Move(Find(report.Id), report.Point);
        case Report::Up: return End(Find(report.Id), TouchPhase::Ended);
        case Report::Cancel:
            // Stops at the first touch that has to wait. Those canceled before it are gone by the
            // next frame, when the report is tried again on the rest.
            return std::ranges::all_of(Touches, [](Touch& touch) { return End(&touch, TouchPhase::Canceled); });
        case Report::Wheel:
            Pointer = report.Point;
            Wheel += report.Steps;
            break;
        case Report::Key: Keys.push_back(report.Name); break;
        case Report::Text: Text += report.Name; break;
        }
        return true;
    }

    bool Begin(int id, Vec2 point) {
        // Waits until ended touches are cleared away, so that a quick second tap with the same id
        // starts as a new touch.
        if (std::ranges::any_of(Touches, &Touch::IsOver))
            return false;
        // Only a touch that comes down when there are no others becomes primary. When it ends, the
        // remaining ones do not take over.
        if (Touches.empty())
            _primaryId = id;
        if (!Find(id))
            Touches.push_back({id, TouchPhase::Began, point});
        return true;
    }

    static bool Move(Touch* touch, Vec2 point) {
        // True here means that the report is done with: there is nothing to move.
        if (!touch || touch->IsOver() || touch->Position == point)
            return true;
        if (touch->Phase == TouchPhase::Began)
            return false;
        touch->Phase = TouchPhase::Moved;
        // exchange stores the new point and gives back the old one. Moves within a frame add up:
        // from 10 to 13 to 18 makes a delta of 8.
        touch->Delta += point - std::exchange(touch->Position, point);
        return true;
    }

    // A touch also ends a frame after its last move, so that what follows the finger has arrived when it is dropped.
    static bool End(Touch* touch, TouchPhase phase) {
        if (!touch || touch->IsOver())
            return true;
        if (touch->Phase != TouchPhase::Stationary)
            return false;
        touch->Phase = phase;
        return true;
    }

    std::optional<int> _primaryId;
};

InputState& State() {
    return Global<InputState>();
}

bool PrimaryIs(TouchPhase phase) {
    const Touch* primary = State().Primary();
    return primary && primary->Phase == phase;
}

// tolower is undefined for negative values other than EOF, which bytes above 127 would be where
// char is signed, hence unsigned char.
bool SameLetter(unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
}

} // namespace

std::span<const Touch> Input::Touches() {
    return State().Touches;
}
bool Input::PointerPressed() {
    return PrimaryIs(TouchPhase::Began);
}
bool Input::PointerHeld() {
    // True from the frame of the press, and false in the frame of the release although the touch
    // is still listed.
    return State().Primary() && !PointerReleased();
}
// A canceled touch counts as released too; PointerCanceled tells the two apart.
bool Input::PointerReleased() {
    return PrimaryIs(TouchPhase::Ended) || PointerCanceled();
}
bool Input::PointerCanceled() {
    return PrimaryIs(TouchPhase::Canceled);
}
Vec2 Input::PointerPosition() {
    return State().Pointer;
}
float Input::Wheel() {
    return State().Wheel;
}

// Compares whole names without regard to case, so "escape" finds "Escape" but "esc" does not.
bool Input::KeyDown(std::string_view name) {
    return std::ranges::any_of(State().Keys,
                               [&](const std::string& key) { return std::ranges::equal(key, name, SameLetter); });
}

const std::string& Input::TypedText() {
    return State().Text;
}

void InputFeed::TouchDown(int id, Vec2 point) {
    State().Reports.push_back({Report::Down, id, point});
}
void InputFeed::TouchMove(int id, Vec2 point) {
    State().Reports.push_back({Report::Move, id, point});
}
void InputFeed::TouchUp(int id) {
    State().Reports.push_back({Report::Up, id});
}
void InputFeed::CancelTouches() {
    State().Reports.push_back({Report::Cancel});
}
void InputFeed::Wheel(Vec2 point, float steps) {
    State().Reports.push_back({.Kind = Report::Wheel, .Point = point, .Steps = steps});
}
void InputFeed::KeyDown(std::string name) {
    State().Reports.push_back({.Kind = Report::Key, .Name = std::move(name)});
}
void InputFeed::Type(std::string text) {
    State().Reports.push_back({.Kind = Report::Text, .Name = std::move(text)});
}
void InputFeed::BeginFrame() {
    State().BeginFrame();
}

} // namespace engine
