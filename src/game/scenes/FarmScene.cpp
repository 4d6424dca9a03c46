/*
 * Builds the farm: its world of camera, field and plants, its own screen and windows, and the farm
 * button among the board's side buttons. BuildFarm makes an inactive root, then adds the camera,
 * the plant catalogue, the field and the screen under it, handing each part to FarmController or
 * FarmUIHolder. Plants, crops, plant panels and the scenery are registered as templates with a
 * builder. In the screen, elements are bound to local Refs that hold nothing until the tree is
 * added, so components are wired after that. Reward targets come after the screen and the farm
 * button, whose nodes they use.
 */
#include <array>

#include "engine/base/Screen.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Pointers.h"
#include "game/common/hud/Layers.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/events/quests/QuestPanel.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/FarmOrder.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/field/FieldsCells.h"
#include "game/farm/field/IsoSortingItem.h"
#include "game/farm/harvest/FieldItemCreator.h"
#include "game/farm/harvest/InteractiveClickObject.h"
#include "game/farm/harvest/IsoBouncer2D.h"
#include "game/farm/levels/ExpierenceBar.h"
#include "game/farm/levels/FarmLevelController.h"
#include "game/farm/levels/FarmLevelUpPopup.h"
#include "game/farm/orders/FarmOrderController.h"
#include "game/farm/orders/FarmOrderView.h"
#include "game/farm/plants/BlockedPlant.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/popups/PlantInfoPopup.h"
#include "game/farm/popups/PlantTimerPanel.h"
#include "game/farm/popups/UIField.h"
#include "game/farm/screen/BackToGameButton.h"
#include "game/farm/screen/BuyPlantsPanel.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/screen/MetaFarmButton.h"
#include "game/farm/screen/StoragePopup.h"
#include "game/farm/tools/BoostController.h"
#include "game/farm/tools/DragTrail.h"
#include "game/farm/tools/Hook.h"
#include "game/farm/tools/MetaDragHandler.h"
#include "game/farm/tools/RewardedMessagePopup.h"
#include "game/farm/tools/WateringCanController.h"
#include "game/farm/tutorial/FarmTutorial.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"
#include "game/scenes/GameScene.h"
#include "game/stickerbook/camera/CameraController.h"

