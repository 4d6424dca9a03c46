/*
 * Searches at random for a foot position for each thing that names a zone, and finds the point
 * where each sticker's number goes. Arrangement holds pointers into the level and writes the
 * chosen Foot straight into it, while its list of hulls tells later tests what is already taken.
 * Move asks FindFootings where a foot may go and Score how good a spot is. Labels depend on the
 * final places, so FindLabels must run after PlaceInZones.
 */
#include "bake/Layout.h"

#include "bake/art/Distance.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <limits>
#include <random>
#include <set>

namespace bake {
namespace {

// Lengths in scene units, of which a usual picture is 100 wide.
constexpr float EdgeMargin = 2;
constexpr float LeastGap = 0.3f;
constexpr float AmpleGap = 14;
constexpr float UsualSize = 18;
// How much gap a thing gives up to stand at a depth that suits its size.
constexpr float DepthWeight = 4;

constexpr int Attempts = 4;
constexpr int Rounds = 4;
constexpr int CandidatesPerZone = 90;

constexpr int LabelGridCells = 64;

// Where a thing's foot may go in one zone.
struct Footing {
    Box Range;
    bool Stands;
};

// The hull's bounds with the foot at the origin turn a box for the body into a range for the foot.
// With a body from (-5, -10) to (5, 0), a box from (2, 2) to (98, 98) leaves feet from (7, 12) to
// (93, 98).
std::vector<Footing> FindFootings(const Placement& thing, const Backdrop& backdrop) {
    Placement atOrigin = thing;
    atOrigin.Foot = Point(0);
    const Box body = BoundsOf(atOrigin.Hull());
    const auto keepingInside = [&](const Box& box) { return Box{box.Min - body.Min, box.Max - body.Max}; };

    std::vector<Footing> footings;
    std::set<std::string> names;
    for (const Zone& zone : backdrop.Zones) {
        if (zone.Support == Zone::Kind::Obstacle)
            continue;
        names.insert(zone.Name);
        if (zone.Name != thing.Zone)
            continue;
        const bool stands = zone.Support != Zone::Kind::Space;
        // A standing thing may overhang its shelf a little.
        Box range = stands ? zone.Area.Grown({-thing.Extent().x * 0.35f, 0}) : keepingInside(zone.Area);
        range = range.Clipped(keepingInside(backdrop.View.Grown(Point(-EdgeMargin))));
        // A fixed x makes the range a vertical line, so the random x in Move has no effect.
        if (thing.FixedX)
            range = range.Clipped({{*thing.FixedX, range.Min.y}, {*thing.FixedX, range.Max.y}});
        if (range.IsValid())
            footings.push_back({range, stands});
    }
    if (!names.contains(thing.Zone)) {
        thing.Source.Refuse(
            fmt::format("'{}' is not a zone of {}: it has {}", thing.Zone, backdrop.Name, fmt::join(names, ", ")));
    }
    if (footings.empty())
        thing.Source.Refuse(fmt::format("it does not fit in '{}'", thing.Zone));
    return footings;
}

// Puts things down largest first, each at the best of many random spots, then lets each move again a few times.
class Arrangement {
public:
    // _hulls takes its size from _things, so _things must stay declared before it.
    Arrangement(std::vector<Placement*> things, const Backdrop& backdrop, const std::string& seed)
        : _things(std::move(things)), _backdrop(backdrop), _hulls(_things.size()) {
        std::seed_seq sequence(seed.begin(), seed.end());
        _random.seed(sequence);
        // Equal sizes must keep their order, or the same level could come out differently with
        // another library.
        std::ranges::stable_sort(_things, std::greater(), &Placement::Size);
        // Obstacles go behind the things, so that an index below _things.size() means the same
        // thing in both lists.
        for (const auto& [name, support, box] : backdrop.Zones) {
            if (support != Zone::Kind::Obstacle)
                continue;
            _hulls.push_back({box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}});
        }
    }

    // Returns a thing that found no room, or null.
    const Placement* Attempt() {
        // Each attempt forgets the earlier places but goes on with the same run of random numbers,
        // so it tries other spots.
        for (size_t i = 0; i < _things.size(); ++i)
            _hulls[i] = IsFree(i) ? Polygon{} : _things[i]->Hull();
        for (int round = 0; round < Rounds; ++round) {
            for (size_t i = 0; i < _things.size(); ++i) {
                if (IsFree(i))
                    Move(i);
            }
        }
        // Tested only after all rounds, because a later move may have made room. Exact places are
        // not tested, so an author may let those overlap.
        for (size_t i = _things.size(); i-- > 0;) {
            if (IsFree(i) && GapAround(i, _hulls[i]) < LeastGap)
                return _things[i];
        }
        return nullptr;
    }

private:
    bool IsFree(size_t index) const { return !_things[index]->Zone.empty(); }

    // The standard distributions differ between libraries; the engine's own numbers do not.
    float Chance() { return static_cast<float>(_random() % 4096) / 4095; }

    float GapAround(size_t index, const Polygon& hull) const {
        const Box reach = BoundsOf(hull).Grown(Point(AmpleGap));
        float gap = AmpleGap;
        for (size_t other = 0; other < _hulls.size(); ++other) {
            if (other == index || _hulls[other].empty())
                continue;
            if (reach.Clipped(BoundsOf(_hulls[other])).IsValid())
                gap = std::min(gap, Separation(hull, _hulls[other]));
        }
        return gap;
    }

