#pragma once

#include "game/common/UiForward.h"
#include "game/common/tabs/BottomNavBar.h"

namespace game {

class CollectionController;

/// The menu's album tab: the collection's progress, and the way into the album.
class AlbumMenuPage final : public PageView {
public:
    /// Makes the menu's tab of this page lead to the album from its level on.
    static void ConfigureTab(CoreContainer& core, CollectionController& controller);

    void OnOpen() override;

    Ref<engine::Button> _openButton;
    Ref<Slider> _progress;
    Ref<Label> _progressText;

private:
    void OpenAlbum();

    Ref<CoreContainer> _core;
};

void LayOut(AlbumMenuPage& page, Ui ui);

} // namespace game