namespace game {
namespace {

using namespace kit;

// World units. The farm lies far from the board, so that nothing of one ever meets the other.
constexpr Vec3 FarmOrigin{1000, 0, 0};
// Rows and columns of the field, 36 cells in all. It sizes FieldTable and is handed to the layout,
// so the table and the grid cannot disagree.
constexpr int FieldSide = 6;
// A cell is this high and twice as wide. The tap outline in BuildCell repeats those sizes in plain
// numbers, so a change here must be made there too.
constexpr float TileHeight = 1;
// The open cells and the ring that can be bought fill the screen's width at first; zooming out shows the whole farm.
constexpr float FieldOfView = 30;
constexpr float PlantScale = 0.5f;
// A plant's panel lies on the plant, low enough to stay clear of the price tag of the cell behind, which stands a
// cell's height above; the tags of the cells beside it lie wider than the panel.
constexpr float PanelLift = 0.45f;
// Logical pixels from the top of the safe area to below the counters.
constexpr float BelowHeader = 160;
// From the bottom of the safe area to the folded quest panel's place, clear of the tools and the plant shop.
constexpr float QuestButtonRise = 700;

// The field, row by row from the bottom corner: where a cell starts and what it costs. The five open cells lie in the
// middle, the tutorial's cell beside them, and prices rise outward. The grid builder numbers the cells, and those
// numbers are save keys: the table may change its prices, never its size.
struct CellStart {
    CultureFieldState State;
    PriceTier Tier;
};

// One letter for each kind of start keeps the table below in the shape of the field. Only O is
// ready for planting; the others start as NotUsed and differ by price tier alone.
constexpr CellStart O{CultureFieldState::ReadyPlanting, PriceTier::Free};
constexpr CellStart T{CultureFieldState::NotUsed, PriceTier::Tutor};
constexpr CellStart A{CultureFieldState::NotUsed, PriceTier::Tier1};
constexpr CellStart B{CultureFieldState::NotUsed, PriceTier::Tier2};
constexpr CellStart C{CultureFieldState::NotUsed, PriceTier::Tier3};
constexpr CellStart D{CultureFieldState::NotUsed, PriceTier::Tier4};

// Read as FieldTable[row][column], with the first line as row 0. It holds five O, one T, nine each
// of A, B and C, and three D, which makes 36.
constexpr std::array<std::array<CellStart, FieldSide>, FieldSide> FieldTable{{
    {D, C, C, B, C, D},
    {C, B, A, A, B, C},
    {C, A, O, O, A, B},
    {B, A, O, O, T, A},
    {C, B, A, O, A, B},
    {D, C, B, A, B, C},
}};
// Must point at the T in the table: row 3 reads B, A, O, O, T, A, so its column is 4. Nothing ties
// the two together, so whoever moves the T must change these as well; otherwise BuildField names
// another cell as the tutorial's.
constexpr int TutorialRow = 3;
constexpr int TutorialColumn = 4;

// The rig stands this far in front of the farm's plane, and the pan speed takes the same number,
// so the two change together.
float CameraDistance() {
    return 28;
}

TextStyle WorldStyle(float size, Color color = Color::White()) {
    return {
        .Size = size, .Weight = FontWeight::Bold, .Color = color, .OutlineColor = Theme::Ink, .OutlineWidth = 0.12f};
}

// Returns the renderer of a new child node, so that callers can tint or resize it. An empty sprite
// name gives a renderer without a picture, for nodes whose picture depends on the plant and is set
// later. The scale leaves z at 1, and it also applies to whatever is added under the node.
SpriteRenderer& AddSprite(SceneNode& parent, std::string name, std::string_view sprite, int order, Vec2 at = {},
                          float scale = 1) {
    return parent.AddChild(std::move(name))
        .SetLocalPosition(Vec3(at, 0))
        .SetLocalScale(Vec3(scale, scale, 1))
        .Add<SpriteRenderer>(sprite.empty() ? Sprite() : Sprite::Named(sprite), order);
}

// A prop that stands on the ground, drawn by its foot's height.
void Prop(SceneNode& parent, std::string_view sprite, Vec2 at, float scale = 1, bool flip = false) {
    // The sprite's name doubles as the node's name, so props of one kind share it. The order comes
    // from the foot's y, so no prop needs an order given by hand.
    SpriteRenderer& prop = AddSprite(parent, std::string(sprite), sprite, FarmDrawOrder::StandingAt(at.y), at, scale);
    prop.FlipX = flip;
}

// BuildFarm hands this to the controller as a builder. The flat pictures take orders below
// FarmDrawOrder::Ground, the meadow lowest and the pond above it, so the cells' soil covers both;
// what stands goes through Prop.
SceneNode& BuildEnvironment(SceneNode& node) {
    AddSprite(node, "Meadow", "farm/meadow", FarmDrawOrder::Ground - 10);
    // Fences along the back edges of the field, leaving the front open towards the path.
    for (int i = 0; i < 3; ++i) {
        // x runs through -5, -3 and -1, and the height 0.5 * (x + 6) + 0.35 through 0.85, 1.85 and
        // 2.85: half a unit up for each unit across, the slope of a cell's edge. The second fence
        // of each pair mirrors the first, at 5.2, 3.2 and 1.2, with its picture flipped.
        const float x = -5.0f + 2.0f * static_cast<float>(i);
        Prop(node, "farm/fence", {x - 0.2f, 0.5f * (x + 6) + 0.35f});
        Prop(node, "farm/fence", {-x + 0.2f, 0.5f * (x + 6) + 0.35f}, 1, true);
    }
    // Must stay the last child added before the lookup below, which takes the node's last child as
    // the barn. A prop placed between them would get the collider and answer the tap instead.
    Prop(node, "farm/barn", {-3.9f, 4.6f}, 1.1f);
    // The barn answers a tap.
    SceneNode& barn = node.Child(node.ChildCount() - 1);
    barn.Add<CircleCollider>(1.2f, Vec2(0, 1.3f));
    barn.Add<InteractiveClickObject>();
    Prop(node, "farm/hay", {-1.6f, 4.3f});
    Prop(node, "farm/hay", {-5.9f, 3.4f}, 0.8f);
    AddSprite(node, "Pond", "farm/pond", FarmDrawOrder::Ground - 5, {4.4f, 4.8f}, 0.8f);
    Prop(node, "farm/bush", {2.4f, 4.6f}, 0.8f);
    Prop(node, "farm/well", {6.2f, 2.2f}, 0.9f);
    Prop(node, "farm/pine", {-6.4f, 6.4f});
    Prop(node, "farm/pine", {6.6f, 6.8f}, 0.9f);
    Prop(node, "farm/pine", {0.8f, 7.4f}, 0.8f);
    Prop(node, "farm/pine", {-6.8f, -4.4f}, 1.1f);
    Prop(node, "farm/pine", {6.7f, -4.8f}, 1.2f);
    Prop(node, "farm/bush", {-4.6f, -4.0f}, 0.9f);
    Prop(node, "farm/bush", {4.7f, -3.6f}, 0.8f);
    Prop(node, "farm/bush", {-6.9f, 1.2f}, 0.7f);
    return node;
}

// The sprout is recorded twice: as CultureSprite, whose picture is still empty, and in
// OtherSprites with the mound, so that list covers the whole seedling.
BlockedPlant& BuildBlockedPlant(SceneNode& node) {
    auto& blocked = node.Add<BlockedPlant>();
    blocked.OtherSprites.push_back(AddSprite(node, "Mound", "farm/mound", 1, {0, -0.05f}));
    blocked.CultureSprite = AddSprite(node, "Sprout", "", 2, {0, 0.05f}, 0.5f);
    blocked.OtherSprites.push_back(blocked.CultureSprite);
    return blocked;
}

// Shared by two templates, the field manager's PlantTemplate and the item handler's PlantPrefab,
// so a change here shows in both. The pictures hang under the Animation child, which the clips
// scale; the sorting group and the collider stay on the outer node, so a bouncing plant keeps its
// tap area.
PlantItem& BuildPlant(SceneNode& node) {
    auto& plant = node.Add<PlantItem>();
    plant.Sorting = node.Add<SortingGroup>();
    node.Add<CircleCollider>(0.55f, Vec2(0, 0.45f));
    SceneNode& animation = node.AddChild("Animation");
    plant.AnimationNode = animation;
    // Orders 0 to 3 rank the pictures within the plant: the gold glow at 0 lies behind the culture
    // at 2, and the white star at 3 in front.
    plant.CultureSprite = AddSprite(animation, "Culture", "", 2, {}, PlantScale);
    plant.WhiteSparkle = AddSprite(animation, "WhiteSparkle", "fx/star", 3, {0.35f, 1.1f}, 0.5f).Node();
    SpriteRenderer& gold = AddSprite(animation, "GoldSparkle", "fx/spark", 0, {0, 0.45f}, 0.9f);
    gold.SetColor(Theme::Yellow.Face.WithAlpha(0.85f));
    plant.GoldSparkle = gold.Node();
    plant.ShadowColor = Color::Hex(0x6d6880);
    ClipPlayer& clips = *(plant.Animation = animation.Add<ClipPlayer>());
    // The two tracks pull against each other: while one is at 1.15 the other is at 0.85, then 0.9
    // against 1.1, which squashes and stretches the plant without much change in its bulk. Both
    // start and end at 1, so the clip leaves nothing behind.
    clips.Add(PlantItem::JumpAnimationName, 0.35f)
        .Scale(animation, {{0, 1}, {0.1f, 1.15f}, {0.22f, 0.9f}, {0.35f, 1}},
               {{0, 1}, {0.1f, 0.85f}, {0.22f, 1.1f}, {0.35f, 1}});
    clips.Add(PlantItem::JumpLoopAnimationName, 1.6f)
        .Scale(animation, {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}, {{0, 1}, {0.8f, 0.96f}, {1.6f, 1}});
    return plant;
}

// Makes a panel with two faces at the same height, the timer with its bar and the water notice,
// and leaves only the timer on. The measures are derived from one another, so a change to the box
// or the icon moves the rest with it.
UIField& BuildPlantPanel(SceneNode& node) {
    // The panels of two neighbouring cells lie a step apart across and half a step apart in height. Each fits in a
    // box well inside that, so that a row of grown plants shows its panels apart, with air between them.
    constexpr Vec2 NeighbourStep{TileHeight, TileHeight * 0.5f};
    // 0.78 by 0.34 against a step of 1 by 0.5, which leaves 0.22 free across and 0.16 in height.
    // The box is centred on the panel's origin, so Left is -0.39, Right 0.39 and Bottom -0.17.
    constexpr Vec2 Box = NeighbourStep * Vec2(0.78f, 0.68f);
    constexpr float Left = -0.5f * Box.x;
    constexpr float Right = 0.5f * Box.x;
    constexpr float Bottom = -0.5f * Box.y;
    // Icons and the circle are 256 pixels to a side, at 100 to a unit.
    constexpr float SpriteSide = 2.56f;
    // The produce icon stands on the bar's left end, its count tucked under its foot at the box's bottom edge.
    constexpr float IconScale = 0.095f;
    // 0.095 * 2.56 is about 0.243, so the icon's centre lies at -0.39 + 0.122 = -0.268 and its
    // left edge meets the box's.
    constexpr float IconSize = IconScale * SpriteSide;
    constexpr Vec2 IconAt{Left + 0.5f * IconSize, 0.045f};
    constexpr float BarHeight = 0.24f;
    constexpr float BarY = 0.5f * Box.y - 0.5f * BarHeight;
    // The bar starts under the icon's centre, not at the box's edge: it is 0.39 + 0.268 = 0.658
    // long, with its left end covered by the icon.
    constexpr float BarLength = Right - IconAt.x;
    constexpr float BarX = IconAt.x + 0.5f * BarLength;
    constexpr float CountSize = 0.15f;
    constexpr Vec2 CountAt{IconAt.x + 0.09f, Bottom + 0.6f * CountSize};
    // The time to go has the bar to the right of the icon; a long one shrinks to fit.
    constexpr float TimeLeft = IconAt.x + 0.5f * IconSize + 0.02f;
    // With TimeLeft at about -0.127 and this at 0.35, the text gets a width of 0.477, clear of the
    // icon and of the bar's rounded end.
    constexpr float TimeRight = Right - 0.04f;
    constexpr float WaterSize = 0.3f;
    constexpr Vec2 WaterAt{BarX - 0.02f, 0.02f};

    auto& field = node.Add<UIField>();
    node.Add<SortingGroup>().SortingOrder = FarmDrawOrder::Panels;
    SceneNode& panel = node.AddChild("Timer").SetLocalPosition({0, PanelLift});
    auto& timer = *(field.PlantTimerPanel = panel.Add<PlantTimerPanel>());
    SceneNode& bar = panel.AddChild("Bar");
    timer.Bar = bar;
    SpriteRenderer& back = AddSprite(bar, "Back", "ui/pill", 0, {BarX, BarY});
    back.Mode = DrawMode::Sliced;
    back.Size = Vec2(BarLength, BarHeight);
    back.SetColor(Theme::Groove);
    SpriteRenderer& fill = AddSprite(bar, "Fill", "ui/bar-fill-green", 1, {BarX, BarY});
    fill.Mode = DrawMode::Sliced;
    // Smaller than the back by 0.06 each way, which leaves a rim of 0.03 all round.
    fill.Size = Vec2(BarLength - 0.06f, BarHeight - 0.06f);
    fill.Fill = {.Method = FillMethod::Horizontal, .Amount = 0};
    timer.Fill = fill;
    TextStyle timeStyle = WorldStyle(0.18f);
    timeStyle.MinSize = 0.11f;
    timer.TimerText =
        bar.AddChild("Time").SetLocalPosition({0.5f * (TimeLeft + TimeRight), BarY, 0}).Add<WorldText>("", timeStyle);
    timer.TimerText->Box = Vec2(TimeRight - TimeLeft, BarHeight);
    timer.TimerText->SortingOrder = 2;
    timer.Icon = AddSprite(panel, "Produce", "", 3, IconAt, IconScale);
    // A dark twin of the produce icon with the same place, scale and order, so that the two match
    // exactly.
    SpriteRenderer& dark = AddSprite(panel, "Empty", "", 3, IconAt, IconScale);
    dark.SetColor(Color::Hex(0x4a4560, 0.8f));
    timer.IconBlack = dark;
    timer.CountText =
        panel.AddChild("Count").SetLocalPosition(Vec3(CountAt, 0)).Add<WorldText>("", WorldStyle(CountSize));
    timer.CountText->SortingOrder = 4;
    ClipPlayer& jump = *(timer.IconAnimation = panel.Add<ClipPlayer>());
    // The keys set the node's scale itself, not a factor on it, so they carry IconScale; a plain 1
    // would blow the icon up more than tenfold. The dark twin has no track and stays still.
    jump.Add("Jump", 0.3f).Scale(timer.Icon->Node(), {{0, IconScale}, {0.12f, IconScale * 1.3f}, {0.3f, IconScale}});

    // In place of the bar while the plant waits for water: a drop in a bubble, with the water that it needs.
    SceneNode& notice = node.AddChild("NeedsWater").SetLocalPosition({0, PanelLift});
    field.WaterNotification = notice;
    constexpr float BubbleScale = WaterSize / SpriteSide;
    SpriteRenderer& bubble = AddSprite(notice, "Bubble", "ui/circle", 4, WaterAt, BubbleScale);
    bubble.SetColor(Theme::Paper);
    AddSprite(notice, "Drop", "icons/water", 5, WaterAt, 0.7f * BubbleScale);
    field.WaterCountText = notice.AddChild("Need")
                               .SetLocalPosition({WaterAt.x + 0.22f, CountAt.y, 0})
                               .Add<WorldText>("", WorldStyle(CountSize));
    field.WaterCountText->SortingOrder = 6;
    notice.SetActive(false);
    // These texts hang on the panel's own node, outside both faces, so switching from one face to
    // the other does not hide them.
    for (int i = 0; i < 3; ++i)
        field.PopupTexts.push_back(node.AddChild("Spent").Add<WorldText>("", WorldStyle(0.3f, Theme::Blue.Face)));
    return field;
}

// Shadow and picture are separate children, so the picture can leave the ground while its shadow
// stays. The picture is empty until the crop is known.
IsoBouncer2D& BuildHarvestIcon(SceneNode& node) {
    auto& bouncer = node.Add<IsoBouncer2D>();
    node.Add<SortingGroup>().SortingOrder = FarmDrawOrder::Harvest;
    bouncer.Shadow = AddSprite(node, "Shadow", "farm/shadow", 0, {}, 0.35f);
    bouncer.Picture = AddSprite(node, "Picture", "", 1);
    return bouncer;
}

// Gives the cell its different looks: soil, the lock with its price, the question to buy, and the
// highlight. Lock and Confirm each gather their pictures under one node, so a single switch shows
// or hides the group.
CultureField& BuildCell(SceneNode& field, FieldsCells& layout, int row, int column) {
    const CellStart start = FieldTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    SceneNode& node =
        field.AddChild(fmt::format("Cell {}-{}", row, column)).SetLocalPosition(layout.GetLocalPosition(row, column));
    auto& cell = node.Add<CultureField>();
    const FieldsCells::GridXY xy = layout.GridCoordinates(row, column);
    (cell.IsoSorting = node.Add<IsoSortingItem>())->SetXY(xy.X, xy.Y);
    cell.InitialState = start.State;
    cell.CellPriceTier = start.Tier;
    cell.Ground = AddSprite(node, "Soil", "farm/soil", FarmDrawOrder::Ground);
    SceneNode& buy = node.AddChild("Lock");
    cell.BuyPanel = buy;
    AddSprite(buy, "Grass", "farm/grass-cell", FarmDrawOrder::Ground);
    // Ordered by the cell's own height on the field, as the props are, and not by a fixed number,
    // so that locks and standing things overlap by depth.
    AddSprite(buy, "Padlock", "farm/padlock", FarmDrawOrder::StandingAt(node.LocalPosition().y), {0, 0.25f});
    SpriteRenderer& tag =
        AddSprite(buy, "Tag", "ui/pill", FarmDrawOrder::StandingAt(node.LocalPosition().y), {0, -0.12f});
    tag.Mode = DrawMode::Sliced;
    tag.Size = Vec2(1.0f, 0.32f);
    tag.SetColor(Theme::Groove);
    cell.Price = buy.AddChild("Price").SetLocalPosition({0.08f, -0.12f, 0}).Add<WorldText>("", WorldStyle(0.24f));
    // One above the tag, so that the price is not lost behind it; the coin takes the same order.
    cell.Price->SortingOrder = FarmDrawOrder::StandingAt(node.LocalPosition().y) + 1;
    AddSprite(buy, "Coin", "icons/coin", cell.Price->SortingOrder, {-0.38f, -0.12f}, 0.1f);
    SceneNode& confirm = node.AddChild("Confirm").SetActive(false);
    cell.ConfirmPanel = confirm;
    AddSprite(confirm, "Grass", "farm/grass-cell", FarmDrawOrder::Ground);
    SpriteRenderer& ok = AddSprite(confirm, "Buy", "ui/round-green", FarmDrawOrder::Carried, {0, 0.25f}, 0.42f);
    // A child of the round button, so its 0.6 is multiplied by the button's 0.42 and the tick ends
    // at about 0.25.
    AddSprite(ok.Node(), "Tick", "ui/tick", FarmDrawOrder::Carried + 1, {}, 0.6f);
    SpriteRenderer& glow = AddSprite(node, "Highlight", "farm/cell-glow", FarmDrawOrder::Highlight);
    cell.Highlight = glow;
    cell.GreenColor = Theme::Green.Face;
    cell.RedColor = Theme::Red.Face;
    cell.DisabledColor = Theme::Grey.Face;
    cell.PlantParent = node.AddChild("Plant");
    // Left, bottom, right and top corners of a diamond two wide and one high. A neighbour lies a
    // step of 1 by 0.5 away, so its outline shares an edge with this one: there is no gap between
    // cells, and no overlap where a tap would belong to two.
    const std::array<Vec2, 4> diamond{{{-1, 0}, {0, -0.5f}, {1, 0}, {0, 0.5f}}};
    cell.TapCollider = node.Add<PolygonCollider>(diamond);
    return cell;
}

void BuildField(SceneNode& root, FarmController& farm) {
    SceneNode& fieldNode = root.AddChild("Field");
    auto& layout = fieldNode.Add<FieldsCells>();
    // The layout's sizes have to be set before the loop, because BuildCell asks it for each
    // position.
    layout.Rows = layout.Columns = FieldSide;
    layout.TileHeight = TileHeight;
    auto& field = *(farm.FieldManager = fieldNode.Add<FieldManager>());
    for (int row = 0; row < FieldSide; ++row)
        for (int column = 0; column < FieldSide; ++column) {
            // Both lists grow in the same order, row by row, so one index finds a cell in either.
            // The tutorial's cell, row 3 and column 4, is pushed after 3 * 6 + 4 = 22 others and
            // so has index 22; the lookup after the loop relies on this order.
            CultureField& cell = BuildCell(fieldNode, layout, row, column);
            layout.Cells.push_back(cell.Node());
            field.CultureFields.push_back(cell);
        }
    field.TutorialField = field.CultureFields[static_cast<std::size_t>(layout.IndexAt(TutorialRow, TutorialColumn))];
    field.PlantTemplate = {"Plant", BuildPlant};
    auto& creator = *(field.FieldItemCreator = fieldNode.AddChild("Harvest").Add<FieldItemCreator>());
    // Crops go under the creator's own node, not under the cell that they come from, so hiding a
    // cell does not hide them.
    creator.Parent = creator.Node();
    creator.ItemPrefab = {"Crop", BuildHarvestIcon};
}

// Fills the handler with one entry for each kind and level, 7 * 7 = 49. Both picture names are put
// together from Art and the level: tomato at level 3 gives icons/tomato-plant-3.
void BuildCatalogue(SceneNode& root, FarmController& farm) {
    auto& items = *(farm.FarmItemHandler = root.AddChild("Items").Add<FarmItemHandler>());
    struct Kind {
        FarmResourceType Type;
        const char* Art;
    };
    constexpr std::array kinds{
        Kind{FarmResourceType::PlantTomato, "tomato"},     Kind{FarmResourceType::PlantWheat, "wheat"},
        Kind{FarmResourceType::PlantPumpkin, "pumpkin"},   Kind{FarmResourceType::PlantStrawberry, "strawberry"},
        Kind{FarmResourceType::PlantEggplant, "eggplant"}, Kind{FarmResourceType::PlantFlowerWhite, "flower-white"},
        Kind{FarmResourceType::PlantCarrot, "carrot"}};
    // Levels run from 0 to 6; one more would ask for a picture ending in -plant-7 for each kind.
    constexpr int Levels = 7;
    for (const Kind& kind : kinds)
        for (int level = 0; level < Levels; ++level)
            items.PlantItems.push_back({.ResourceType = kind.Type,
                                        .Level = level,
                                        .Icon = fmt::format("icons/{}-plant-{}", kind.Art, level),
                                        .SDFSprite = fmt::format("icons/{}-plant-{}", kind.Art, level),
                                        .Name = std::string(FarmResourceTypeHelper::AsString(kind.Type))});
    items.PlantPrefab = {"Plant", BuildPlant};
    items.BlockedPlantPrefab = {"Seedling", BuildBlockedPlant};
}

void BuildCamera(SceneNode& root, FarmController& farm) {
    // A little above the field's middle, so that the field lies between the orders and the tools.
    SceneNode& rig = root.AddChild("Rig").SetLocalPosition({0, 1.05f, -CameraDistance()});
    auto& controller = rig.Add<CameraController>();
    controller.DoNotMoveOverUI = true;
    // The camera is a perspective one, so zooming changes its field of view, here between 16 and
    // 44 around the starting 30. The vertical bounds are uneven and let the view go further down
    // than up.
    controller.Settings = {.XBounds = {-3.5f, 3.5f},
                           .YBounds = {-4.5f, 3.5f},
                           .MinFovOrSize = 16,
                           .MaxFovOrSize = 44,
                           .WheelSensitivity = 0.6f,
                           .FocusPlaneNormal = {0, 0, 1},
                           .Plane = CameraController::PanPlane::XY,
                           .PanSpeed = CameraDistance(),
                           .BoundMaxOvershoot = 0.6f,
                           .InertiaStrength = 0.8f,
                           .InertiaDecay = 5,
                           .InertiaMaxSpeed = 6};
    Camera& camera = *(controller.Camera = rig.Add<Camera>());
    camera.Orthographic = false;
    camera.FieldOfView = FieldOfView;
    camera.Depth = 1;
    camera.FarClip = 200;
    // The camera and the raycaster use the same mask, so what this camera shows is what a tap can
    // hit. A farm node on another layer would be neither drawn nor tapped through them.
    camera.CullingMask = 1u << NodeLayer::Farm;
    camera.Background = Color::Hex(0x8fd45f);
    rig.Add<WorldRaycaster>().LayerMask = 1u << NodeLayer::Farm;
    auto& holder = *(farm.FarmCameraHolder = root.AddChild("CameraHolder").Add<FarmCameraHolder>());
    holder.Camera = camera;
    holder.CameraController = controller;
}

// Serves both boosts, which share one popup class and differ only in words and icon. Both nodes
// get the same name, so only the holder's fields tell them apart.
RewardedMessagePopup& PlaceBoostPopup(Ui popups, const char* title, const char* icon, const char* text) {
    SceneNode& node = popups.Add(Element("RewardedMessagePopup"));
    auto& popup = node.Add<RewardedMessagePopup>();
    LayOut(popup, node, title, icon, text);
    return popup;
}

// The bound body is the inner part with the icon, to which the tool component is added later; the
// circle is its sibling and does not move with it. The icon must remain the body's first child,
// because BuildScreen takes Child(0) as the can's Body.
Element ToolSlot(std::string name, Art icon, Slot<SceneNode> body) {
    return Stack(Picture("ui/circle").Size(190).Tint(Theme::Paper.WithAlpha(0.7f)),
                 Stack(Icon(std::move(icon), 170).Solid()).Size(170).Name(std::move(name)).Bind(body))
        .Size(200);
}

// Turns a slot's body into a tool. The trail is made under the farm's root and not under the icon,
// since it is drawn in the world while the icon lies on a canvas. Naming its node after the tool's
// type keeps the two trails apart.
template <class Tool>
Tool& DressTool(SceneNode& icon, SceneNode& trailRoot, Ref<TutorialFinger> finger) {
    auto& tool = icon.Add<Tool>();
    tool.Group = icon.Add<CanvasGroup>();
    tool.TutorialFinger = finger;
    SceneNode& trailNode = trailRoot.AddChild(TypeName(typeid(Tool)) + "Trail");
    auto& trail = trailNode.Add<TrailRenderer>();
    trail.Style.StartWidth = 0.35f;
    trail.Style.StartColor = Color::White().WithAlpha(0.9f);
    // One below the crops, so that a trail passes behind them.
    trail.SortingOrder = FarmDrawOrder::Harvest - 1;
    trail.SetEnabled(false);
    auto& drag = trailNode.Add<DragTrail>();
    drag.Trail = trail;
    tool.MouseDragTrail = drag;
    return tool;
}

// The count jumps at each change; the storage button likewise.
void AddJump(SceneNode& node, Ref<ClipPlayer>& player, const char* name) {
    // The name is a parameter because the clip is known by it to whoever plays it: IconJump for
    // the storage, CountJump for the two water counters.
    player = node.Add<ClipPlayer>();
    player->Add(name, 0.3f).Scale(node, {{0, 1}, {0.12f, 1.12f}, {0.3f, 1}});
}

// Binds straight to the controller's fields, so the controller must exist before its element is
// made. The counter Ref covers the number alone, so the jump added to it later leaves the timer
// and the notice below it still.
Element WaterCounter(WateringCanController& can, Ref<SceneNode>& counter) {
    return Column(Counter("icons/water", can.WateringCanCountText).Width(230).Bind(counter),
                  TimerTag(can.WaterTimeText).Bind(can.TimePanel),
                  Notice("Out of water").Hidden().Bind(can.WaterMessage))
        .Gap(4);
}

void BuildScreen(SceneNode& root, FarmController& farm, FarmUIHolder& holder) {
    // Both canvases hang under the farm's root, so the farm's screen and windows are switched
    // together with it.
    const Ui screen = Canvas::Overlay(root.AddChild("Screen"), UiOrder::Screens).Node();
    holder.Canvas = screen.Node().Get<Canvas>();
    const Ui popups = Canvas::Overlay(root.AddChild("Popups"), UiOrder::Popups).Node();

    Ref<SceneNode> hookBody;
    Ref<SceneNode> canBody;
    Ref<SceneNode> canHolder;
    Ref<SceneNode> ordersRow;
    Ref<SceneNode> shopRow;
    Ref<TutorialFinger> hookFinger;
    Ref<TutorialFinger> canFinger;
    Ref<TutorialFinger> shopFinger;
    Ref<TutorialFinger> ownFinger;
    Ref<Button> hookBoost;
    Ref<Button> plantBoost;
    Ref<Button> miniCan;
    Ref<Button> canButton;
    Ref<SceneNode> hookTimer;
    Ref<SceneNode> plantTimer;
    Ref<Label> hookTime;
    Ref<Label> plantTime;
    Ref<Label> storageCount;
    Ref<Button> storage;
    Ref<SceneNode> dragHolder;
    Ref<Button> back;
    Ref<Label> backEnergy;
    Ref<TutorialFinger> backFinger;
    Ref<SceneNode> backBadge;
    Ref<SceneNode> questPlace;
    Ref<SceneNode> canCounter;
    Ref<SceneNode> exitLayout;
    Ref<SceneNode> miniCounter;

    // One controller for the can in its slot and one for the small button. Both are made before
    // the layout, which binds labels into their fields, and both are later given the same
    // WateringCan.
    auto& can = screen.Node().AddChild("WateringCanController").Add<WateringCanController>();
    auto& mini = screen.Node().AddChild("WateringCanMini").Add<WateringCanController>();
    mini.IsSmallButton = true;

    Element tools =
        // The way back to the levels, with the energy that waits there.
        Row(SideButton(back, "icons/levels",
                       Tag(backEnergy)
                           .Pad({Theme::TagHeight, 0, Theme::TagHeight * 0.42f, 0})
                           .With(Icon("icons/energy", Theme::TagHeight).At(Anchor::Left, {4, 0})))
                .Name("BackToGame")
                .With(Part<TutorialFinger>(backFinger).At(Anchor::TopRight, {-20, -20}).Hidden(),
                      Badge().Hidden().Bind(backBadge)),
            Column(Stack(ToolSlot("Hook", "icons/hook", hookBody),
                         Part<TutorialFinger>(hookFinger).At(Anchor::Center).Hidden()),
                   Stack(IconButton(hookBoost, "icons/video", Theme::Blue).Name("HookBoost"),
                         TimerTag(hookTime).Bind(hookTimer).Hidden())
                       .Size(200, 112))
                .Gap(4),
            Column(Stack(ToolSlot("Can", "icons/watering-can", canBody).Bind(canHolder),
                         Part<TutorialFinger>(canFinger).At(Anchor::Center).Hidden()),
                   Stack(Pressable(canButton, WaterCounter(can, canCounter)).Size(230, 100)))
                .Gap(4)
                .Bind(can.View),
            Column(Pressable(miniCan, Icon("icons/watering-can", 120)).Size(140), WaterCounter(mini, miniCounter))
                .Bind(mini.View),
            Spacer(),
            Column(SideButton(storage, "icons/tomato", Tag(storageCount)).Name("Storage"),
                   Stack(IconButton(plantBoost, "icons/video", Theme::Green).Name("PlantBoost"),
                         TimerTag(plantTime).Bind(plantTimer).Hidden())
                       .Size(200, 112)))
            .Gap(Theme::SmallGap)
            .Pad({Theme::ScreenMargin, 0});
    Element shop = Tray().With(
        Scroll(LineLayout::Row, {}, Row().Gap(Theme::SmallGap).Pad({20, 10}).Bind(shopRow)).Size(Screen::Width, 250),
        Part<TutorialFinger>(shopFinger).At(Anchor::Left, {140, 0}).Hidden());
    // Below the header lie the quest panel, when there are quests, and under it the orders, which make room for it
    // themselves; the field fills what is left above the tools.
    screen.Add(Stack(Stack(Row().Gap(8).Pad({8, 0}).Pin(Anchor::Top).Bind(ordersRow),
                           Column()
                               .Name("QuestPlace")
                               .Size(QuestPanel::Size.x, QuestPanel::Size.y)
                               .Pin(Anchor::TopLeft, {Theme::ScreenMargin, 0})
                               .Bind(questPlace))
                         .Stretch({0, BelowHeader, 0, 0}),
                     Column(tools, shop).Gap(Theme::SmallGap).Dock(Anchor::Bottom),
                     // The folded quest panel waits above the way back, on the grass before the field.
                     Stack()
                         .Name("ExitUILayout")
                         .Size(Theme::SideButtonSize)
                         .Pin(Anchor::BottomLeft, {Theme::ScreenMargin, QuestButtonRise})
                         .Bind(exitLayout),
                     Stack(Part<TutorialFinger>(ownFinger).Hidden()).Stretch().Bind(dragHolder))
                   .Stretch()
                   .Add<SafeArea>());

    // The tools.
    auto& tools2 = *(farm.MetaDragHandler = root.AddChild("Tools").Add<MetaDragHandler>());
    // The bound Refs are dereferenced from here on, so this must stay below screen.Add. Each tool
    // component lands on its slot's body, and its trail under the root.
    tools2.Hook = DressTool<Hook>(*hookBody, root, hookFinger);
    WateringCan& wateringCan = DressTool<WateringCan>(*canBody, root, canFinger);
    wateringCan.Body = canBody->Child(0);
    tools2.WateringCan = wateringCan;
    tools2.WateringCanHolder = canHolder;
    can.WateringCan = wateringCan;
    can.ClickButton = canButton;
    mini.ClickButton = miniCan;
    mini.WateringCan = wateringCan;

    // A layer stretched over the whole screen and added last, so that a carried tool is not tied
    // to the place of its slot.
    holder.ToolsDragHolder = dragHolder;
    holder.StorageButton = storage;
    holder.StorageCountText = storageCount;
    AddJump(storage->Node(), holder.StorageAnimation, "IconJump");
    AddJump(*canCounter, can.CountJumpAnimation, "CountJump");
    AddJump(*miniCounter, mini.CountJumpAnimation, "CountJump");
    holder.WateringCanController = can;
    holder.WateringCanMiniController = mini;
    auto& hook = *(holder.HookController = root.AddChild("HookBoost").Add<HookController>());
    hook.BoostButton = hookBoost;
    hook.BoostTimerPanel = hookTimer;
    hook.TimerText = hookTime;
    auto& plant = *(holder.BoostPlantController = root.AddChild("PlantBoost").Add<BoostPlantController>());
    plant.BoostButton = plantBoost;
    plant.BoostTimerPanel = plantTimer;
    plant.TimerText = plantTime;

    auto& backButton = *(holder.BackToGameButton = back->Node().Add<BackToGameButton>());
    backButton.Button = back;
    backButton.EnergyText = backEnergy;
    backButton.Finger = backFinger;
    backButton.RedCircle = backBadge;
    holder.ExitUILayout = exitLayout;

    // The orders.
    auto& orders = *(farm.FarmOrderController = root.AddChild("Orders").Add<FarmOrderController>());
    // One row serves as the component's node and as the parent of the order views made from the
    // prefab. The shop below does the same with its own row.
    orders.FarmOrdersUI = ordersRow->Add<FarmOrdersUI>();
    orders.FarmOrdersUI->OrdersParent = ordersRow;
    orders.FarmOrdersUI->FarmOrderPrefab = TemplateOf<FarmOrderView>();

    // The shop.
    auto& panel = *(farm.BuyPlantsPanel = shopRow->Add<BuyPlantsPanel>());
    panel.ButtonsParent = shopRow;
    panel.ButtonPrefab = TemplateOf<BuyPlantButton>();
    panel.Finger = shopFinger;

    auto& tutorial = *(farm.FarmTutorial = root.AddChild("Tutorial").Add<FarmTutorial>());
    tutorial.TutorialFinger = ownFinger;

    // The windows.
    holder.StoragePopup = popups.Place<StoragePopup>();
    holder.PlantInfoPopup = popups.Place<PlantInfoPopup>();
    holder.UpgradePlantPopup = popups.Place<UpgradePlantPopup>();
    holder.WaterMessagePopup = popups.Place<WaterMessagePopup>();
    // The 5 minutes are only words, here and in the next popup. Nothing in this call reads a
    // boost's length, so a change to it must be repeated in both texts.
    holder.HookBoostMessagePopup =
        PlaceBoostPopup(popups, "Double harvest", "icons/hook", "Every harvest gives twice the crops for 5 minutes.");
    holder.PlantBoostMessagePopup =
        PlaceBoostPopup(popups, "Better seedlings", "icons/farm", "Seedlings come one level higher for 5 minutes.");
    holder.QuestPlace = questPlace;
}

/// The farm button's word for what it needs, on two lines in a pill as wide as the button, since a column at the
/// screen's edge has no room for a wider tag.
Element StateTag(Ref<Label>& state, Ref<SceneNode>& panel) {
    // The insets leave 84 - 4 - 6 = 74 in height for two lines, which is why the text is wrapped
    // and its lines set closer, at 0.9.
    constexpr Vec2 Size{Theme::SideButtonSize + 16, 84};
    TextStyle style = Theme::OnPaper(Theme::SmallText, Color::White());
    style.Wrap = true;
    style.LineSpacing = 0.9f;
    return Picture("ui/pill")
        .Name("Tag")
        .Tint(Theme::Groove)
        .Size(Size.x, Size.y)
        .At(Anchor::Center, {0, -14})
        .Bind(panel)
        .With(Text(state, style).Stretch({Theme::SmallGap, 4, Theme::SmallGap, 6}));
}

void BuildFarmButton(GameScene& scene) {
    Ref<Button> button;
    Ref<Label> state;
    Ref<SceneNode> statePanel;
    Ref<Label> water;
    Ref<Label> resources;
    Ref<SceneNode> waterPanel;
    Ref<SceneNode> resourcePanel;
    Ref<SceneNode> energyMessage;
    Ref<SceneNode> badge;
    Ref<TutorialFinger> finger;
    // The three tags share one place, so only one is meant to show at a time; the state is the one
    // that starts visible.
    Element foot = Stack(StateTag(state, statePanel), Tag(water).Bind(waterPanel).Hidden(),
                         Tag(resources).Bind(resourcePanel).Hidden());
    SceneNode& node = scene.LeftButtons.Add(
        SideButton(button, "icons/farm", std::move(foot))
            .Name("Farm")
            .With(Badge().Hidden().Bind(badge),
                  Notice("Energy on the farm!").At(Anchor::Right, {260, 0}).Hidden().Bind(energyMessage),
                  Part<TutorialFinger>(finger).At(Anchor::BottomRight, {-30, 30}).Hidden()));
    auto& farmButton = *(scene.Holder.MetaFarmButton = node.Add<MetaFarmButton>());
    farmButton.Button = button;
    farmButton.StateText = state;
    farmButton.StatePanel = statePanel;
    farmButton.WaterText = water;
    farmButton.ResourceText = resources;
    farmButton.WaterPanel = waterPanel;
    farmButton.ResourcePanel = resourcePanel;
    farmButton.GetEnergyMessage = energyMessage;
    farmButton.RedCircle = badge;
    farmButton.Finger = finger;
    // The clip scales the whole node, so the tag, the badge and the notice jump along with the
    // button's face.
    ClipPlayer& jump = *(farmButton.JumpAnimation = node.Add<ClipPlayer>());
    jump.Add("Jump", 0.3f).Scale(node, {{0, 1}, {0.12f, 1.12f}, {0.3f, 1}});
}

// Rewards fly to the farm button, or on the farm to what takes them there.
void ConnectPayout(GameScene& scene, FarmUIHolder& farmHolder) {
    using enum ItemVisualType;
    // Experience and water get an entry in both tables, so they fly to the farm button or, on the
    // farm, to the level bar and the can. Soft and FarmPlant are set only in Targets here, and
    // Energy only in FarmTargets.
    ItemVisualSpawner& payout = *scene.Holder.ItemVisualSpawner;
    const Ref<SceneNode> button = scene.Holder.MetaFarmButton->Node();
    for (ItemVisualType kind : {Soft, FarmExperience, Water, FarmPlant})
        payout.Targets[kind] = button;
    payout.FarmTargets[Energy] = farmHolder.BackToGameButton->Node();
    payout.FarmTargets[FarmExperience] = scene.Holder.ExpierenceBar->IconTransform();
    // The can's own node and not its slot's, so the target moves with the can.
    payout.FarmTargets[Water] = farmHolder.WateringCanController->WateringCan->Node();
}

} // namespace

void BuildFarm(GameScene& scene) {
    auto& meta = scene.AddManager<MetaManager>();
    scene.Game.MetaManager = meta;
    scene.Game.FarmLevelController = scene.AddManager<FarmLevelController>();

    // Switched off before anything is added, so the farm stays out of sight until it is opened.
    // The parts below are placed relative to this root, so FarmOrigin moves them all at once.
    SceneNode& root = scene.Root.AddChild("Farm").SetLayer(NodeLayer::Farm).SetPosition(FarmOrigin).SetActive(false);
    auto& farm = root.Add<FarmController>();
    meta.FarmController = farm;
    BuildCamera(root, farm);
    BuildCatalogue(root, farm);
    BuildField(root, farm);
    farm.EnvParent = root;
    farm.EnviromentReference = {"Environment", BuildEnvironment};
    auto& holder = *(farm.FarmUIHolder = root.AddChild("FarmUIHolder").Add<FarmUIHolder>());
    SceneNode& panels = root.AddChild("PlantPanels");
    holder.UIFieldsHolder = panels;
    holder.UIFieldTemplate = {"PlantPanel", BuildPlantPanel};
    // Needs the holder, which it fills; ConnectPayout then reads the back button and the watering
    // can from it.
    BuildScreen(root, farm, holder);

    BuildFarmButton(scene);
    ConnectPayout(scene, holder);
    PopupManager& popups = *scene.Holder.PopupManager;
    popups.FarmTutorialPopup = scene.Popups.Place<FarmTutorialPopup>();
    popups.LevelUpPopup = scene.Popups.Place<FarmLevelUpPopup>();
    // Below the windows, so that none is ever hidden behind the mask. The farm button that it points at lies in it.
    scene.Holder.FirstFarmClickTutorialController =
        Ui(Canvas::Nested(scene.Header.Add(Stack().Stretch().Name("FarmMask")), UiOrder::Popups - 1).Node())
            .Place<FirstFarmClickTutorialController>();
}

} // namespace game
