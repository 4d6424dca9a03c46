/*
 * Links the power booster to its config and save entry, and keeps the glitter in step with whether
 * a run is on. Init calls UpdateState by hand once InitBooster has handed over the saved
 * properties, so the glitter is right from the start.
 */
#include "game/board/boosters/PowerBoosterController.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace game {

void PowerBoosterController::Init(CoreContainer& core) {
    InitBooster(core, core.ConfigParams().BoostersSetup.PowerBoosterSetup, core.Save().PowerBoosterProperties);
    SetParticlePositions();
    UpdateState();
}

int PowerBoosterController::EnergyDecreaseAmount() const {
    // A negative price in the config counts as 0, so -5 makes a spawn free.
    return std::max(_core->ConfigParams().BoostersSetup.PowerBoosterSetup.EnergyDecreaseAmount, 0);
}

void PowerBoosterController::SpawnParticleInSticker(Sticker& sticker) {
    StickerEffects.Take(*_core->GameManager->GameContainer).SetupParticle(sticker);
}

void PowerBoosterController::UpdateState() {
    Portal->PlayOnEnable = IsBoosting();
    IsBoosting() ? Portal->Play() : Portal->Stop();
}

void PowerBoosterController::SetParticlePositions() const {
    Portal->Node().SetPosition({0, _core->Camera->ViewportToWorld({0.5f, 1}).y});
}

} // namespace game
