#include "drive/moves/Moves.h"

namespace drive::moves {
namespace {

constexpr double StepSeconds = 1.2;
/// Closing takes no time, and the game goes on as it would have without the offer.
constexpr double DeclineSeconds = 1.0 / 60;

/// The first button of that name whose own text says `words`.
const SeenButton* Saying(const View& view, std::string_view name, std::string_view words) {
    for (const SeenButton& button : view.Buttons) {
        if (button.Name != name)
            continue;
        const bool says = std::ranges::any_of(view.Texts, [&](const SeenText& text) {
            return text.Text == words &&
                   glm::all(glm::lessThan(glm::abs(text.Centre - button.Centre), button.Size / 2.0f));
        });
        if (says)
            return &button;
    }
    return nullptr;
}

} // namespace

bool TakeFreeOffers(Driver& driver, const View& view) {
    if (!view.HasWindow("TreasureTrailOfferPopup") && !view.HasWindow("StoreWindow"))
        return false;
    const SeenButton* free = Saying(view, "Buy", "Free");
    if (!free)
        return false;
    driver.Tap(free->Centre);
    driver.Wait(StepSeconds);
    // One step a visit, so that what it puts on the board is dealt with before the next.
    const View after = driver.See();
    if (const SeenButton* close = after.Button("Close"))
        driver.Tap(close->Centre);
    driver.Wait(StepSeconds);
    return true;
}

// They lie over whatever the player was doing, so they are answered before anything below them.
bool DeclineOffers(Driver& driver, const View& view) {
    constexpr std::string_view Offers[] = {"NoAdsOfferPanel", "WelcomeOfferPopup", "SpecialOfferPopup",
                                           "HalloweenFarmPackOfferPopup", "TreasureTrailOfferPopup"};
    const bool offered = std::ranges::any_of(Offers, [&](std::string_view name) { return view.HasWindow(name); });
    if (!offered || !view.Button("Close"))
        return false;
    driver.Press("Close");
    driver.Wait(DeclineSeconds);
    return true;
}

} // namespace drive::moves
