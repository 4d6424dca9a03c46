#include "engine/render/DrawRuns.h"

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr std::size_t MostPlainRuns = 4;
/// A plain stretch that paints less of the screen than this is not worth a call.
constexpr float LeastScreenShare = 0.05f;

struct Stretch {
    std::size_t First = 0;
    std::size_t End = 0;
    float Area = 0;
};

bool IsPlain(const DrawList::Shape& shape, const Look& look) {
    return shape.Picture.Data().Image && look == Look{.Additive = look.Additive, .MainColor = look.MainColor};
}

} // namespace

void PlanRuns(const DrawList& list, std::vector<DrawRun>& runs) {
    const auto shapes = list.Shapes();
    const float leastArea = LeastScreenShare * list.ScreenSize().x * list.ScreenSize().y;
    std::array<Stretch, MostPlainRuns> largest;
    Stretch current;
    const auto endStretch = [&](std::size_t end) {
        Stretch& smallest = *std::ranges::min_element(largest, {}, &Stretch::Area);
        if (current.Area > std::max(smallest.Area, leastArea))
            smallest = {current.First, end, current.Area};
        current = {.First = end + 1};
    };
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const DrawList::State& state = list.StateOf(shapes[index]);
        if (state.ShapesMask)
            continue;
        if (IsPlain(shapes[index], state.Looks)) {
            const Rect seen = list.BoundsOf(shapes[index]).Intersection(state.Clip);
            current.Area += seen.Width() * seen.Height();
        } else {
            endStretch(index);
        }
    }
    endStretch(shapes.size());

    runs.clear();
    const auto addUpTo = [&](std::size_t end, bool plain) {
        const std::size_t first = runs.empty() ? 0 : runs.back().EndShape;
        if (std::any_of(shapes.begin() + first, shapes.begin() + end,
                        [&](const DrawList::Shape& shape) { return !list.StateOf(shape).ShapesMask; }))
            runs.push_back({first, end, plain});
    };
    std::ranges::sort(largest, {}, &Stretch::First);
    for (const Stretch& stretch : largest) {
        if (stretch.Area > 0) {
            addUpTo(stretch.First, false);
            addUpTo(stretch.End, true);
        }
    }
    addUpTo(shapes.size(), false);
}

} // namespace engine
