/*
 * Turns two successive draw lists into a few rectangles to draw again. Update takes the whole
 * screen, or lets Compare pair the new shapes with the kept copies and pass the places that differ
 * to Add, which merges them into patches. Keep then overwrites the copies, so it has to come after
 * Compare. The span returned views _patches and holds only until the next Update.
 */
#include "engine/render/backend/Damage.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

/// Past this share of the screen, drawing the damage alone saves too little to be worth its passes.
constexpr float MostDamagedShare = 0.6f;
/// A logical pixel round each rectangle, for the pixels that a shape's edge touches and its filtering reaches.
constexpr float Margin = 1;

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

// These finishes change with the list's time, so equal vertices do not prove equal pixels.
bool Shimmers(const DrawList::State& state) {
    return state.Looks.Finish == Finish::Foil || state.Looks.Finish == Finish::Gold;
}

} // namespace

std::span<const Rect> Damage::Update(const DrawList& list, bool everything) {
    _patches.clear();
    const Rect screen{{}, list.ScreenSize()};
    // A difference in these fields, or in the number or order of masks, damages the whole screen,
    // as Compare looks only at shapes.
    const bool masksAlike = std::ranges::equal(list.Masks(), _masks, [](const auto& a, const auto& b) {
        return a.Bounds == b.Bounds && a.Side == b.Side && a.FirstShape == b.FirstShape && a.ShapeCount == b.ShapeCount;
    });
    if (everything || !_valid || list.ScreenSize() != _screenSize || !masksAlike)
        _patches.push_back(screen);
    else
        Compare(list);
    // Patches that overlap count twice here. On a screen of 1000 by 500, a sum above 300000 gives
    // way to the whole screen.
    const float damaged = std::transform_reduce(_patches.begin(), _patches.end(), 0.0f, std::plus(), AreaOf);
    if (damaged > MostDamagedShare * AreaOf(screen))
        _patches.assign(1, screen);
    Keep(list);
    return _patches;
}

// Shapes are matched from the front and from the back, so that a shape that comes or goes between them damages only
// its own place.
void Damage::Compare(const DrawList& list) {
    const auto shapes = list.Shapes();
    const bool shimmered = list.Time() != _time;
    const std::size_t common = std::min(shapes.size(), _shapes.size());
    // False ends a run of matches and adds no damage, which is left to the loops over unmatched
    // shapes. A pair that is alike but not the same damages both places, and the run goes on.
    const auto compare = [&](const Kept& kept, const DrawList::Shape& shape) {
        if (!Alike(kept, list, shape))
            return false;
        if (!Same(kept, list, shape, shimmered)) {
            Add(kept.Seen);
            Add(list.BoundsOf(shape).Intersection(list.StateOf(shape).Clip));
        }
        return true;
    };
    std::size_t front = 0;
    while (front < common && compare(_shapes[front], shapes[front]))
        ++front;
    std::size_t back = 0;
    // The bound keeps the two runs from matching one shape twice. With A B C kept and A X B C new,
    // X not being alike to B, front is 1 and back is 2, so only X is damaged.
    while (front + back < common && compare(_shapes[_shapes.size() - 1 - back], shapes[shapes.size() - 1 - back]))
        ++back;
    for (std::size_t i = front; i + back < _shapes.size(); ++i)
        Add(_shapes[i].Seen);
    for (std::size_t i = front; i + back < shapes.size(); ++i)
        Add(list.BoundsOf(shapes[i]).Intersection(list.StateOf(shapes[i]).Clip));
    for (Rect& patch : _patches)
        patch = patch.Intersection({{}, list.ScreenSize()});
}

bool Damage::Alike(const Kept& kept, const DrawList& list, const DrawList::Shape& shape) const {
    return kept.Picture == shape.Picture && kept.VertexCount == std::uint32_t(shape.VertexCount) &&
           kept.IndexCount == std::uint32_t(shape.IndexCount) && kept.State == list.StateOf(shape);
}

bool Damage::Same(const Kept& kept, const DrawList& list, const DrawList::Shape& shape, bool shimmered) const {
    return !(shimmered && Shimmers(kept.State)) &&
           std::ranges::equal(list.VerticesOf(shape),
                              std::span(_vertices).subspan(kept.FirstVertex, kept.VertexCount)) &&
           std::ranges::equal(list.IndicesOf(shape), std::span(_indices).subspan(kept.FirstIndex, kept.IndexCount));
}

// A rectangle joins a patch that it touches; past the most patches, the two whose union grows least are joined.
void Damage::Add(Rect rect) {
    // Tested before the growth, which could give an empty rectangle some area.
    if (rect.IsEmpty())
        return;
    rect = rect.Grown(Vec2(Margin));
    for (std::size_t i = 0; i < _patches.size();) {
        if (_patches[i].Grown(Vec2(Margin)).Overlaps(rect)) {
            rect = Union(rect, _patches[i]);
            _patches.erase(_patches.begin() + std::ptrdiff_t(i));
            // The joined rectangle may now reach patches already passed over, so the search starts
            // again.
            i = 0;
        } else {
            ++i;
        }
    }
    _patches.push_back(rect);
    while (_patches.size() > MostPatches) {
        std::size_t bestA = 0, bestB = 1;
        float leastGrowth = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < _patches.size(); ++a)
            for (std::size_t b = a + 1; b < _patches.size(); ++b) {
                // Two 10 by 10 patches side by side with a gap of 10 have a union of 300, so a
                // growth of 100.
                const float growth =
                    AreaOf(Union(_patches[a], _patches[b])) - AreaOf(_patches[a]) - AreaOf(_patches[b]);
                if (growth < leastGrowth)
                    std::tie(leastGrowth, bestA, bestB) = std::tuple(growth, a, b);
            }
        _patches[bestA] = Union(_patches[bestA], _patches[bestB]);
        // bestB is above bestA, so erasing it leaves the joined patch where it is.
        _patches.erase(_patches.begin() + std::ptrdiff_t(bestB));
    }
}

void Damage::Keep(const DrawList& list) {
    _valid = true;
    _screenSize = list.ScreenSize();
    _time = list.Time();
    _masks.assign(list.Masks().begin(), list.Masks().end());
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
    for (const DrawList::Shape& shape : list.Shapes()) {
        const DrawList::State& state = list.StateOf(shape);
        // The offsets are the sizes before this shape's data is appended: shapes of 4 and 6
        // vertices start at 0 and 4.
        _shapes.push_back({shape.Picture, state, list.BoundsOf(shape).Intersection(state.Clip),
                           std::uint32_t(_vertices.size()), std::uint32_t(shape.VertexCount),
                           std::uint32_t(_indices.size()), std::uint32_t(shape.IndexCount)});
        const auto vertices = list.VerticesOf(shape);
        const auto indices = list.IndicesOf(shape);
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
        _indices.insert(_indices.end(), indices.begin(), indices.end());
    }
}

} // namespace engine
