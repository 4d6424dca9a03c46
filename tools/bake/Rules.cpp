/*
 * Checks every level against the level plan, the board's own drawings, the other stickers in the
 * level and the levels played shortly before it. Inspection first collects the drawings reserved
 * for the board, then checks each level by itself, and last compares neighbours in the order of
 * the plan. A broken rule adds a line to a shared list instead of stopping the run, so that one
 * ContentError can report them all.
 */
#include "bake/Rules.h"

#include "bake/ContentError.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace bake {
namespace {

// The comparison looks back fewer than this many levels, so a drawing may return in the eighth
// level after its last use.
constexpr size_t LevelsBetweenRepeats = 8;
constexpr size_t FewestStickers = 12;
constexpr size_t MostStickers = 24;
constexpr float MaxLikeness = 0.75f; // a ram and a ewe score about 0.85
constexpr float LeastVisibleShare = 0.6f;
// In scene units.
constexpr float LeastLabelRoom = 1.1f;
constexpr float LeastLabelDistance = 5;
constexpr float EdgeTolerance = 0.25f;

// Its stickers lie on the regular board.
constexpr std::string_view BoardSharingEvent = "DeliveryMapEventV2";
constexpr std::string_view BoardSheet = "board";

// Skin tones and swapped colours all give the same line art, so they count as one drawing.
std::string Identity(const Drawing& drawing) {
    // The longer endings must come before the shorter ones they contain: "wave-medium-light" also
    // ends in "-light", and cutting that first would leave "wave-medium" instead of "wave".
    for (const std::string_view tone : {"-medium-light", "-medium-dark", "-medium", "-light", "-dark"}) {
        if (drawing.Name.ends_with(tone))
            return drawing.Name.substr(0, drawing.Name.size() - tone.size());
    }
    return drawing.Name;
}

class Inspection {
public:
    explicit Inspection(const Content& content) : _content(content) {}

    // The reserved drawings must be collected first, because CheckSticker looks them up. The
    // faults are moved out at the end, so an Inspection serves for one run.
    std::vector<std::string> Run() {
        ReserveBoardDrawings();
        for (const auto& [id, level] : _content.Levels) {
            CheckPlan(level);
            for (size_t i = 0; i < level.Stickers.size(); ++i)
                CheckSticker(level, i);
        }
        for (size_t i = 0; i < _content.Plan.Regular.size(); ++i)
            CheckNeighbours(i);
        return std::move(_faults);
    }

private:
    void Fault(const Entry& entry, const std::string& reason) { _faults.push_back(entry.Describe(reason)); }

    void ReserveBoardDrawings() {
        for (const Sheet& sheet : _content.Sheets) {
            if (sheet.Name != BoardSheet)
                continue;
            for (const SheetSprite& sprite : sheet.Entries) {
                if (sprite.Treatment != SheetSprite::Kind::Sticker)
                    continue;
                // emplace keeps the first user of a drawing, so when a board item and an event
                // level share one, the fault names the board item.
                _reserved.emplace(Identity(*sprite.Drawing), sprite.Name());
            }
        }
        for (const auto& [id, level] : _content.Levels) {
            if (level.ParentEvent != BoardSharingEvent)
                continue;
            for (const Placement& sticker : level.Stickers)
                _reserved.emplace(Identity(*sticker.Drawing), id);
        }
    }

    // A level missing from its plan gets only that fault, since the limits on its stickers depend
    // on the plan's entry.
    void CheckPlan(const Level& level) {
        const auto& planned = level.IsEvent() ? _content.Plan.Special : _content.Plan.Regular;
        const auto entry = std::ranges::find(planned, level.Id, &PlannedLevel::Id);
        if (entry == planned.end()) {
            return Fault(level.Source, fmt::format("the configuration lists no such {} level",
                                                   level.IsEvent() ? "special" : "regular"));
        }
        // The plan can raise both limits. With 30 tiered stickers a regular level needs exactly
        // 30, as 29 is too few and 31 too many; with 10 the usual 12 to 24 hold. An event level
        // needs at least one and has no upper limit.
        const size_t fewest = std::max(level.IsEvent() ? 1 : FewestStickers, entry->TieredStickers);
        if (level.RegularCount < fewest) {
            Fault(level.Source, fmt::format("it has {} stickers and needs {}", level.RegularCount, fewest));
        } else if (!level.IsEvent() && level.RegularCount > std::max(MostStickers, fewest)) {
            Fault(level.Source, fmt::format("it has more than {} stickers", MostStickers));
        }
    }

