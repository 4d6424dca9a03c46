/*
 * Gives resource stickers their step, their reward and a block on dragging at the last step. A tap
 * just opens the popup with the sticker's details, and no reward is paid here. Setup picks the
 * step, and both Init and MergeWith check for the last one after the base class has done its part.
 * Water and soft items replace the fixed list of rewards with amounts asked of the farm.
 */
#include "game/board/items/ClickablePickable.h"

#include "engine/base/Random.h"
#include "game/board/rewards/StickerResourcePopup.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"

namespace game {
namespace {

constexpr int RandomSteps = 2;

int FarmItemWorth(const CoreContainer& core, int step) {
    return core.ConfigParams().FarmSetup.WaterSetup.ItemRewardCountAt(step);
}

const FarmController& Farm(const CoreContainer& core) {
    return *core.GameManager->MetaManager->FarmController;
}

} // namespace

void ClickablePickable::SetupFromFactory(CoreContainer& core, int visualIndex,
                                         std::optional<game::SerializedStickerId> id) {
    // The step is set before the base setup runs, which is still given the index as it came,
    // negative or not.
    visualIndex < 0 ? SetRandomVisualIndex(RandomSteps) : SetVisualIndex(visualIndex);
    Sticker::SetupFromFactory(core, visualIndex, id);
}

void ClickablePickable::Init(CoreContainer& core, std::optional<game::SerializedStickerId> id) {
    Sticker::Init(core, id);
    Visual().Init(core);
    CheckMergeBlocking();
}

void ClickablePickable::MergeWith(Sticker& other) {
    Sticker::MergeWith(other);
    CheckMergeBlocking();
}

void ClickablePickable::OnClick() {
    _coreContainer->GameManager->UIHolder->ItemsPopupManager->StickerResourcePopup->SetupCollectibleInfo(*FieldObject);
}

int ClickablePickable::GetRewardCount() const {
    const int last = static_cast<int>(_rewardCounts.size()) - 1;
    // A step past the end of the list pays the last entry: with rewards 5, 10 and 20, step 4 pays
    // 20.
    return last < 0 ? 0 : _rewardCounts[std::clamp(GetCurrentLevel(), 0, last)];
}

void ClickablePickable::SetRandomVisualIndex(int count) {
    SetVisualIndex(Chance().Range(0, count));
}

void ClickablePickable::CheckMergeBlocking() {
    // With four sprites the block sets in at index 3. Nothing here lifts it again, so it holds for
    // the rest of the sticker's life.
    if (_blockFinalMerge && Visual().CurrentVisualIndex() >= Visual().CountStickerSprites() - 1)
        _blockDragging = true;
}

int WaterItem::GetRewardCount() const {
    return Farm(*_coreContainer).GetOptimalHardWaterCount(FarmItemWorth(*_coreContainer, GetCurrentLevel()));
}

int SoftItem::GetRewardCount() const {
    return Farm(*_coreContainer).GetOptimalHardSoftCount(FarmItemWorth(*_coreContainer, GetCurrentLevel()));
}

} // namespace game
