/*
 * Drives a slider and a label as one progress bar. The fraction is kept only in the slider, and
 * LayOut must have bound both parts before a value is set or read.
 */
#include "game/common/widgets/SliderWithTextProgressBar.h"

#include "game/common/kit/Kit.h"

namespace game {

void SliderWithTextProgressBar::SetValue(float normalized, std::string_view text) {
    SetProgress(normalized);
    _timeText->SetText(text);
}

float SliderWithTextProgressBar::Progress() const {
    return _slider->NormalizedValue();
}
void SliderWithTextProgressBar::SetProgress(float normalized) {
    _slider->SetNormalizedValue(normalized);
}

void LayOut(SliderWithTextProgressBar& bar, Ui ui) {
    ui.Become(kit::ProgressBar(bar._slider, bar._timeText));
}

} // namespace game
