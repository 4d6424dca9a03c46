// The four Rii views as the game ships them. The remote configuration finds their rows and blocks by name and place,
// as "Buttons[3]/Watch[0]", so renaming or reordering them here changes what a configuration addresses.

#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/sdk/rii/YebKitRiiNotification.h"
#include "game/sdk/rii/YebKitRiiPopup.h"

namespace game {

using namespace kit;

namespace {

constexpr float RewardIconSize = 220;
// Width of the small side tile. The parts inside are derived from it: the icon is 190 - 70 = 120
// and the timer 190 - 30 = 160 wide.
constexpr float TileSize = 190;

// Takes the style by value, so the theme's own style keeps its setting and only the copy wraps.
constexpr TextStyle Wrapping(TextStyle style) {
    style.Wrap = true;
    return style;
}

/// The first node of that name at or below `node`.
SceneNode* Named(SceneNode& node, std::string_view name) {
    // The node itself is tested before its children, and a whole branch before the next sibling.
    // Where a name occurs twice, the earlier and outer one wins: in the icon view, "Icon" would
    // give the root and not the reward icon inside it.
    if (node.Name() == name)
        return &node;
    for (SceneNode& child : node.Children())
        if (SceneNode* found = Named(child, name))
            return found;
    return nullptr;
}

template <class T>
Ref<T> FoundOn(SceneNode& node, std::string_view name) {
    // Only the first node of that name is asked for the component. If the name is missing the
    // reference is empty, so the names given to parts in this file are also the keys that wire
    // them together.
    SceneNode* found = Named(node, name);
    return found ? Ref<T>(found->Find<T>()) : Ref<T>();
}

Element TextBlock(std::string name, Words words, TextStyle style, std::string code = "") {
    return Text(std::move(words), style).Name(std::move(name)).Then([code](SceneNode& node) {
        auto& block = node.Add<CustomizableText>();
        // One label serves as both the text and its outline, so there is no second label to keep
        // in step. The code is the one to fall back on when a record brings no words of its own.
        block.targetText = block.targetOutline = node.Find<Label>();
        block.localizationCode = code;
    });
}

/// A title on the purple ribbon of a window, whose colour a record may change as the block's background.
Element RibbonBlock(std::string name, Words words, std::string code) {
    return Ribbon(std::move(words)).Name(std::move(name)).Then([code](SceneNode& node) {
        auto& block = node.Add<CustomizableText>();
        // The label lies somewhere inside the ribbon, so it is searched for below the node. The
        // block itself sits on the ribbon's own node, because a background record is applied to
        // the image of the block's node.
        block.targetText = block.targetOutline = node.FindInChildren<Label>();
        block.localizationCode = code;
    });
}

Element RewardTextBlock(std::string name, TextStyle style, std::string pattern) {
    // Starts empty, as the words depend on the reward and come with SetReward when the builder
    // binds the block.
    return Text("", style).Name(std::move(name)).Then([pattern](SceneNode& node) {
        auto& block = node.Add<CustomizableRewardText>();
        block.targetText = block.targetOutline = node.Find<Label>();
        // The list of patterns is emptied as well, which leaves the one given here as the block's
        // only pattern.
        block.textPattern = pattern;
        block.textPatterns.clear();
    });
}

// Gives the block a picture for each of its icon fields. The gift used for customIcon is also what
// RewardIconBlock draws before a reward is bound.
void GiveRewardIcons(CustomizableRewardIcon& icon) {
    icon.softIcon = Sprite::Named("icons/coin");
    icon.hardIcon = Sprite::Named("icons/gem");
    icon.skipIcon = Sprite::Named("icons/skip");
    icon.removeBannerIcon = Sprite::Named("icons/no-banner");
    icon.removeAdIcon = Sprite::Named("icons/no-ads");
    icon.customIcon = Sprite::Named("icons/gift");
    icon.lootboxIcon = Sprite::Named("icons/hard-loot-box");
    icon.emptyIcon = Sprite::Named("icons/star");
}

Element RewardIconBlock(std::string name, float size) {
    return Icon("icons/gift", size).Name(std::move(name)).Then([](SceneNode& node) {
        auto& block = node.Add<CustomizableRewardIcon>();
        block.targetImage = node.Find<Image>();
        GiveRewardIcons(block);
    });
}

// The builder's Bind has no case for this kind of block, so its picture does not follow the reward
// and changes only through a record.
Element ImageBlock(std::string name, Art art, float size) {
    return Icon(std::move(art), size).Name(std::move(name)).Then([](SceneNode& node) {
        node.Add<CustomizableImage>().targetImage = node.Find<Image>();
    });
}

/// Seconds left in a pill that empties.
Element TimerBlock(std::string name, std::string code, float width) {
    constexpr float Height = 64;
    // Later parts are drawn over earlier ones: the groove, the coloured line, the clock, then the
    // seconds. The clock is 64 + 12 = 76 in size, a little larger than the pill is high.
    return Stack(Picture("ui/pill").Name("Background").Tint(Theme::Groove).Stretch(),
                 Picture("ui/pill").Name("Line").Tint(Theme::Blue.Face).Stretch({6}).Set<Image>([](Image& line) {
                     line.Fill = {.Method = FillMethod::Horizontal};
                 }),
                 Icon("icons/clock", Height + 12).At(Anchor::Left, {Height / 2, 0}),
                 Heading("", Theme::BodyText).Name("Seconds").Stretch({Height, 0, Theme::SmallGap, 0}))
        .Name(std::move(name))
        .Size(width, Height)
        .Then([code](SceneNode& node) {
            // The component goes on the outer node, which carries the block's name and so its
            // path, and reaches its parts by their names. Renaming "Seconds", "Background" or
            // "Line" above without changing it here would leave that target empty.
            auto& block = node.Add<CustomizableTimer>();
            block.targetText = FoundOn<Label>(node, "Seconds");
            block.targetBackground = FoundOn<Image>(node, "Background");
            block.targetLine = FoundOn<Image>(node, "Line");
            block.localizationCode = code;
        });
}

// Builds a button whose icon, title and reward line can each be changed by a record. The action
// and the ad type are fixed here, while the handler and the reward arrive later through Bind.
Element AdButtonBlock(std::string name, Theme::Tone tone, Art icon, Words title, AdButtonAction action, AdType ad) {
    const TextStyle words = Theme::OnColor(Theme::ButtonText, tone.Lip);
    // The slot stays empty because the Button is fetched from the finished node below. The reward
    // line has no words until a reward is bound.
    return FacedButton({}, tone,
                       {Icon(std::move(icon)).Name("IconTop"), Text(std::move(title), words).Name("Title"),
                        Text("", words).Name("Reward")})
        .Name(std::move(name))
        .Then([action, ad](SceneNode& node) {
            auto& block = node.Add<CustomizableAdButton>();
            block.button = node.Find<Button>();
            block.iconTop = FoundOn<Image>(node, "IconTop");
            block.titleText = block.titleOutline = FoundOn<Label>(node, "Title");
            block.rewardText = block.rewardOutline = FoundOn<Label>(node, "Reward");
            block.adButtonAction = action;
            block.adType = ad;
        });
}

// Makes an existing face tappable without changing how it looks.
Element ClickArea(Slot<Button> area, Element face) {
    return face.Add(area);
}

} // namespace

// Makes two separate views for one popup, the full window and the small tile, each with its own
// builder and so its own record. Both are wired completely before they are hidden, so they can be
// built from a record before they are shown.
void LayOut(YebKitRiiPopup& popup, Ui ui) {
    // The background comes before the paper, so it lies behind it. The rows are direct children of
    // "Content", the only place where Build looks for them. A row and its block may share a name,
    // as "Title" does, because a block's id is relative to its row.
    Element full = Stack(
        ClickArea({}, Dimmer()).Name("Background"),
        Paper()
            .Name("Content")
            .Width(Theme::DialogWidth)
            .At(Anchor::Center)
            .Add<Entrance>()
            .With(
                Row(RibbonBlock("Title", "Skip the ad break?", "rii_popup_title").Width(720)).Name("Title"),
                Row(RewardIconBlock("Icon", RewardIconSize),
                    RewardTextBlock("Amount", Wrapping(Theme::OnPaper(Theme::TitleText)), "{localization}").FillWidth())
                    .Name("Reward"),
                Row(TextBlock("Offer", "Watch a short video instead, and keep this gift.",
                              Wrapping(Theme::OnPaper(Theme::BodyText)), "rii_popup_offer")
                        .FillWidth())
                    .Name("Offer"),
                Row(TimerBlock("Countdown", "rii_popup_timer", Theme::DialogWidth - 2 * Theme::DialogPadding))
                    .Name("Timer"),
                Row(AdButtonBlock("Close", Theme::Grey, "icons/clock", "Later", AdButtonAction::Close,
                                  AdType::Interstitial)
                        .Width(300),
                    AdButtonBlock("Watch", Theme::Blue, "icons/video", "Watch", AdButtonAction::Watch, AdType::Rewarded)
                        .FillWidth())
                    .Name("Buttons")));
    // The full popup covers the game, which waits for its answer, as a window does; the icon leaves the game free.
    full.TakesTouchesOnFace();
    // The whole tile is one button, so a tap on the icon or on the timer counts as a tap on the
    // view. Its rows sit in an inner "Content", as in the window, which lets the loop below wire
    // both views alike.
    const Element icon = Pressable({}, Picture("ui/tile"))
                             .Name("Icon")
                             .Size(TileSize, TileSize + 40)
                             .Pin(Anchor::Right, {-Theme::ScreenMargin, 160})
                             .With(Column(Row(RewardIconBlock("Icon", TileSize - 70).FillWidth(0)).Name("Reward"),
                                          Row(TimerBlock("Countdown", "", TileSize - 30)).Name("Timer"))
                                       .Name("Content")
                                       .Gap(Theme::SmallGap)
                                       .Stretch({10, 14, 10, 22}));
    popup.popupRoot = ui.Add(full.Stretch());
    popup.iconRoot = ui.Add(icon);
    // The second half of each pair points at the popup's own field, so assigning through it stores
    // the builder there.
    for (auto [root, builder] : {std::pair{popup.popupRoot, &popup.popupDynamicLayoutBuilder},
                                 std::pair{popup.iconRoot, &popup.iconDynamicLayoutBuilder}}) {
        auto& made = root->Add<RiiDynamicLayoutBuilder>();
        made.clickArea = root->FindInChildren<Button>();
        // Both trees must contain a node named "Content", since the result of the search is used
        // without a test.
        made.contentRoot = Named(*root, "Content")->Find<RectTransform>();
        // If "Content" carries no image this stays empty, and the builder then passes over the
        // record's background.
        made.contentBackground = Named(*root, "Content")->Find<Image>();
        *builder = made;
        root->SetActive(false);
    }
    // Only the popup's own background takes the taps that mean "not now".
    popup.popupDynamicLayoutBuilder->clickArea = Named(*popup.popupRoot, "Background")->Find<Button>();
}

namespace {

// Shared frame of both notifications. No click area is given to the builder, so
// SetClickAreaCallback has no effect on them.
void LayOutNotification(YebKitRiiNotification& notification, Ui ui, Element content) {
    constexpr float BelowHud = 300;
    // A notification appears over a running game, so touches pass through it to what lies below.
    ui.Node().Add<CanvasGroup>().BlocksTouches = false;
    // Measured from the safe area, as the HUD is, or a notch would bring the two together.
    const Ui safe = ui.Add(Stack().Name("SafeArea").Stretch().Add<SafeArea>());
    // The negative offset points downwards: the paper hangs 300 below the top of the safe area.
    notification.root = safe.Add(content.Name("Content")
                                     .Width(Theme::DialogWidth)
                                     .Gap(Theme::SmallGap)
                                     .Pin(Anchor::Top, {0, -BelowHud})
                                     .Add<Entrance>());
    // Here the builder sits on the content node itself, not on an outer root as in the popup.
    // Paths therefore start at the paper, and hiding the root hides the paper but not the safe
    // area around it.
    auto& builder = notification.root->Add<RiiDynamicLayoutBuilder>();
    builder.contentRoot = notification.root->Find<RectTransform>();
    builder.contentBackground = notification.root->Find<Image>();
    notification.dynamicLayoutBuilder = builder;
    notification.root->SetActive(false);
}

} // namespace

// The reward text lies one level deeper than the icon, inside "Words". BindDefaults searches at
// any depth, so it is filled in all the same.
void LayOutRewardNotification(YebKitRiiNotification& notification, Ui ui) {
    LayOutNotification(
        notification, ui,
        Paper().With(
            Row(RewardIconBlock("Icon", 150),
                Column(TextBlock("Title", "Thanks for watching!", Theme::OnPaper(Theme::ButtonText), "rii_notif_title"),
                       RewardTextBlock("Reward", Wrapping(Theme::OnPaper(Theme::BodyText)), "{localization}"))
                    .Name("Words")
                    .Gap(6))
                .Name("Reward")));
}

// Uses a plain image and fixed texts in place of reward blocks, so this view reads the same
// whatever reward the builder is given. Records can still change its look and words.
void LayOutSkipNotification(YebKitRiiNotification& notification, Ui ui) {
    LayOutNotification(notification, ui,
                       Paper().With(Row(ImageBlock("Icon", "icons/skip", 150),
                                        Column(TextBlock("Title", "Ad break skipped", Theme::OnPaper(Theme::ButtonText),
                                                         "rii_skip_title"),
                                               TextBlock("Text", "Enjoy the game without a break.",
                                                         Wrapping(Theme::OnPaper(Theme::BodyText)), "rii_skip_text"))
                                            .Name("Words")
                                            .Gap(6))
                                        .Name("Skip")));
}

} // namespace game
