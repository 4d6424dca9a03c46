/*
 * Turns a frame's shapes, in drawing order, into a short list of runs with the shader parts that
 * each needs. Plan first gathers neighbours with equal parts into segments, then, while there are
 * too many, makes the cheapest join of two neighbours. The segments stay in one vector, linked
 * through _previous and _next, and a heap holds the joins on offer, whose versions tell which are
 * out of date. The result belongs to the planner and is overwritten by the next Plan.
 */
#include "engine/render/DrawRuns.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace engine {

namespace {

constexpr std::size_t MostRuns = 9;
constexpr std::uint32_t None = ~0u;

// Compares with a default look that borrows only the blending and the colour, so a field added to
// Look counts here without a change.
bool IsPlain(const DrawList::Shape& shape, const Look& look) {
    return shape.Picture.Data().Image && look == Look{.Additive = look.Additive, .MainColor = look.MainColor};
}

/// Some sets of parts are folded into larger ones, whose programs cost little more to run: every program made is kept,
/// with the driver's compiled code, and each set would otherwise be one more.
std::uint8_t Folded(std::uint8_t parts) {
    using namespace ShaderParts;
    // Beside a field, the clip test is a small share of a pixel.
    if (parts & Field)
        parts |= Clipped;
    if (parts & Relief)
        parts |= ShaderParts::Finish;
    // PartsOf never sets both, but joining a graded run with a toned one does; Grade handles
    // saturation too, so 4 | 128 becomes 4.
    if (parts & Grade)
        parts &= ~Tone;
    return parts;
}

/// Whether any of a shape's pixels lie outside its clip: the rest of the screen is outside the viewport anyway.
bool ReachesPastClip(const Rect& bounds, const Rect& clip, Vec2 screenSize) {
    const bool wholeScreen =
        clip.Min.x <= 0 && clip.Min.y <= 0 && clip.Max.x >= screenSize.x && clip.Max.y >= screenSize.y;
    return !wholeScreen && (bounds.Min.x < clip.Min.x || bounds.Min.y < clip.Min.y || bounds.Max.x > clip.Max.x ||
                            bounds.Max.y > clip.Max.y);
}

std::uint8_t PartsOf(const DrawList::Shape& shape, const DrawList::State& state, bool clipped) {
    using namespace ShaderParts;
    const Look& look = state.Looks;
    const bool masked = state.Mask != DrawList::NoMask;
    // A plain image skips the field altogether: clipped and unmasked, it gives 16 | 64 = 80.
    if (IsPlain(shape, look))
        return Image | (masked ? Masked : 0) | (clipped ? Clipped : 0);
    // A streak of light is on the sprite only on its way across.
    const bool graded = look.Invert || look.Flash != 0 || (look.Shine > 0 && look.Shine < 1);
    const bool toned = look.Saturation != 1 && !graded;
    const SpriteData& sprite = shape.Picture.Data();
    // A fill takes its shape from the field if there is one; without it the image's alpha is still
    // needed.
    const bool image = sprite.Image && !(look.Fill && sprite.Field);
    // Both enclosing scopes now offer a Finish, so the name has to be qualified here and below.
    const bool lit = look.Finish == engine::Finish::Gold || look.Finish == engine::Finish::Raised;
    const bool printed = look.Finish != engine::Finish::Plain && !lit;
    return Folded(Field | (printed ? ShaderParts::Finish : 0) | (lit ? Relief : 0) | (graded ? Grade : 0) |
                  (toned ? Tone : 0) | (masked ? Masked : 0) | (image ? Image : 0) | (clipped ? Clipped : 0));
}

/// Roughly what each part adds to what a pixel costs, against a plain one.
constexpr float PartCosts[] = {1, 1, 0.5f, 0.6f, 0.6f, 1.5f, 0.15f, 0.1f};

// Bit n of Parts is priced by PartCosts[n], so the table must keep the order of the enum. An image
// alone costs 0.4 + 0.6 = 1 a pixel.
float CostOf(const DrawRun& run, float area) {
    float cost = 0.4f;
    for (int part = 0; part < int(std::size(PartCosts)); ++part)
        cost += (run.Parts >> part & 1) * PartCosts[part];
    return area * cost;
}

// Expects `right` to begin where `left` ends. The union is folded again, as it can hold a
// combination that neither side had.
DrawRun Joined(const DrawRun& left, const DrawRun& right) {
    return {left.FirstShape, right.EndShape, Folded(left.Parts | right.Parts)};
}

} // namespace

