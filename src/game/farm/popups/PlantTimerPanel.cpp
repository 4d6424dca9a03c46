/*
 * Drives a plant's growth bar, time text and produce icon from values pushed in from outside.
 * Setup draws an empty state and records it; UpdateSlider then compares each value with its record
 * and touches only the widgets whose value differs. Widgets and records must therefore change
 * together.
 */
#include "game/farm/popups/PlantTimerPanel.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace game {

void PlantTimerPanel::Setup(Sprite iconResource) {
    Icon->SetSprite(iconResource);
    IconBlack->SetSprite(std::move(iconResource));
    // Drawn outright: what the panel showed before need not be what it remembers.
    _shownProgress = 0;
    Fill->Fill.Amount = 0;
    _shownText.clear();
    TimerText->SetText("");
    _shownCount = 0;
    CountText->SetText("");
    IconBlack->Node().SetActive(true);
    Icon->Node().SetActive(false);
}

// Called every frame, so it changes nothing when nothing has changed.
void PlantTimerPanel::UpdateSlider(float progress, const std::string& timerText, int resourceCount, int) {
    if (progress != _shownProgress) {
        // The raw value is remembered and only the drawn amount is clamped: 1.2 is stored as 1.2
        // and fills the bar to 1.
        _shownProgress = progress;
        Fill->Fill.Amount = std::clamp(progress, 0.0f, 1.0f);
    }
    if (timerText != _shownText) {
        _shownText = timerText;
        TimerText->SetText(timerText);
    }
    // The count comes last because this return skips whatever follows it.
    if (resourceCount == _shownCount)
        return;
    _shownCount = resourceCount;
    const bool empty = resourceCount <= 0;
    IconBlack->Node().SetActive(empty);
    Icon->Node().SetActive(!empty);
    CountText->SetText(empty ? std::string() : "x" + std::to_string(resourceCount));
}

void PlantTimerPanel::PlayAnimationCountJump() {
    if (IconAnimation)
        IconAnimation->Play();
}

void PlantTimerPanel::SetBarShown(bool shown) {
    if (Bar->IsActiveSelf() != shown)
        Bar->SetActive(shown);
}

} // namespace game