    float Score(size_t index, const Footing& footing) const {
        const Placement& thing = *_things[index];
        const Polygon hull = thing.Hull();
        const float gap = GapAround(index, hull);
        // A crowded spot scores below 0.3 - 14 = -13.7, while a clear one gets about -1.7 at
        // worst. So clear spots win, and among crowded ones the widest gap does.
        if (gap < LeastGap)
            return gap - AmpleGap;

        const Box body = BoundsOf(hull);
        const Point toEdges = glm::min(body.Min - _backdrop.View.Min, _backdrop.View.Max - body.Max);
        float score = std::min(gap, 2 * std::min(toEdges.x, toEdges.y));
        // Nearness is 0 at the back. A thing of size 27 has 27 / 18 - 1 = 0.5, which gives +1 at
        // the back and -1 at the front; size 9 gives the reverse. A range without depth would
        // divide by zero.
        if (const float depth = footing.Range.Size().y; footing.Stands && depth > 0) {
            const float nearness = (thing.Foot.y - footing.Range.Min.y) / depth;
            score += DepthWeight * std::clamp(thing.Size / UsualSize - 1, -1.0f, 1.0f) * (0.5f - nearness);
        }
        return score;
    }

    void Move(size_t index) {
        Placement& thing = *_things[index];
        const Point before = thing.Foot;
        Point best = before;
        float bestScore = -std::numeric_limits<float>::infinity();
        for (const Footing& footing : FindFootings(thing, _backdrop)) {
            for (int i = 0; i < CandidatesPerZone; ++i) {
                // Drawn on its own line because the order in which arguments are evaluated is not
                // fixed, and x and y could swap between compilers.
                const float across = Chance();
                thing.Foot = footing.Range.Min + footing.Range.Size() * Point(across, Chance());
                // The present place competes too, and a later spot has to score strictly more to
                // replace it.
                if (i == 0 && !_hulls[index].empty() && footing.Range.Contains(before))
                    thing.Foot = before;
                if (const float score = Score(index, footing); score > bestScore) {
                    bestScore = score;
                    best = thing.Foot;
                }
            }
        }
        thing.Foot = best;
        _hulls[index] = thing.Hull();
    }

    std::vector<Placement*> _things;
    const Backdrop& _backdrop;
    // One for each thing, empty while it has no place, and then the backdrop's obstacles.
    std::vector<Polygon> _hulls;
    std::mt19937 _random;
};

// Marks the grid points that show the sticker with 0 and looks for the one with the most distance
// to a 1. The square is a quarter larger than the hull, so that points outside the sticker
// surround it and its outline limits the room.
Label FindLabel(const Placement& sticker, std::span<const Placement> above) {
    const Box square = Box::Around(sticker.Centre(), Point(BoundsOf(sticker.Hull()).LongerSide() * 1.25f));
    const float cell = square.LongerSide() / LabelGridCells;
    std::vector<const Placement*> covers;
    for (const Placement& other : above) {
        if (square.Clipped(BoundsOf(other.Hull())).IsValid())
            covers.push_back(&other);
    }

    Mask elsewhere(LabelGridCells, LabelGridCells, 1);
    const auto pointOf = [&](size_t i) {
        return square.Min + (Point(elsewhere.Column(i), elsewhere.Row(i)) + 0.5f) * cell;
    };
    float whole = 0;
    float visible = 0;
    for (size_t i = 0; i < elsewhere.Size(); ++i) {
        if (!sticker.Covers(pointOf(i)))
            continue;
        ++whole;
        if (std::ranges::any_of(covers, [&](const Placement* cover) { return cover->Covers(pointOf(i)); }))
            continue;
        ++visible;
        elsewhere[i] = 0;
    }

    // Of points with about the same room, the one nearest the centre looks best.
    constexpr float PullToCentre = 0.12f;
    const Plane room = DistanceTo(elsewhere);
    const auto merit = [&](size_t i) {
        // Ten units from the centre cost 1.2 of room, so room 4.5 at the centre beats room 5 that
        // far out, by 4.5 to 3.8.
        return room[i] * cell - PullToCentre * glm::distance(pointOf(i), sticker.Centre());
    };
    size_t best = 0;
    for (size_t i = 0; i < room.Size(); ++i) {
        // The first visible point replaces a start that does not show, whatever its merit. When
        // nothing shows, the start stays and the share is 0.
        if (!elsewhere[i] && (elsewhere[best] || merit(i) > merit(best)))
            best = i;
    }
    return {pointOf(best), room[best] * cell, visible / std::max(whole, 1.0f)};
}

} // namespace

void PlaceInZones(Level& level) {
    // These point into the level's own vectors, which must not grow while the arrangement is in
    // use.
    std::vector<Placement*> things;
    for (Placement& prop : level.Props)
        things.push_back(&prop);
    for (Placement& sticker : level.Stickers)
        things.push_back(&sticker);
    Arrangement arrangement(std::move(things), level.Backdrop, level.Id);
    for (int attempt = 1; const Placement* stuck = arrangement.Attempt(); ++attempt) {
        if (attempt == Attempts)
            stuck->Source.Refuse(fmt::format("there is no room left in '{}'", stuck->Zone));
    }
}

std::vector<Label> FindLabels(const std::vector<Placement>& stickers) {
    std::vector<Label> labels;
    for (size_t i = 0; i < stickers.size(); ++i) {
        // Stickers lie back to front, so only those after this one can cover it.
        labels.push_back(FindLabel(stickers[i], std::span(stickers).subspan(i + 1)));
    }
    return labels;
}

} // namespace bake
