#pragma once

#include "game/common/UiForward.h"

namespace game {

class TutorialFinger;

/// Shows the player what to do on the merge screen. It lies over the HUD and follows its targets on the screen.
/// The stickers that it points at may be any component.
class TutorialGameFinger final : public Component {
public:
    /// A Hard demonstration gives way only to a forced stop.
    enum class TypeTutorial { None, Default, Hard };

    void Init(CoreContainer& core);

    /// Taps a level card that is worth tapping. The hint hides and comes back with its card.
    void PlayTutorialCardAnimation(TypeTutorial kind, bool enableArrow = false);
    /// Drags back and forth between two stickers.
    void PlayTutorialStickerAnimation(Ref<Component> first, Ref<Component> second, TypeTutorial kind,
                                      float startDelay = 0);
    void PlayTutorialOneStickerAnimation(Ref<Component> sticker, TypeTutorial kind);
    void PlayTutorialTrashCanAnimation(Ref<Component> sticker, TypeTutorial kind, float startDelay = 0);
    void StopTutorialAnimation(bool isForce = false);

    bool IsFingerActive = false;

    void LateUpdate() override;

private:
    friend void LayOut(TutorialGameFinger& finger, Ui ui);

    /// False while a Hard demonstration runs.
    bool Begin(TypeTutorial kind);
    void ShowAt(const Component& target);
    void LeaveCard();
    Ref<Component> CardToTap() const;
    Ref<Component> TrashButton() const;

    Routine Tap(Ref<Component> target);
    Routine DragBetween(Ref<Component> from, Ref<Component> to, float startDelay);
    Routine DragToTrash(Ref<Component> sticker, Ref<Component> trash, float startDelay);
    /// One press, drag and release. `along` gives the point for a share of the way.
    Routine Stroke(std::function<Vec2(float)> along);

    Ref<CoreContainer> _core;
    Ref<TutorialFinger> _tutorialFinger;
    Ref<SceneNode> _tutorialArrow;
    Ref<Component> _card;
    bool _showsArrow = false;
    TypeTutorial _currentTutorial = TypeTutorial::Default;
};

} // namespace game
