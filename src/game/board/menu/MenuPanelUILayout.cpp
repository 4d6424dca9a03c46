/*
 * Builds the scene of the menu and of its list entries, and fills the references that their other
 * methods work through. The menu stacks two lists, a tab strip and a play button on one page, with
 * the album page beside it and the navigation bar over both. An entry starts from the shared plate
 * and adds its own parts to the plate's two halves. The sticker scales and the bar's tabs are set
 * last, because they need objects that the tree creates.
 */
#include "game/board/menu/DeliveryMenuPictureLevelPanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/collections/album/AlbumMenuPage.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/tabs/BottomNavBar.h"
#include "game/common/tabs/TabButton.h"

namespace game {

using namespace kit;

namespace {

constexpr float TopBarHeight = 190;
constexpr float NavBarHeight = 200;
/// The bars go on beyond the safe area.
constexpr float Skirt = 600;
/// Lets the last entry scroll clear of the play button.
constexpr float PlayRoom = 300;
/// The lists slide under the bars' round corners.
const Insets ListArea = {0, TopBarHeight - 70, 0, NavBarHeight - 70};
// The list area starts at 190 - 70 = 120, so the first delivery begins at 220, which is 30 below
// the edge of the top bar.
constexpr float FirstEntry = 100;

// The title is held as a bare pointer and the tab by reference until the element is built, so both
// have to live at least that long, as literals and the menu's fields do.
Element TitledTab(const char* title, Ref<TabButton>& tab) {
    return Element(title).Do([title, &tab](SceneNode& node) { tab = TabButton::Build(node, title); });
}

Element LevelList(Ref<CatalogueScroll>& list) {
    return Scroll(LineLayout::Column, {}, Stack().Height(0)).Set<CatalogueScroll>([&list](CatalogueScroll& scroll) {
        scroll.ScrollRect = scroll.Node().Get<ScrollView>();
        scroll.PoolParameters.Prefabs.push_back({TemplateOf<MenuPictureLevelPanel>(), {}});
        // Idle entries stay under the list's own content, so they need not move between parents.
        scroll.PoolParameters.InactiveParent = scroll.ScrollRect->Content->Node();
        scroll.PoolParameters.ForceNotReparent = true;
        // Every restart builds the menu, and few visit it, so entries are made when they are first needed.
        scroll.EachAddToCacheCount = 0;
        scroll.BasePadding = {0, PlayRoom, 0, FirstEntry};
        scroll.Spacing = Theme::Gap;
        list = scroll;
    });
}

Element NavBar(Ref<BottomNavBar>& bar, Ref<SceneNode>& tabs) {
    // The tray runs 600 past the lower edge, so the strip below the safe area is filled too.
    Element tray = Picture("ui/tray").Stretch({0, 0, 0, -Skirt}).Solid();
    return Stack(Stack(tray, Row().Stretch({0, 16, 0, 8}).Bind(tabs)).Stretch().Add<BottomNavBar>(bar))
        .Height(NavBarHeight)
        .Dock(Anchor::Bottom);
}

} // namespace

void LayOut(MenuPictureLevelPanel& panel, Ui ui) {
    // Has to come first, since it binds the frame and the two halves that the rest adds to.
    LayOut(panel._plate, ui);
    // As a child of the frame, the miniature leans with the picture and disappears with it.
    panel._stickersParent = Ui(panel._plate.Frame->Node()).Add(Stack());
    // Belongs to the picture side and not to the frame, because the frame is hidden while there is
    // no picture, which is just when this has to show.
    Ui(*panel._plate.PictureSide)
        .Add(Picture("ui/well")
                 .Size(440, 380)
                 .With(Animated(Motif::Bob, Vec2(200), Icon("icons/levels", 200)))
                 .Bind(panel._downloading));
    // The badge and the bubble also hang on the side itself, so they stay upright while the frame
    // leans.
    const Ui picture = *panel._plate.PictureSide;
    picture.Add(Icon("icons/star", 130).At(Anchor::TopLeft, {70, -70}).Bind(panel._completedAdditionalBadge));
    picture.Add(Speech()
                    .At(Anchor::Top, {0, -56})
                    .Pad({36, 20, 36, 28})
                    .With(Text(panel._getMoreText, Theme::OnPaper(Theme::CaptionText)))
                    .Bind(panel._getMoreBubble));
    Ui(*panel._plate.TextSide)
        .Add(Text(panel._numberText, Theme::OnPaper(Theme::BodyText, Theme::SoftInk))
                 .Height(60)
                 .Dock(Anchor::Bottom, {0, 6}));
}

void LayOut(MenuPanelUI& menu, Ui ui) {
    menu._deliveryPanel = TemplateOf<DeliveryMenuPictureLevelPanel>();

    Element deliveries = Column(Heading("More deliveries soon!", 52).Height(160).Bind(menu._divider))
                             .Pad({0, FirstEntry, 0, PlayRoom})
                             .Bind(menu._deliveryParent);
    // The bar is 790 high and pulled up by 600, which leaves 190 of it on the page.
    Element topBar = Picture("ui/paper")
                         .Height(TopBarHeight + Skirt)
                         .Dock(Anchor::Top, {0, -Skirt, 0, 0})
                         .Solid()
                         .With(TabStrip()
                                   .Dock(Anchor::Bottom, {60, 0, 60, 36})
                                   .With(TitledTab("Classic", menu._classicTabButton),
                                         TitledTab("Delivery", menu._deliveryTabButton)));
    Element play = Animated(Motif::Pulse, {480, 160}, PlainButton(menu._playButton, "Play").Stretch())
                       .At(Anchor::Bottom, {0, NavBarHeight + 140});

    // Filled while the tree is built, and needed here just to set up the bar's tabs.
    Ref<DumbPageView> levels;
    Ref<AlbumMenuPage> album;
    Ref<SceneNode> tabs;
    // Later children are drawn over earlier ones, so the top bar and the play button have to
    // follow the lists.
    Element levelsPage =
        Stack(LevelList(menu._catalogueScroll).Stretch(ListArea).Bind(menu._classicRoot),
              Scroll(LineLayout::Column, {}, deliveries).Stretch(ListArea).Bind(menu._deliveryRoot), topBar, play)
            .Stretch()
            .Add<SafeArea>()
            .Add<DumbPageView>(levels);
    Element whole = Stack(Wallpaper(Theme::SkyTop, Theme::SkyBottom), Wash(Color::White().WithAlpha(0)).Solid(),
                          Stack(levelsPage, Part<AlbumMenuPage>(album).Stretch()).Stretch().Bind(menu.Pages),
                          Stack(NavBar(menu.NavBar, tabs)).Stretch().Add<SafeArea>());
    // The builder's node is hidden and lies outside the menu panel, so idle stickers are not drawn
    // and do not depend on the panel being active.
    ui.Become(Stack(whole.Stretch().Bind(menu._menuPanel),
                    Element("IdleStickers").Hidden().Add<CatalogueStickersBuilder>(menu._builder))
                  .Stretch());

    // In each row the position factor is 100 times the scale factor, as 35 is to 0.35. Changing
    // one alone would spread or crowd the stickers.
    menu._builder->Scales = {
        {SpriteRatio::Square, 35, 0.35f}, {SpriteRatio::Horizontal, 40, 0.4f}, {SpriteRatio::Vertical, 36, 0.36f}};
    // The album configures its tab once it knows its level.
    menu.NavBar->Tabs = {{NavTabButton::Build(tabs->AddChild("Levels"), "Levels", "icons/levels"), levels},
                         {NavTabButton::Build(tabs->AddChild("Album"), "Album", "icons/album"), album, 0, true}};
}

} // namespace game
