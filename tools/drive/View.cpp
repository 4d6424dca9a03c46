/*
 * Captures what the screen shows as plain data, which callers can search by name or describe as
 * JSON fields. The visible interface gives the texts and buttons, and the game probe then adds to
 * the same view. Interface bounds are turned from the engine's upward y to a screenshot's downward
 * y as they come in, so lookups and overlap tests need no conversion.
 */
#include "drive/View.h"

#include "drive/GameProbe.h"
#include "engine/base/Screen.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Inspection.h"

namespace drive {

using namespace engine;

Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

View View::Now() {
    View view;
    const UiSnapshot ui = VisibleUi();
    for (const UiSnapshot::Text& text : ui.Texts)
        view.Texts.push_back({Box::OfScreenRect(text.Bounds), text.Words});
    for (const UiSnapshot::Touchable& button : ui.Buttons)
        view.Buttons.push_back({Box::OfScreenRect(button.Bounds), button.Name, button.Enabled});
    GameProbe::AddTo(view);
    return view;
}

const SeenButton* View::Button(std::string_view name) const {
    // The result points into this view's own list, so it is good only while the view lives and the
    // list is unchanged.
    const auto found = std::ranges::find(Buttons, name, &SeenButton::Name);
    return found != Buttons.end() ? &*found : nullptr;
}

bool View::Shows(std::string_view words) const {
    return std::ranges::any_of(Texts, [&](const SeenText& text) { return text.Text.find(words) != words.npos; });
}

bool View::HasWindow(std::string_view name) const {
    return std::ranges::count(Windows, name) > 0;
}

bool Box::Meets(const Box& other) const {
    // Doubling the distance between the centres saves halving both sizes. Two boxes 10 wide with
    // centres 10 apart give 20 against 20, which is not less, so touching edges do not count.
    const engine::Vec2 apart = glm::abs(Centre - other.Centre) * 2.0f;
    return apart.x < Size.x + other.Size.x && apart.y < Size.y + other.Size.y;
}

void Box::Describe(JsonFields& fields) {
    fields("x", Centre.x);
    fields("y", Centre.y);
    fields("w", Size.x);
    fields("h", Size.y);
}

void SeenText::Describe(JsonFields& fields) {
    fields("text", Text);
    Box::Describe(fields);
}

void SeenButton::Describe(JsonFields& fields) {
    fields("name", Name);
    Box::Describe(fields);
    fields("enabled", Enabled);
}

void SeenItem::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("level", Level);
    fields("index", Index);
    fields("step", Step);
    fields("x", Centre.x);
    fields("y", Centre.y);
}

void SeenHand::Describe(JsonFields& fields) {
    fields("x", Tip.x);
    fields("y", Tip.y);
}

void View::Describe(JsonFields& fields) {
    fields("screen", Screen);
    fields("windows", Windows);
    fields("texts", Texts);
    fields("buttons", Buttons);
    fields("items", Items);
    fields("hands", Hands);
}

} // namespace drive
