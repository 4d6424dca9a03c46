#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/json/JsonForward.h"

namespace drive {

/// Between a screen point, whose y runs up, and a point of a screenshot, whose y runs down; it is its own inverse.
engine::Vec2 FlipY(engine::Vec2 point);

/// Where something is, in the coordinates of a screenshot.
struct Box {
    engine::Vec2 Centre;
    engine::Vec2 Size;

    static Box OfScreenRect(const engine::Rect& rect) { return {FlipY(rect.Center()), rect.Size()}; }

    /// Whether the two overlap by more than an edge.
    bool Meets(const Box& other) const;

    void Describe(engine::JsonFields& fields);
};

struct SeenText : Box {
    std::string Text;

    void Describe(engine::JsonFields& fields);
};

struct SeenButton : Box {
    std::string Name;
    bool Enabled = true;

    void Describe(engine::JsonFields& fields);
};

/// An object on the board.
struct SeenItem {
    std::string Type;
    std::string Level;
    int Index = 0;
    int Step = 0;
    engine::Vec2 Centre;

    void Describe(engine::JsonFields& fields);
};

/// A pointing hand that can be seen, where its fingertip is.
struct SeenHand {
    engine::Vec2 Tip;

    void Describe(engine::JsonFields& fields);
};

/// What is on the screen and not covered.
struct View {
    std::string Screen;
    /// The class names of the open windows.
    std::vector<std::string> Windows;
    std::vector<SeenText> Texts;
    std::vector<SeenButton> Buttons;
    std::vector<SeenItem> Items;
    std::vector<SeenHand> Hands;

    static View Now();

    /// The first of that name; null when there is none.
    const SeenButton* Button(std::string_view name) const;
    /// Whether any text contains `words`.
    bool Shows(std::string_view words) const;
    bool HasWindow(std::string_view name) const;

    void Describe(engine::JsonFields& fields);
};

} // namespace drive
