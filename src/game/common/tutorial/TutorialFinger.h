#pragma once

#include <string_view>

#include "game/common/UiForward.h"

namespace game {

/// The pointing hand of every tutorial: a piece of UI whose position is the fingertip. It taps whenever it is shown.
class TutorialFinger final : public Component {
public:
    /// Taps over and over; presses; holds while it is moved; lets go.
    static constexpr const char* TutorFingerClick = "TutorFingerClick";
    static constexpr const char* TutorialFingerOneClick = "TutorialFingerOneClick";
    static constexpr const char* TutorialFingerDrag = "TutorialFingerDrag";
    static constexpr const char* TutorialFingerOneUp = "TutorialFingerOneUp";

    void Play(std::string_view clip) const;

    Ref<ClipPlayer> Animation;
};

void LayOut(TutorialFinger& finger, Ui ui);

} // namespace game
