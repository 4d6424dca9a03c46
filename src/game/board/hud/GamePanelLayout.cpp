/*
 * Declares the node trees of the game panel and its event card, and binds the created nodes to the
 * panels' fields. The tray holds both bins, the divider, and the default and event cards stacked
 * in one place; GamePanel later chooses which of them to show. Notices sit in a separate column
 * over the tray.
 */
#include "engine/base/Screen.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/EventCardPanel.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/hud/TrashButtonPanel.h"
#include "game/common/hud/Layers.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/notices/TextNotification.h"
#include "game/common/widgets/UIBoxColliderSync.h"

namespace game {

using namespace kit;

namespace {

/// The tray goes on below the safe area, behind the banner.
constexpr float Skirt = 600;
constexpr float Rim = 22;

// The lambda captures the caller's field itself, not the parameter, so filling it in after this
// function has returned is valid.
Element Bin(Ref<TrashButtonPanel>& panel, float width) {
    return Element("TrashButtonPanel").Do([&panel, width](SceneNode& node) {
        panel = TrashButtonPanel::Build(node, width);
    });
}

// With Ignore off, the column lays the notice out, so several showing at once line up and do not
// overlap.
TextNotification& StackedNotice(SceneNode& node) {
    auto& notice = Dress<TextNotification>(node);
    node.FindOrAdd<LayoutElement>().Ignore = false;
    return notice;
}

} // namespace

// Starts hidden, as the default cards are what the tray shows until the event board is opened.
void LayOut(EventCardPanel& panel, Ui ui) {
    ui.Become(Row(Part(Slot(panel.LevelCardView)).Name("Event card").Width(460),
                  RoundButton(panel.BackButton, "ui/back", Theme::Blue, 150).Name("Back"))
                  .Gap(2 * Theme::Gap)
                  .Stretch()
                  .Hidden());
}

void LayOut(GamePanel& panel, Ui ui) {
    panel._levelCard = TemplateOf<LevelCardView>();
    panel._textNotification = {"TextNotification", StackedNotice};

    Element cards = Row().Gap(16).Pad({Theme::SmallGap, 0, Rim, 0}).Bind(panel._parentCarts);
    // Both bins are built whatever the setting, since GamePanel::Init reads it later and switches
    // one off.
    Element contents =
        Row(Bin(panel._trashButtonPanel, 170), Bin(panel._smallTrashButtonPanel, 112),
            Stack(Picture("ui/pill").Tint(Theme::PaperEdge).Size(6, 300).Pin(Anchor::Right))
                .Size(20)
                .Bind(panel._dividerPanel),
            Stack(Scroll(LineLayout::Row, panel._scrollRect, cards).Stretch().Bind(panel.DefaultCardPanel),
                  Part(Slot(panel.EventCardPanel)))
                .FillWidth()
                .FillHeight())
            .Gap(0)
            .Stretch({Rim, Rim, 0, Skirt});
    // The picture is 1010 high and hangs 600 below the safe area, which leaves 410 in view. The
    // contents are inset by the same 600 at the bottom, which keeps them in the visible part. A
    // change to Skirt has to reach all of these places.
    Element tray =
        Picture("ui/tray")
            .Name("Tray")
            .Height(GamePanel::TrayHeight + Skirt)
            .Dock(Anchor::Bottom, {0, 0, 0, -Skirt})
            .Solid()
            .With(Element("Floor").Stretch({-Skirt, 4, -Skirt, 0}).Add<UIBoxColliderSync>(panel.UIBoxColliderSync),
                  contents);
    Element notices = Column()
                          .Name("Notices")
                          .Width(Screen::Width)
                          .Gap(Theme::SmallGap)
                          .At(Anchor::Center, {0, 200})
                          .Bind(panel._parentNotifications);
    // A refusal often opens a popup, and must still be read.
    notices.Do([](SceneNode& node) { Canvas::Nested(node, UiOrder::Effects); });
    ui.Become(Stack(tray, notices).Stretch().Add<SafeArea>(panel._safeArea));
}

} // namespace game
