#pragma once

#include "game/common/UiForward.h"
#include "game/stickerbook/boosters/BookBoosterId.h"

namespace game {

class StickingPanelUI;
class TutorialFinger;

/// What using a book booster does.
class BookBoosterEffectHandler : public Component {
public:
    virtual BookBoosterId BoosterId() const = 0;
    void Init(StickingPanelUI& panel);
    /// Whether a sticker is waiting.
    bool CanUse() const;
    /// Ends when the effect is over.
    virtual Routine Use() = 0;
    virtual void StopUse() {}

protected:
    Ref<StickingPanelUI> _panel;
};

/// Shows where the first waiting sticker goes, until it is there.
class StickerBookHint final : public BookBoosterEffectHandler {
public:
    BookBoosterId BoosterId() const override { return BookBoosterId::Hint; }
    Routine Use() override;
    void StopUse() override;

    Ref<TutorialFinger> DragFinger;
};

/// Places every waiting sticker at once.
class StickerBookMagicSticking final : public BookBoosterEffectHandler {
public:
    static constexpr float AutoStickDuration = 1.6f;

    BookBoosterId BoosterId() const override { return BookBoosterId::MagicSticking; }
    Routine Use() override;
};

} // namespace game
