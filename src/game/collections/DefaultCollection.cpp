/*
 * Builds the album content that ships with the game from a constant table. PackagedCollections
 * calls Default, which walks the table row by row and expands each short entry into a full set
 * with its stickers. Ids and the names of set icons and pages are not written in the table but
 * derived from positions in it, so the order of the rows is itself data. Every call builds a fresh
 * result, and no state is kept besides the table.
 */
#include <fmt/format.h>

#include "game/collections/CollectionData.h"

namespace game {
namespace {

// Holds only what position cannot supply. The sticker's own id, its set's id and its collection's
// id are added when the table is expanded.
struct AuthoredSticker {
    // Last part of the sprite name, so "crab" loads "album/crab". It plays no part in the id.
    const char* Drawing;
    // Qualified with the namespace because the member has the same name as its type.
    game::Rarity Rarity;
};

// One row per set. The vector makes the table need run-time initialization, so PackagedCollections
// must not be called from a static initializer in another source file, which could run before the
// table is filled.
struct AuthoredSet {
    // Copied as it is and used in no id, so a set can be renamed without touching saves.
    const char* Name;
    // Text such as "#45b4f5", parsed when the collection is built.
    const char* Color;
    std::vector<AuthoredSticker> Stickers;
};

// Stickers are in page order, which is also their id: "Default.Set_03.07" is the seventh of the fourth set. Ids are
// in players' saves, so a drawing may change but an id never does. Each set has three one-star stickers, two of two
// stars and of three, and one of four and of five; the first set is the tutorial's.
const AuthoredSet DefaultSets[] = {{"Seaside",
                                    "#45b4f5",
                                    {{"crab", Rarity::OneStar},
                                     {"spiral-shell", Rarity::OneStar},
                                     {"tropical-fish", Rarity::OneStar},
                                     {"jellyfish", Rarity::TwoStar},
                                     {"turtle", Rarity::TwoStar},
                                     {"octopus", Rarity::ThreeStar},
                                     {"dolphin", Rarity::ThreeStar},
                                     {"shark", Rarity::FourStar},
                                     {"spouting-whale", Rarity::FiveStar}}},
                                   {"Farmyard",
                                    "#8bcf52",
                                    {{"chicken", Rarity::OneStar},
                                     {"duck", Rarity::OneStar},
                                     {"rooster", Rarity::OneStar},
                                     {"pig", Rarity::TwoStar},
                                     {"ewe", Rarity::TwoStar},
                                     {"goat", Rarity::ThreeStar},
                                     {"rabbit", Rarity::ThreeStar},
                                     {"horse", Rarity::FourStar},
                                     {"tractor", Rarity::FiveStar}}},
                                   {"Woodland",
                                    "#4fae6a",
                                    {{"mushroom", Rarity::OneStar},
                                     {"hedgehog", Rarity::OneStar},
                                     {"chipmunk", Rarity::OneStar},
                                     {"owl", Rarity::TwoStar},
                                     {"beaver", Rarity::TwoStar},
                                     {"badger", Rarity::ThreeStar},
                                     {"deer", Rarity::ThreeStar},
                                     {"bear", Rarity::FourStar},
                                     {"fox", Rarity::FiveStar}}},
                                   {"Sweet Shop",
                                    "#ff8fb8",
                                    {{"candy", Rarity::OneStar},
                                     {"lollipop", Rarity::OneStar},
                                     {"cookie", Rarity::OneStar},
                                     {"doughnut", Rarity::TwoStar},
                                     {"cupcake", Rarity::TwoStar},
                                     {"chocolate-bar", Rarity::ThreeStar},
                                     {"soft-ice-cream", Rarity::ThreeStar},
                                     {"shortcake", Rarity::FourStar},
                                     {"birthday-cake", Rarity::FiveStar}}},
                                   {"Outer Space",
                                    "#6a4cc7",
                                    {{"crescent-moon", Rarity::OneStar},
                                     {"comet", Rarity::OneStar},
                                     {"satellite", Rarity::OneStar},
                                     {"telescope", Rarity::TwoStar},
                                     {"ringed-planet", Rarity::TwoStar},
                                     {"alien", Rarity::ThreeStar},
                                     {"flying-saucer", Rarity::ThreeStar},
                                     {"astronaut", Rarity::FourStar},
                                     {"rocket", Rarity::FiveStar}}},
                                   {"Music Band",
                                    "#ff8a3d",
                                    {{"drum", Rarity::OneStar},
                                     {"banjo", Rarity::OneStar},
                                     {"violin", Rarity::OneStar},
                                     {"trumpet", Rarity::TwoStar},
                                     {"microphone", Rarity::TwoStar},
                                     {"headphone", Rarity::ThreeStar},
                                     {"saxophone", Rarity::ThreeStar},
                                     {"musical-keyboard", Rarity::FourStar},
                                     {"guitar", Rarity::FiveStar}}},
                                   {"Sports Day",
                                    "#e0503f",
                                    {{"tennis", Rarity::OneStar},
                                     {"baseball", Rarity::OneStar},
                                     {"basketball", Rarity::OneStar},
                                     {"bowling", Rarity::TwoStar},
                                     {"skateboard", Rarity::TwoStar},
                                     {"ice-skate", Rarity::ThreeStar},
                                     {"soccer-ball", Rarity::ThreeStar},
                                     {"sports-medal", Rarity::FourStar},
                                     {"trophy", Rarity::FiveStar}}},
                                   {"Travel",
                                    "#1f9fb0",
                                    {{"compass", Rarity::OneStar},
                                     {"luggage", Rarity::OneStar},
                                     {"camera", Rarity::OneStar},
                                     {"world-map", Rarity::TwoStar},
                                     {"train", Rarity::TwoStar},
                                     {"passenger-ship", Rarity::ThreeStar},
                                     {"globe-showing-europe-africa", Rarity::ThreeStar},
                                     {"balloon", Rarity::FourStar},
                                     {"airplane", Rarity::FiveStar}}},
                                   {"Fairy Tale",
                                    "#b05fd8",
                                    {{"magic-wand", Rarity::OneStar},
                                     {"crystal-ball", Rarity::OneStar},
                                     {"shield", Rarity::OneStar},
                                     {"crossed-swords", Rarity::TwoStar},
                                     {"crown", Rarity::TwoStar},
                                     {"castle", Rarity::ThreeStar},
                                     {"woman-genie", Rarity::ThreeStar},
                                     {"dragon", Rarity::FourStar},
                                     {"unicorn", Rarity::FiveStar}}}};

CollectionData Default() {
    // Starts every set and sticker id and is also each sticker's CollectionId, so changing it
    // would change all the ids that saves hold.
    constexpr const char* Id = "Default";
    CollectionData collection{Id, {}};
    // Sets count from 0 while stickers count from 1, so the first sticker of the first set is
    // "Default.Set_00.01".
    int setIndex = 0;
    // Add new sets at the end of the table. A row inserted before "Farmyard" would turn that set
    // from Set_01 into Set_02, and stickers already saved under Set_01 would then show as those of
    // the new set.
    for (const AuthoredSet& authored : DefaultSets) {
        // The reference points into the vector and may dangle after the next emplace_back, so it
        // is used only within this pass.
        CollectionSetData& set = collection.Sets.emplace_back();
        // Padded to two digits: index 3 gives "Default.Set_03" and index 10 would give
        // "Default.Set_10".
        set.SetID = fmt::format("{}.Set_{:02}", Id, setIndex);
        set.Name = authored.Name;
        // Icon and page art carry the same number as the set id, so set 3 uses "album/set-03" and
        // "album/page-03". The art belongs to the position, not to the set's name.
        set.Icon = Sprite::Named(fmt::format("album/set-{:02}", setIndex));
        set.Background = Sprite::Named(fmt::format("album/page-{:02}", setIndex));
        // A colour that cannot be parsed becomes white, so a typing mistake in the table shows up
        // as an untinted set and does not stop the build of the collection.
        set.Color = Color::Parse(authored.Color).value_or(Color::White());
        // Restarts for each set; the set id in front keeps sticker ids unique across the
        // collection.
        int number = 0;
        // The values fill StickerDefinition by position: id, collection id, set id, rarity,
        // sprite. The first three are all strings, so swapping them or reordering those fields
        // would still compile. The number is raised before it is formatted, so "duck", second in
        // the second set, becomes "Default.Set_01.02" with the sprite "album/duck".
        for (const AuthoredSticker& sticker : authored.Stickers)
            set.Stickers.push_back({fmt::format("{}.{:02}", set.SetID, ++number), Id, set.SetID, sticker.Rarity,
                                    Sprite::Named(fmt::format("album/{}", sticker.Drawing))});
        // Raised only after the id, the icon and the page have all used the same index.
        ++setIndex;
    }
    return collection;
}

} // namespace

// The caller owns the result. Pointers to its sets or stickers stay valid only while the caller
// keeps the vectors alive and does not resize them, and a second call returns separate objects
// with equal ids.
std::vector<CollectionData> PackagedCollections() {
    std::vector<CollectionData> collections;
    collections.push_back(Default());
    return collections;
}

} // namespace game