    void CheckSticker(const Level& level, size_t index) {
        // Labels run parallel to Stickers, so one index serves both.
        const Placement& sticker = level.Stickers[index];
        const Label& label = level.Labels[index];
        const Box allowed = level.Backdrop.View.Grown(Point(EdgeTolerance));
        // A turned sticker is measured by the bounds of its hull, as its upright extent no longer
        // says how far it reaches.
        const Box body = sticker.Turn == 0 ? Box::Around(sticker.Centre(), sticker.Extent()) : BoundsOf(sticker.Hull());
        // These three checks form a chain, so a sticker gets at most one of their faults. The
        // checks below run in any case.
        if (!allowed.Contains(body.Min) || !allowed.Contains(body.Max)) {
            Fault(sticker.Source, "it reaches outside the picture");
        } else if (label.VisibleShare < LeastVisibleShare) {
            Fault(sticker.Source, fmt::format("later stickers hide {:.0f}% of it", 100 * (1 - label.VisibleShare)));
        } else if (label.Room < LeastLabelRoom) {
            Fault(sticker.Source, "it is too small or too thin to carry its number");
        }
        const auto reserved = _reserved.find(Identity(*sticker.Drawing));
        // Event levels skip this check; a level of BoardSharingEvent would otherwise match the
        // drawings that it reserved itself.
        if (!level.IsEvent() && reserved != _reserved.end()) {
            Fault(sticker.Source, fmt::format("the drawing is on the board already, for {}", reserved->second));
        }
        // Looking only at earlier stickers meets each pair once and puts the fault on the later
        // one. Numbers that are too close are reported only if the drawings differ enough, and a
        // distance of exactly 5 passes.
        for (size_t other = 0; other < index; ++other) {
            const Drawing& earlier = *level.Stickers[other].Drawing;
            if (Identity(earlier) == Identity(*sticker.Drawing) ||
                Likeness(earlier.Figure, sticker.Drawing->Figure) > MaxLikeness) {
                Fault(sticker.Source, fmt::format("its line art is nearly that of {}", earlier.Name));
            } else if (glm::distance(level.Labels[other].Position, label.Position) < LeastLabelDistance) {
                Fault(sticker.Source, fmt::format("its number runs into that of {}", earlier.Name));
            }
        }
    }

    // The levels are played in loops, so the last ones come before the first.
    void CheckNeighbours(size_t position) {
        const std::vector<PlannedLevel>& order = _content.Plan.Regular;
        const Level* level = _content.Find(order[position].Id);
        if (!level)
            return;
        // The bound by the plan's size keeps a level from being compared with itself: in a plan of
        // 5, `back` stops at 4.
        for (size_t back = 1; back < std::min(LevelsBetweenRepeats, order.size()); ++back) {
            // The size is added before subtracting because the indices are unsigned. In a plan of
            // 40, position 0 with `back` 1 gives (0 + 40 - 1) % 40 = 39, the last level.
            const Level* earlier = _content.Find(order[(position + order.size() - back) % order.size()].Id);
            if (!earlier)
                continue;
            if (back == 1 && earlier->Backdrop.Name == level->Backdrop.Name) {
                Fault(level->Source, fmt::format("{}, just before it, has the same backdrop", earlier->Id));
            }
            CheckRepeats(*level, *earlier);
        }
    }

    void CheckRepeats(const Level& level, const Level& earlier) {
        const auto identityOf = [](const Placement& sticker) { return Identity(*sticker.Drawing); };
        for (const Placement& sticker : level.Stickers) {
            // Identities are compared, not names, so the same drawing in another skin tone counts
            // as a repeat. A sticker gets one fault for each earlier level that has its drawing.
            if (std::ranges::count(earlier.Stickers, identityOf(sticker), identityOf) == 0)
                continue;
            Fault(sticker.Source,
                  fmt::format("{} uses the drawing too, within {} levels", earlier.Id, LevelsBetweenRepeats));
        }
    }

    const Content& _content;
    // Drawing to what uses it.
    std::map<std::string, std::string> _reserved;
    std::vector<std::string> _faults;
};

} // namespace

void CheckRules(const Content& content) {
    const std::vector<std::string> faults = Inspection(content).Run();
    if (!faults.empty())
        throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

} // namespace bake
