/*
 * Fills the ad break window and pays its reward. Init must run first: it finds the spawner and
 * stores the reward's kind and count, which GetRewardBreak later pays, so a configuration that
 * arrives in between does not change the promised amount.
 */
#include "game/sdk/placements/AdBreakPanel.h"

#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Kit.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

// Relies on the order of ItemVisualType: kinds before Gem give None, Gem gives Hard, and
// everything after it gives Energy. The configured number is not checked against the known kinds,
// so a very large one also means Energy.
ItemResourceType RewardOf(ItemVisualType kind) {
    if (kind < ItemVisualType::Gem)
        return ItemResourceType::None;
    return kind == ItemVisualType::Gem ? ItemResourceType::Hard : ItemResourceType::Energy;
}

} // namespace

void AdBreakPanel::Init(CoreContainer& core) {
    _visualSpawner = core.GameManager->UIHolder->ItemVisualSpawner;
    _rewardType = RewardOf(ItemVisualType{YebKit::gameConfig().ad_break_reward_type});
    // A count of -2 becomes 0 and reads "x0". The reward row still shows, since only the kind None
    // hides it.
    _countBreakReward = std::max(YebKit::gameConfig().ad_break_reward_count, 0);
    _textCount->SetText(fmt::format("x{}", _countBreakReward));
    _icon->SetSprite(core.GameManager->IconAssetsService->GetSpriteByType(_rewardType));
    _reward->SetActive(_rewardType != ItemResourceType::None);
    InitOverlayWindow();
}

void AdBreakPanel::GetRewardBreak() const {
    _visualSpawner->CreateItemsVisual(_rewardType, _countBreakReward, ScreenPointOf(*this),
                                      CollectableInitiatorType::AdBreakPanel);
}

void LayOut(AdBreakPanel& panel, Ui ui) {
    using namespace kit;
    ui.Dialog("Ad break", Column(Showcase("icons/tea-break"), Body("Time for a little rest!"),
                                 Row(Text("Your treat:", Theme::OnPaper(Theme::BodyText, Theme::SoftInk)),
                                     Amount(panel._icon, panel._textCount))
                                     .Bind(panel._reward)));
}

} // namespace game
