#pragma once

#include "game/common/UiForward.h"
#include "game/common/tabs/BottomNavBar.h"

namespace game {

class CollectionController;

/// The menu's album tab: choosing it goes into the album as the album button does, and the page stays behind it with
/// the collection's progress and a way back in.
class AlbumMenuPage final : public PageView {
public:
    /// Makes the menu's tab of this page lead to the album from its level on; it is coming soon while collections are
    /// off or have nothing to show.
    static void ConfigureTab(CoreContainer& core, CollectionController& controller);

    void OnOpen() override;

    Ref<engine::Button> _openButton;
    Ref<Slider> _progress;
    Ref<Label> _progressText;

private:
    void OpenAlbum();

    Ref<CoreContainer> _core;
    /// Whether the page was shown at the last refresh of the bar, so that only choosing the tab opens the album.
    bool _shown = false;
};

void LayOut(AlbumMenuPage& page, Ui ui);

} // namespace game
