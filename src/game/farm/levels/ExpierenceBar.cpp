/*
 * Shows the farm level and the progress to the next from the visual counts, so the header moves
 * when reward icons land and not when the ledger is booked. Init subscribes to both counts and
 * then draws once by hand, as no signal has come yet. FarmLevelController must be initialised
 * before that, since the cost is read from its config.
 */
#include "game/farm/levels/ExpierenceBar.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/levels/FarmLevelController.h"

namespace game {

void ExpierenceBar::Init(CoreContainer& core) {
    ItemResourceManager& resources = *core.GameManager->ItemResourceManager;
    _controller = core.GameManager->FarmLevelController;
    _level = resources[ItemResourceType::FarmLevel];
    _experience = resources[ItemResourceType::FarmExperience];
    _level->OnVisualCountChanged.Subscribe(*this, &ExpierenceBar::ShowLevel);
    _experience->OnVisualCountChanged.Subscribe(*this, &ExpierenceBar::ShowExperience);
    ShowLevel();
    ShowExperience();
}

void ExpierenceBar::ShowLevel() {
    _levelText->SetText("LVL " + std::to_string(_level->VisualCount()));
    if (_iconAnimation && Node().IsActiveInHierarchy())
        _iconAnimation->Play();
}

void ExpierenceBar::ShowExperience() {
    const int cost = _controller->CostForCurrentLevel();
    // With 30 experience shown and a cost of 120 the slider stands at 0.25.
    _slider->SetValue(cost > 0 ? static_cast<float>(_experience->VisualCount()) / static_cast<float>(cost) : 0.0f);
    if (_iconAnimation && Node().IsActiveInHierarchy())
        _iconAnimation->Play();
}

} // namespace game
