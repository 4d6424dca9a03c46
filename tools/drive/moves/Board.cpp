#include "drive/moves/Moves.h"

namespace drive::moves {
namespace {

constexpr std::string_view CardPrefix = "Card ";
constexpr int TapsInARow = 4;
constexpr std::size_t PlayableCards = 3;
/// So many stones on a full board must be broken by the merges of another level.
constexpr int JammingStones = 4;
constexpr double FallSeconds = 1.4;
constexpr double ReloadSeconds = 60;
constexpr double RefillSeconds = 3 * 3600;
/// Resource stickers at this step are collected, not merged.
constexpr int LastResourceStep = 4;

bool IsLevelSticker(const SeenItem& item) {
    return item.Type == "RegularSticker";
}

bool CanMerge(const SeenItem& a, const SeenItem& b) {
    const bool merges = a.Type.ends_with("Sticker") || a.Type.starts_with("Puzzle");
    return merges && (IsLevelSticker(a) || a.Step < LastResourceStep) &&
           std::tie(a.Type, a.Level, a.Index, a.Step) == std::tie(b.Type, b.Level, b.Index, b.Step);
}

std::string_view LevelOf(const SeenButton& card) {
    return std::string_view(card.Name).substr(CardPrefix.size());
}

/// Those of one level, or all.
std::ptrdiff_t CountStones(const View& view, std::string_view level = {}) {
    return std::ranges::count_if(view.Items, [=](const SeenItem& item) {
        return item.Type == "Stone" && (level.empty() || item.Level == level);
    });
}

/// Towards the first cards, which are the ones that can be played.
void ScrollBack(Driver& driver, const SeenButton& card) {
    constexpr float Left = 250, Right = 1050;
    driver.Drag({Left, card.Centre.y}, {Right, card.Centre.y});
}

/// Throws away what is worth least: puzzle pieces only when nothing else is in sight, as a pile of them can hide what
/// else lies on a full board above the screen, where nothing can be merged.
void MakeRoom(Driver& driver, const View& view, std::string_view wantedLevel) {
    const SeenButton* bin = view.Button("Trash");
    auto stickers = view.Items;
    std::erase_if(stickers,
                  [](const SeenItem& item) { return !item.Type.ends_with("Sticker") && item.Type != "Puzzle"; });
    const auto worth = [&](const SeenItem& item) {
        return std::tuple(item.Type == "Puzzle", item.Level == wantedLevel, item.Step);
    };
    if (bin && !stickers.empty())
        driver.Drag(std::ranges::min(stickers, {}, worth).Centre, bin->Centre);
}

} // namespace

bool MergePair(Driver& driver, const View& view) {
    for (auto carried = view.Items.rbegin(); carried != view.Items.rend(); ++carried) {
        for (auto target = std::next(carried); target != view.Items.rend(); ++target) {
            if (CanMerge(*carried, *target)) {
                driver.Drag(carried->Centre, target->Centre, 0.15);
                return true;
            }
        }
    }
    return false;
}

Move UseCards() {
    // It keeps to the first card, and turns to the next only while that has nothing to give.
    return [passedOver = std::size_t{0}, jammed = false](Driver& driver, const View& view) mutable {
        std::vector<SeenButton> cards = view.Buttons;
        std::erase_if(cards, [](const SeenButton& button) { return !button.Name.starts_with(CardPrefix); });
        if (cards.empty())
            return false;

        jammed = jammed && CountStones(view) >= JammingStones;
        if (jammed) {
            cards.resize(std::min(cards.size(), PlayableCards));
            std::ranges::stable_sort(cards, {},
                                     [&](const SeenButton& each) { return CountStones(view, LevelOf(each)); });
        }
        const SeenButton& card = cards[passedOver % cards.size()];
        View after;
        for (int tap = 0; tap < TapsInARow; ++tap) {
            driver.Tap(card.Centre);
            after = driver.See();
            if (!after.Button(card.Name) || !after.Windows.empty())
                break;
        }
        if (after.Shows("No power"))
            driver.Away(RefillSeconds);
        else if (after.Shows("Reloading"))
            driver.Away(ReloadSeconds);
        else if (after.Shows("Complete more"))
            ScrollBack(driver, card);
        else if (after.Shows("Max count"))
            MakeRoom(driver, after, LevelOf(card));
        jammed = jammed || after.Shows("Max count");
        driver.Wait(FallSeconds);

        const bool nothingCame = after.Shows("Break all stones") && driver.See().Items.size() <= view.Items.size();
        passedOver = nothingCame ? passedOver + 1 : 0;
        return true;
    };
}

} // namespace drive::moves
