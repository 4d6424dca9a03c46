#pragma once

#include "engine/async/Future.h"
#include "game/core/screens/BaseGameState.h"
#include "game/stickerbook/book/BookStateType.h"

namespace game {

class LevelSceneParametres;

/// One visit to a book. It is entered behind the curtain, which it lifts once the book is ready or has failed.
/// Leaving it before then leaves the book unopened.
class BookScreen : public BaseGameState {
public:
    BookScreen(Ref<LevelSceneParametres> level, BookStateType stateType, CoreContainer& core, GameManager& context,
               GameStateMachine& stateMachine)
        : BaseGameState(core, context, stateMachine), _stateType(stateType), _levelSceneParametres(level) {}

    void OnStateEnter() final;
    void OnStateExit() final;
    Ref<StickerBookContainerBase> GetStickerBookContainerBase() const final { return _book; }

protected:
    virtual Future<Ref<StickerBookContainerBase>> GetOrCreateBook() = 0;
    virtual bool IsEventBook() const = 0;

private:
    Routine OpenWhenReady();
    void Open();
    /// Logical pixels from the top of the screen to below the room that the book keeps for the quest panel.
    float BelowQuestRoom() const;

    BookStateType _stateType;
    Ref<LevelSceneParametres> _levelSceneParametres;
    Ref<StickerBookContainerBase> _book;
};

/// The book of the regular levels.
class StickerBookState final : public BookScreen {
public:
    using BookScreen::BookScreen;

    std::string_view StateName() const override { return "Sticking"; }
    bool MinimizeQuests() const override { return true; }

private:
    Future<Ref<StickerBookContainerBase>> GetOrCreateBook() override;
    bool IsEventBook() const override { return false; }
};

/// The book of the live events' levels.
class StickerBookEventState final : public BookScreen {
public:
    using BookScreen::BookScreen;

    std::string_view StateName() const override { return "StickingEvent"; }

private:
    Future<Ref<StickerBookContainerBase>> GetOrCreateBook() override;
    bool IsEventBook() const override { return true; }
};

} // namespace game
