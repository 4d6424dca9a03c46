/*
 * Sets up a board item that counts down and holds a resource, and on a click opens the popup that
 * offers it for a video. The click itself pays nothing.
 */
#include "game/board/rewards/RewardedVideoItem.h"

#include "engine/render/SpriteRenderer.h"
#include "game/board/rewards/ResourceRewardVideoPopup.h"
#include "game/common/Haptic.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void RewardedVideoItem::Init(CoreContainer& core, const RewardedVideoItemId& id) {
    // Stored first, since both the countdown and ContentType, which picks the sprite, read from
    // _id.
    _id = id;
    StartCountdown(core, _id.TimeLeft);
    _renderer->SetSprite(core.GameManager->IconAssetsService->GetBWSpriteByType(ContentType()));
}

void RewardedVideoItem::OnClick() {
    _coreContainer->GameManager->UIHolder->ItemsPopupManager->ResourceRewardVideoPopup->Setup(*this, _selectorSize);
    Haptic::LightTenderImpact();
}

} // namespace game