const std::vector<DrawRun>& RunPlanner::Plan(const DrawList& list) {
    const auto shapes = list.Shapes();
    _segments.clear();
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const DrawList::State& state = list.StateOf(shapes[index]);
        if (state.ShapesMask)
            continue;
        const Rect bounds = list.BoundsOf(shapes[index]);
        const std::uint8_t parts =
            PartsOf(shapes[index], state, ReachesPastClip(bounds, state.Clip, list.ScreenSize()));
        const Rect seen = bounds.Intersection(state.Clip);
        const float area = seen.Width() * seen.Height();
        if (!_segments.empty() && _segments.back().Run.Parts == parts) {
            _segments.back().Run.EndShape = index + 1;
            _segments.back().Area += area;
        } else {
            // Starts where the last segment ended, so that skipped mask shapes leave no gap: with
            // shape 1 in a mask, shapes 0 and 2 give [0, 1) and [1, 3).
            const std::size_t first = _segments.empty() ? 0 : _segments.back().Run.EndShape;
            _segments.push_back({{first, index + 1, parts}, area, 0, true});
        }
    }
    // Mask shapes at the end go to the last run. If there are no others, the plan is empty.
    if (!_segments.empty())
        _segments.back().Run.EndShape = shapes.size();

    const auto count = std::uint32_t(_segments.size());
    _previous.resize(count);
    _next.resize(count);
    _joins.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        _previous[i] = i > 0 ? i - 1 : None;
        _next[i] = i + 1 < count ? i + 1 : None;
    }
    if (count > MostRuns)
        for (std::uint32_t i = 0; i + 1 < count; ++i)
            Consider(i, i + 1);
    for (std::size_t left = count; left > MostRuns && !_joins.empty();) {
        std::ranges::pop_heap(_joins, Costlier);
        const Join join = _joins.back();
        _joins.pop_back();
        Segment& a = _segments[join.Left];
        Segment& b = _segments[join.Right];
        // Outdated joins are left in the heap and dropped here. Once 3 and 4 are joined, the offer
        // for 4 and 5 names a dead segment, and that for 2 and 3 an old version.
        if (!a.Alive || !b.Alive || a.Version != join.LeftVersion || b.Version != join.RightVersion)
            continue;
        // The left segment takes in the right one and keeps its index, so the vector stays in
        // drawing order.
        a.Run = Joined(a.Run, b.Run);
        a.Area += b.Area;
        ++a.Version;
        b.Alive = false;
        _next[join.Left] = _next[join.Right];
        if (_next[join.Left] != None)
            _previous[_next[join.Left]] = join.Left;
        --left;
        // Both neighbours now face a larger segment, so their joins are priced anew, after the
        // version has been raised.
        if (_previous[join.Left] != None)
            Consider(_previous[join.Left], join.Left);
        if (_next[join.Left] != None)
            Consider(join.Left, _next[join.Left]);
    }

    _runs.clear();
    for (const Segment& segment : _segments)
        if (segment.Alive)
            _runs.push_back(segment.Run);
    return _runs;
}

bool RunPlanner::Costlier(const Join& a, const Join& b) {
    return a.Cost > b.Cost;
}

// For 1000 plain pixels at cost 1 beside 500 at 2.15 (field, image and clip), joining adds 1500 *
// 2.15 - 1000 - 1075 = 1150.
void RunPlanner::Consider(std::uint32_t left, std::uint32_t right) {
    const Segment& a = _segments[left];
    const Segment& b = _segments[right];
    const float added = CostOf(Joined(a.Run, b.Run), a.Area + b.Area) - CostOf(a.Run, a.Area) - CostOf(b.Run, b.Area);
    _joins.push_back({added, left, right, a.Version, b.Version});
    std::ranges::push_heap(_joins, Costlier);
}

} // namespace engine
