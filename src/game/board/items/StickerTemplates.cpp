/*
 * Builds the table of templates from which stickers are made, one row for each kind. A row pairs a
 * logic class with an optional view, and the view's steps come either from numbered drawings or
 * from one drawing in several looks. The build functions run later, each time a template is
 * instantiated, so they capture what they need by value.
 */
#include "game/board/items/ClickablePickable.h"
#include "game/board/items/FieldObjectDatabase.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/visuals/MultiStickerVisual.h"
#include "game/board/visuals/StickerPrefab.h"

namespace game {
namespace {

using Steps = std::vector<MultiStickerVisual::LevelData>;
using enum RegularStickerVisualType;

// The reward lists below have the same length, one entry for each step, and have to change along
// with it.
constexpr int ResourceSteps = 5;
// Each step pays a little more than the two stickers that made it.
constexpr std::array EnergyRewards = {5, 12, 26, 55, 120};
// Two gems at step 2 pay 7 + 7 = 14, while the one at step 3 that they merge into pays 16.
constexpr std::array GemRewards = {1, 3, 7, 16, 35};
constexpr std::array BoosterRewards = {1, 3, 7, 15, 32};

/// A drawing for each step.
Steps GrowingPile(std::string_view name) {
    Steps steps;
    for (int step = 0; step < ResourceSteps; ++step) {
        // For "energy" this runs from board/energy-0 to board/energy-4.
        const Sprite sprite = Sprite::Named(fmt::format("board/{}-{}", name, step));
        steps.push_back({sprite, sprite, Colored});
    }
    return steps;
}

/// One drawing in a look for each step.
Steps Finishes(std::string_view name, std::initializer_list<RegularStickerVisualType> looks) {
    // Only the Colored look shows the full drawing first; the others, Gold included, start from
    // the line drawing. The colored sprite goes along in each step.
    const Sprite colored = Sprite::Named(fmt::format("board/{}", name));
    const Sprite line = Sprite::Named(fmt::format("board/{}.line", name));
    Steps steps;
    for (const RegularStickerVisualType look : looks)
        steps.push_back({look == Colored ? colored : line, colored, look});
    return steps;
}

// The steps must not be empty, as the first one dresses the visual. The identity set here holds
// only the sticker type, and a sticker keeps it when Init gets no other.
Template<BaseStickerVisual> ViewOf(ItemType type, const Steps& steps) {
    return {"Visual", [type, steps](SceneNode& node) -> BaseStickerVisual& {
                auto& visual = node.Add<MultiStickerVisual>(steps);
                visual.SetStickerId(StickerId{.StickerType = ItemTypeHelper::ToStickerType(type)});
                DressVisual(visual, steps.front().Sprite, BoardArtScale);
                return visual;
            }};
}

// Without a view the sticker is built with no visual, as for RegularSticker and Puzzle, and
// ConnectVisual must be called before Init. With one, the visual is connected during the build.
// FieldObject is set here too, so Init need not look it up.
template <class Logic, class... Args>
FieldObjectData Row(ItemType type, Template<BaseStickerVisual> view = {}, Args... args) {
    const auto build = [=](SceneNode& node) -> FieldObject& {
        Sticker& sticker = node.Add<Logic>(args...);
        sticker.FieldObject = FieldObject::AddLoose(node, type, sticker);
        if (view)
            sticker.ConnectVisual(view.Instantiate(node));
        return *sticker.FieldObject;
    };
    return {type, {fmt::format("{}", type), build}, view};
}

FieldObjectData Resource(ItemType type, std::string_view art, std::span<const int> rewards) {
    return Row<ClickablePickable>(type, ViewOf(type, GrowingPile(art)), std::vector(rewards.begin(), rewards.end()));
}

} // namespace

std::vector<FieldObjectData> StickerTemplates() {
    return {
        Row<Sticker>(ItemType::RegularSticker),
        Row<Sticker>(ItemType::Puzzle),
        Resource(ItemType::EnergySticker, "energy", EnergyRewards),
        Resource(ItemType::HardSticker, "gems", GemRewards),
        Resource(ItemType::PowerBoosterSticker, "power", BoosterRewards),
        Resource(ItemType::SkipTimeBoosterSticker, "time-skip", BoosterRewards),
        Resource(ItemType::AutoMergeBoosterSticker, "auto-merge", BoosterRewards),
        Row<WaterItem>(ItemType::WaterSticker, ViewOf(ItemType::WaterSticker, GrowingPile("water"))),
        Row<SoftItem>(ItemType::SoftSticker, ViewOf(ItemType::SoftSticker, GrowingPile("coins"))),
        Row<Sticker>(ItemType::KeySticker,
                     ViewOf(ItemType::KeySticker, Finishes("key", {White, Cardboard, Colored, Iridescent, Gold}))),
        Row<Sticker>(ItemType::PuzzleItem,
                     ViewOf(ItemType::PuzzleItem, Finishes("puzzle", {White, Cardboard, Colored}))),
    };
}

} // namespace game
