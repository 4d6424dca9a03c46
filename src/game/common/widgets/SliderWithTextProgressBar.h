/*
 * Offers progress as a fraction through a small interface, and a bar that implements it with a
 * slider and a label. SetValue changes both, while SetProgress leaves the text as it was.
 */
#pragma once

#include <string_view>

#include "game/common/UiForward.h"

namespace game {

class IProgressBar {
public:
    /// 0 to 1.
    virtual float Progress() const = 0;
    virtual void SetProgress(float normalized) = 0;

protected:
    // Protected and not virtual, so outside code cannot delete a bar through this interface.
    ~IProgressBar() = default;
};

/// A bar with a text on it.
class SliderWithTextProgressBar final : public Component, public IProgressBar {
public:
    void Init() { BoostActive = false; }
    void SetValue(float normalized, std::string_view text);
    float Progress() const override;
    void SetProgress(float normalized) override;
    void Enable() const { Node().SetActive(true); }
    void Disable() const { Node().SetActive(false); }

    bool BoostActive = false;

private:
    friend void LayOut(SliderWithTextProgressBar& bar, Ui ui);

    Ref<Slider> _slider;
    Ref<Label> _timeText;
};

} // namespace game
