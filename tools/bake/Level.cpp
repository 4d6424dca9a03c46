/*
 * Builds a level from the entries of its text and puts together the scenery behind its stickers.
 * Level::Read feeds each entry to a LevelReader, which fills the level in the order written, and
 * then calls Finish for what can only be judged at the end. Zone names turn into positions next,
 * and labels come last because they need every sticker in its place. The shadows in Scenery read
 * the final positions too.
 */
#include "bake/Level.h"

#include "bake/Layout.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::array<std::string_view, 4> Events{"MapEvent", "SceneMapEvent", "DeliveryMapEvent", "DeliveryMapEventV2"};

// Gathers a level from its entries, in the order written.
class LevelReader {
public:
    LevelReader(Level& level, const Library& library) : _level(level), _library(library) {}

    void Read(Entry entry) {
        const std::string keyword = entry.Words[0];
        if (keyword == "name") {
            _level.Name = OnlyArgument(entry);
        } else if (keyword == "event") {
            _level.ParentEvent = OnlyArgument(entry);
            if (std::ranges::count(Events, _level.ParentEvent) == 0) {
                entry.Refuse(fmt::format("the event is one of {}", fmt::join(Events, ", ")));
            }
        } else if (keyword == "icon") {
            _level.Icon = _library.Load(OnlyArgument(entry), entry.Options, entry);
        } else if (keyword == "backdrop") {
            _level.Backdrop = Backdrop::Read(std::move(entry), _library);
        } else if (keyword == "prop") {
            // Makes sure that a drawing follows, then drops the keyword, so that ReadPlacement
            // finds the drawing in the first word as it does for a sticker.
            entry.Word(1, "the drawing");
            entry.Words.erase(entry.Words.begin());
            _level.Props.push_back(_library.ReadPlacement(std::move(entry)));
        } else if (keyword == "chapter") {
            StartChapter(entry);
        } else if (keyword == "premium") {
            entry.ExpectAtMost(1);
            _inPremium = true;
        } else {
            // Any other first word is taken as the drawing of a sticker.
            AddSticker(std::move(entry));
        }
    }

    void Finish() {
        const Entry& file = _level.Source;
        if (_level.Name.empty())
            file.Refuse("the name is missing");
        if (_level.Backdrop.Name.empty())
            file.Refuse("the backdrop is missing");
        // Premium stickers alone are not enough. This check also guarantees the front sticker that
        // the icon falls back on below.
        if (_level.RegularCount == 0)
            file.Refuse("there are no stickers");
        // StartChapter notices an empty chapter only when another one follows, so the last one is
        // checked here.
        if (_openedChapter)
            _openedChapter->Refuse("the chapter has no stickers");
        if (!_level.Icon)
            _level.Icon = _level.Stickers.front().Drawing;
    }

private:
    static const std::string& OnlyArgument(const Entry& entry) {
        entry.ExpectAtMost(2);
        return entry.Word(1, "the value");
    }

    void StartChapter(const Entry& entry) {
        entry.ExpectAtMost(2);
        if (_inPremium)
            entry.Refuse("premium stickers have no chapters");
        if (_openedChapter)
            _openedChapter->Refuse("the chapter has no stickers");
        // Either the first chapter comes before all stickers or there are no chapters, so no
        // regular sticker is left outside one.
        if (_level.Chapters.empty() && _level.RegularCount > 0)
            entry.Refuse("stickers come before the first chapter");
        _level.Chapters.push_back(
            {.Icon = entry.Words.size() > 1 ? _library.Load(entry.Words[1], entry.Options, entry) : nullptr});
        // Keeps a copy, so that a later complaint points at the chapter's own line and not at the
        // entry that revealed it.
        _openedChapter = entry;
    }

    void AddSticker(Entry entry) {
        _level.Stickers.push_back(_library.ReadPlacement(std::move(entry)));
        // Once premium has begun it does not end, so RegularCount stays the index at which the
        // premium stickers start.
        if (_inPremium)
            return;
        if (!_level.Chapters.empty()) {
            Chapter& chapter = _level.Chapters.back();
            // The count is raised only at the end, so here it is still the new sticker's index: 2
            // for the third one.
            chapter.LastSticker = _level.RegularCount;
            if (!chapter.Icon)
                chapter.Icon = _level.Stickers.back().Drawing;
        }
        _openedChapter.reset();
        ++_level.RegularCount;
    }

    Level& _level;
    const Library& _library;
    bool _inPremium = false;
    // Set until the chapter gets its first sticker.
    std::optional<Entry> _openedChapter;
};

// A thing with a zone is judged by the zone's name and one with an exact place by where its foot
// is. If several zones share the name, one on the ground is enough.
bool StandsOnGround(const Placement& thing, const Backdrop& backdrop) {
    return std::ranges::any_of(backdrop.Zones, [&](const Zone& zone) {
        const bool isThere = thing.Zone.empty() ? zone.Area.Contains(thing.Foot) : zone.Name == thing.Zone;
        return isThere && zone.Support == Zone::Kind::Ground;
    });
}

std::string GroundShadow(const Placement& thing, const Backdrop& backdrop) {
    if (!StandsOnGround(thing, backdrop))
        return "";
    // The shadow is 92% as wide as the drawing, and its height is capped. A width of 10 gives
    // radii 4.6 and 0.92, but a width of 30 gives 13.8 and 1.7 instead of 2.76.
    const float radius = thing.Extent().x * 0.46f;
    // A turn lifts a drawing off its foot or sinks it below.
    const float ground = thing.Turn == 0 ? thing.Foot.y : BoundsOf(thing.Hull()).Max.y;
    return fmt::format(R"(<ellipse class="soft" cx="{}" cy="{}" rx="{}" ry="{}" fill="#2b2054" opacity=".14"/>)",
                       thing.Foot.x, ground - 0.2f, radius, std::min(radius * 0.2f, 1.7f));
}

} // namespace

Level Level::Read(const std::string& id, const std::string& text, const Library& library) {
    Level level;
    level.Id = id;
    level.Source = {fmt::format("levels/{}.level", id), 1, {id}, {}};
    LevelReader reader(level, library);
    for (Entry& entry : ParseEntries(text, level.Source.File))
        reader.Read(std::move(entry));
    reader.Finish();
    PlaceInZones(level);
    level.Labels = FindLabels(level.Stickers);
    return level;
}

std::string Level::Scenery(bool withStickerShadows) const {
    std::string elements = Backdrop.Elements;
    // SVG paints in document order, so a shadow lies under its own prop but over the props before
    // it.
    for (const Placement& prop : Props)
        elements += GroundShadow(prop, Backdrop) + prop.ToSvg();
    if (withStickerShadows) {
        for (const Placement& sticker : RegularStickers())
            elements += GroundShadow(sticker, Backdrop);
    }
    return elements;
}

} // namespace bake
