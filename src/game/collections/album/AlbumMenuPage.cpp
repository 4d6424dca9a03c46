/*
 * Runs the menu's album tab. ConfigureTab must come first: it gives the page its core, hooks up
 * the button and sets when the tab is unlocked. After that OnOpen refreshes the progress and, when
 * the tab has just been chosen, goes straight into the album through OpenAlbum, which the button
 * also uses.
 */
#include "game/collections/album/AlbumMenuPage.h"

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/collections/CollectionController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Kit.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void AlbumMenuPage::ConfigureTab(CoreContainer& core, CollectionController& controller) {
    // Without a menu or its bar there is no tab to set up, and the page stays without a core.
    const Ref<MenuPanelUI> menu = core.GameManager->UIHolder->MenuPanel;
    if (!menu || !menu->NavBar)
        return;
    for (TabBinding& tab : menu->NavBar->Tabs) {
        if (auto* page = dynamic_cast<AlbumMenuPage*>(tab.Page.Get())) {
            page->_core = core;
            // Unsubscribing first lets this run again without one click opening the album twice.
            page->_openButton->OnClick.Unsubscribe(*page);
            page->_openButton->OnClick.Subscribe(*page, &AlbumMenuPage::OpenAlbum);
            tab.RequiredLevel = controller.CollectionsSetup().EnableOnLevel;
            // Coming soon applies only from the level on. With a level of 10, a player at 9 sees
            // the level requirement alone, while one at 10 sees coming soon if collections are not
            // active.
            const bool reached = core.GameManager->LevelsProvider->CompletedAllLevelsCount() >=
                                 controller.CollectionsSetup().EnableOnLevel;
            tab.ComingSoon = reached && !controller.Active();
        }
    }
}

void AlbumMenuPage::OnOpen() {
    // Without a core there is neither progress to show nor an album to open, so a call before
    // ConfigureTab does nothing.
    if (!_core)
        return;
    const bool shown = Node().IsActiveSelf();
    // Opens only on the change from hidden to shown: hidden, shown, shown opens the album once. A
    // call while hidden resets _shown, so choosing the tab again opens it again.
    if (shown && !_shown)
        OpenAlbum();
    _shown = shown;
    int owned = 0;
    int total = 0;
    // This call also fills owned and total, so it must come before the text that prints them.
    _progress->SetNormalizedValue(_core->GameManager->CollectionController->GetCollectionProgress(owned, total));
    _progressText->SetText(fmt::format("{0}/{1}", owned, total));
}

void AlbumMenuPage::OpenAlbum() {
    const Ref<CollectionController> controller = _core->GameManager->CollectionController;
    // While collections are inactive the button does nothing and the player stays on the page.
    if (!controller->Active())
        return;
    // Where the album's button gives packs the tab is the same door; elsewhere finished pictures bring them.
    if (controller->CollectionsSetup().EnableMergePack)
        controller->OnPackButtonClicked();
    else
        _core->GameManager->UIHolder->PopupManager->CatalogView->Open();
}

using namespace kit;

void LayOut(AlbumMenuPage& page, Ui ui) {
    // The button gets no click handler here; ConfigureTab attaches it once the page has its core.
    Element card = Paper()
                       .Pad({Theme::DialogPadding, Theme::Gap, Theme::DialogPadding, Theme::Gap + Theme::Lip})
                       .Gap(Theme::Gap)
                       .With(Icon("icons/album", 260), Body("Collect stickers from packs and fill the nine sets."),
                             ProgressBar(page._progress, page._progressText),
                             PlainButton(page._openButton, "Open Album", Theme::Blue).Name("Open Album"))
                       .Width(Theme::DialogWidth);
    ui.Become(
        Stack(Ribbon("Album").At(Anchor::Top, {0, -200}), card.At(Anchor::Center, {0, 80})).Stretch().Add<SafeArea>());
}

} // namespace game
