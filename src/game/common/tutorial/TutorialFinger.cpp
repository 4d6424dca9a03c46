/*
 * Lays out the tutorial hand with its ripple and defines the four clips that Play chooses from by
 * name. The looping click stands alone, while press, drag and release are meant to follow one
 * another.
 */
#include "game/common/tutorial/TutorialFinger.h"

#include "engine/motion/ClipPlayer.h"
#include "game/common/kit/HandTurn.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

void TutorialFinger::Play(std::string_view clip) const {
    Animation->Play(clip);
}

void LayOut(TutorialFinger& finger, Ui ui) {
    constexpr float Up = 1;
    constexpr float Down = 0.8f;
    Ref<Image> ripple;
    Ref<SceneNode> hand;
    ui.Become(Stack(Picture({"ui/ring", ripple}).Size(170), Hand(false).Angle(20).Bind(hand))
                  .Size(0)
                  .PassesTouches()
                  .Add<HandTurn>()
                  .Add<ClipPlayer>(finger.Animation));

    ClipPlayer& clips = *finger.Animation;
    clips.PlayOnEnable = true;
    // The ripple appears at 0.25 seconds, just as the hand is fully down.
    clips.Add(TutorialFinger::TutorFingerClick, 1)
        .Looping()
        .Scale(hand, {{0, Up}, {0.25f, Down}, {0.4f, Down}, {0.65f, Up}})
        .Scale(ripple, {{0.25f, 0.2f}, {0.8f, 1.2f, Ease::OutCubic}})
        .Fade(*ripple, {{0.24f, 0}, {0.25f, 1}, {0.8f, 0}});
    // Ends with the hand at 0.8 and the ripple at 0.6, the pose that the drag clip holds and the
    // release clip starts from. Change them together, or the hand jumps between clips.
    clips.Add(TutorialFinger::TutorialFingerOneClick, 0.3f)
        .Scale(hand, {{0, Up}, {0.2f, Down}})
        .Scale(ripple, {{0.1f, 0}, {0.3f, 0.6f, Ease::OutBack}})
        .Fade(*ripple, {{0, 0.8f}});
    clips.Add(TutorialFinger::TutorialFingerDrag, 0)
        .Scale(hand, {{0, Down}})
        .Scale(ripple, {{0, 0.6f}})
        .Fade(*ripple, {{0, 0.8f}});
    clips.Add(TutorialFinger::TutorialFingerOneUp, 0.2f)
        .Scale(hand, {{0, Down}, {0.2f, Up}})
        .Scale(ripple, {{0, 0.6f}, {0.2f, 1.1f}})
        .Fade(*ripple, {{0, 0.8f}, {0.2f, 0}});
}

} // namespace game
