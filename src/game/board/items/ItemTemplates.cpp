/*
 * Describes in code how the board's objects are built: nodes, sprites, colliders, clips and the
 * references their logic needs. ItemTemplates returns one row for each item type it covers, and a
 * row holds a builder that runs when an object is wanted. The builder first puts the logic and its
 * FieldObject on the node, through Loose or Fixed, and then calls the LayOut overload for that
 * logic, which fills in its parts. Bubbles have a template of their own, as they come in two
 * sizes.
 */
#include "engine/motion/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/text/WorldText.h"
#include "game/board/BoardLayers.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/effects/Bursts.h"
#include "game/board/items/FieldObjectDatabase.h"
#include "game/board/rewards/LootBox.h"
#include "game/board/rewards/RewardedVideoItem.h"
#include "game/board/ropes/LockedSticker.h"
#include "game/board/ropes/Rope2D.h"
#include "game/board/ropes/RopeController.h"
#include "game/board/ropes/RopeLock.h"
#include "game/board/spheres/ColorSphere.h"
#include "game/board/stones/StoneItem.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/ListStickerVisuals.h"
#include "game/board/visuals/LootBoxView.h"
#include "game/board/visuals/ShadowOffsetCompensator.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/common/kit/Theme.h"
#include "game/common/widgets/Followers.h"

namespace game {
namespace {

// Nearly a third opaque, so that what lies beneath a bubble's shadow still shows.
constexpr Color ShadowColor = Color::Hex(0x1c3f7a, 0.3f);
constexpr float BubbleWidth = 2.0f;
// A factor on BubbleWidth, so the big bubble is 1.15 * 2.0 = 2.3 wide.
constexpr float BigBubbleSize = 1.15f;

SpriteRenderer& AddSprite(SceneNode& parent, const std::string& name, int order, std::optional<float> width = {}) {
    auto& renderer = parent.AddChild(name).Add<SpriteRenderer>(Sprite::Named(name), order);
    // A width makes the sprite square at that size; without one the renderer's size is left
    // untouched.
    if (width)
        renderer.Size = Vec2(*width);
    return renderer;
}

/// The glass of a bubble, with its collider.
SceneNode& AddSkin(SceneNode& node, float width) {
    SceneNode& skin = AddSprite(node, "board/bubble", 2, width).Node();
    // The radius is a little under half the width, 0.94 for a glass 2.0 wide, so the circle ends
    // just inside the picture's edge.
    skin.Add<CircleCollider>(0.47f * width).SetFriction(0.2f).SetBounciness(0.25f);
    return skin;
}

/// Makes `node` an object that tumbles in the pile, with a `Logic` on it.
template <class Logic, class... Args>
Logic& Loose(SceneNode& node, ItemType type, const Args&... args) {
    // The logic has to exist first, as the FieldObject is made with a reference to it. The pointer
    // back is set at once, because the builders return the object through it.
    Logic& logic = node.Add<Logic>(args...);
    logic.FieldObject = FieldObject::AddLoose(node, type, logic);
    return logic;
}

/// Makes it one that is placed by hand, and keeps its size.
template <class Logic>
Logic& Fixed(SceneNode& node, ItemType type) {
    Logic& logic = node.Add<Logic>();
    logic.FieldObject = node.Add<FieldObject>(type, logic);
    logic.FieldObject->IsScalable = false;
    return logic;
}

// The pointer to Loose or Fixed also fixes the type of the logic, and with it the LayOut overload
// that is called. The view stays empty here; a caller that has one sets it afterwards.
template <class Logic, class... Args>
FieldObjectData Row(ItemType type, Logic& (*add)(SceneNode&, ItemType), Args... layout) {
    // Captured by value, because the builder runs long after Row has returned and its arguments
    // are gone.
    const auto build = [=](SceneNode& node) -> FieldObject& {
        Logic& logic = add(node, type);
        LayOut(logic, layout...);
        return *logic.FieldObject;
    };
    return {type, {fmt::format("{}", type), build}, {}};
}

FieldObjectData BoxRow(const LootBox::Kind& kind) {
    // The kind is captured by reference, here and in the builder below, so the object passed in
    // must outlive the row and its templates.
    const Template<BaseStickerVisual> view("Visual", [&kind](SceneNode& node) -> BaseStickerVisual& {
        auto& visual = node.Add<LootBoxView>();
        DressVisual(visual, Sprite::Named(kind.Art), BoardArtScale);
        // The second picture takes its name from the first: art "a" needs a sprite "a-ready"
        // beside it. Both are listed in SpriteRenderers, the main one first.
        SpriteRenderer& ready = AddSprite(node, fmt::format("{}-ready", kind.Art), 0);
        ready.Node().SetLocalScale(BoardArtScale);
        visual.SpriteRenderers = {visual.MainRenderer->Renderer(), ready};
        return visual;
    });
    const auto build = [&kind, view](SceneNode& node) -> FieldObject& {
        LootBox& box = Loose<LootBox>(node, kind.Box, kind);
        LayOut(box, view);
        return *box.FieldObject;
    };
    // The view is handed over twice: inside the builder, for the box itself, and as the row's own
    // view.
    return {kind.Box, {"LootBox", build}, view};
}

FieldObjectData SphereRow() {
    const Template<BaseStickerVisual> view("Visual", [](SceneNode& node) -> BaseStickerVisual& {
        auto& visual = node.Add<SpritesStickerVisual>();
        visual.LevelSprites = {Sprite::Named("board/sphere")};
        DressVisual(visual, visual.LevelSprites.front(), BoardArtScale);
        return visual;
    });
    FieldObjectData row = Row(ItemType::ColorSphere, Loose<ColorSphere>, view);
    // Row was given the view just as an argument for LayOut, so the row's own field still has to
    // be filled.
    row.View = view;
    return row;
}

} // namespace

void LayOut(LootBox& box, const Template<BaseStickerVisual>& view) {
    box._stickerVisual = view.Instantiate(box);
    box._visualAnimation = box.Node().Add<ClipPlayer>();
    // The box rocks for the first half second and ends upright, then rests for the remaining 1.9 s
    // of the loop.
    box._visualAnimation->Add("Idle", 2.4f)
        .Looping()
        .Angle(box._stickerVisual->MainRenderer, {{0, 0}, {0.1f, -8}, {0.25f, 7}, {0.4f, -4}, {0.5f, 0}});

    // The timer starts hidden. It is three discs, each smaller and drawn above the last, so that
    // the outer two show as rims 0.07 wide: (0.92 - 0.78) / 2 and (0.78 - 0.64) / 2. Only the
    // innermost is filled radially.
    SceneNode& timer = box.Node().AddChild("Timer").SetActive(false);
    AddSprite(timer, "ui/circle", 1, 0.92f);
    AddSprite(timer, "ui/circle", 2, 0.78f).SetColor(Theme::Ink);
    box._fillTimer = AddSprite(timer, "ui/circle", 3, 0.64f).SetColor(Theme::Yellow.Face).Node().Add<RadialFill>();
    box._fillTimer->Clockwise = false;
    box._timerView = timer;
}

void LayOut(RewardedVideoItem& item) {
    item._viewParrent = item.Node().AddChild("View");
    // The icon gets a size but no sprite, since the picture is not known while the template is
    // laid out.
    item._renderer = item._viewParrent->AddChild("Icon").Add<SpriteRenderer>();
    item._renderer->Size = Vec2(1.35f);
    AddSkin(item.Node(), BubbleWidth);
    // Drawn one order above the glass, towards its lower right.
    AddSprite(item.Node(), "icons/video", 3, 0.9f).Node().SetLocalPosition({0.55f, -0.55f});
}

void LayOut(ColorSphere& sphere, const Template<BaseStickerVisual>& view) {
    sphere._visual = view.Instantiate(sphere);
    // One effect goes in, so the front of the returned list is that effect.
    sphere.ParticleColorBomb = Bursts::AddTo(sphere.Node(), {Bursts::Aura(Bursts::Rainbow(), 70)}, 1).front();
    sphere.ParticleTrail = Bursts::TemplateOf(Bursts::Trail());
    sphere.SphereAnimation = sphere.Node().Add<ClipPlayer>();
    // One turn at an even speed, with the scale swelling by 1.3 at the middle and coming back.
    // Both ends of the loop look the same, as -360 degrees matches 0, so the repeat shows no jump.
    sphere.SphereAnimation->Add("Charge", 0.5f)
        .Looping()
        .Angle(sphere._visual->MainRenderer, {{0, 0}, {0.5f, -360, Ease::Linear}})
        .Scale(sphere._visual->MainRenderer,
               {{0, BoardArtScale}, {0.25f, 1.3f * BoardArtScale}, {0.5f, BoardArtScale}});
}

void LayOut(Bubble& bubble, float size) {
    SceneNode& node = bubble.Node();
    SpriteRenderer& shadow = AddSprite(node, "board/bubble", -2, size * BubbleWidth);
    // The shadow is the bubble's own picture filled with a flat colour and drawn behind, which
    // keeps its outline the same at either size.
    shadow.Looks = {.Fill = true, .MainColor = ShadowColor};
    bubble._shadow = shadow.Node().Add<ShadowOffsetCompensator>(shadow);
    // The scale sits on the outer node, 0.7 for a normal bubble and 0.805 for a big one. The inner
    // node starts at scale 1, so the logic can change it without losing this fit.
    bubble._viewParrent = node.AddChild("Content").SetLocalScale(0.7f * size).AddChild("View");
    bubble._lock = AddSkin(node, size * BubbleWidth);
    bubble._selectorSize = size;
}

void LayOut(StoneItem& stone) {
    // The picture is drawn small enough for the rock to cover it.
    constexpr float PictureScale = 0.74f;
    constexpr Color Carved = Color::Hex(0xc9c5d8, 0.8f);
    // A quarter for each step of the stone, with the side its radial fill starts from and the
    // corner it points to. The four fills of 0.25 make up the whole rock.
    constexpr std::pair<FillOrigin, Vec2> Quarters[StoneItem::MaxStep] = {{FillOrigin::Top, {1, 1}},
                                                                          {FillOrigin::Bottom, {-1, -1}},
                                                                          {FillOrigin::Left, {-1, 1}},
                                                                          {FillOrigin::Right, {1, -1}}};

    stone._parent = stone.Node().AddChild("Stone").SetLocalScale(BoardArtScale);
    // The collider is on the parent of the view, so moving or scaling the view leaves the stone's
    // shape in the pile as it is.
    stone._parent->Add<PolygonCollider>(Sprite::Named("board/stone").Collider());
    stone._view = stone._parent->AddChild("View");
    stone._sprite = stone._view->AddChild("Sticker").SetLocalScale(PictureScale).Add<SpriteRenderer>();
    for (int i = 0; const auto& [origin, outwards] : Quarters) {
        SceneNode& piece = stone._view->AddChild("Piece");
        auto& carving = piece.AddChild("Carving").SetLocalScale(PictureScale).Add<SpriteRenderer>(Sprite(), 2);
        // The assignment runs from right to left: the rock's piece gets the fill first, and the
        // carving above it takes the same one, so both are cut to the same quarter.
        carving.SetColor(Carved).Fill = AddSprite(piece, "board/stone", 1).Fill = {FillMethod::Radial, 0.25f, origin};
        // The parts keep the order of Quarters, so the two lists must stay in step.
        stone._parts[i++] = {piece, carving, outwards};
    }
}

void LayOut(LockedSticker& locked) {
    constexpr Vec2 Hang{0, -1.12f};
    // One above the rope's order, so the locked sticker is drawn over the rope it hangs from.
    locked.Node().Add<SortingGroup>().SortingOrder = BoardOrder::Rope + 1;
    locked._glass = AddSprite(locked.Node(), "board/glass", 2);
    // The content hangs 1.12 below the node's origin, while the glass stays centred on it.
    locked._viewParrent = locked.Node().AddChild("View").SetLocalPosition(Hang).SetLocalScale(0.66f);
}

void LayOut(RopeLock& lock) {
    SceneNode& node = lock.Node();
    // The lock stacks on the orders used nearby: rope, then locked sticker at +1, padlock at +2
    // and its counter at +3.
    lock._padlock = AddSprite(node, "board/padlock", BoardOrder::Rope + 2);
    TextStyle style = Theme::OnColor(0.54f, Theme::Ink);
    // With the smallest size equal to the normal one, the counter has no room to shrink.
    style.MinSize = style.Size;
    lock._counter = node.AddChild("Counter").SetLocalPosition({0, -0.84f}).Add<WorldText>("", style);
    lock._counter->SortingOrder = BoardOrder::Rope + 3;
    lock._lockParticle = Bursts::AddTo(node, {Bursts::LockShards()}, BoardOrder::Particles).front();
}

void LayOut(Rope2D& rope) {
    constexpr float Thickness = 0.26f;
    // The whole rope and its left and right parts are given the same look and order, so a part
    // does not differ from the whole. None of them gets its points here, nor does the collider
    // below.
    for (Ref<LineRenderer>* line : {&rope._wholeLR, &rope._leftLR, &rope._rightLR}) {
        *line = rope.Node().AddChild("Line").Add<LineRenderer>().SetWidth(Thickness);
        (*line)->Style.Picture = Sprite::Named("board/rope");
        (*line)->Style.Tiled = true;
        (*line)->SortingOrder = BoardOrder::Rope;
    }
    rope.Node().Add<Rigidbody>(BodyType::Static);
    rope._collider = rope.Node().Add<EdgeChainCollider>();
}

void LayOut(RopeController& controller) {
    // Row lays out just the controller, so the rope and the lock it brings are laid out here by
    // hand. The rope shares the controller's node, which puts its body and collider on the Border
    // layer; the lock has a child node.
    controller._rope = controller.Node().SetLayer(BoardLayer::Border).Add<Rope2D>();
    LayOut(*controller._rope);
    controller._ropeLock = controller.Node().AddChild("Lock").Add<RopeLock>();
    LayOut(*controller._ropeLock);
}

Template<Bubble> BubbleTemplate(bool big) {
    return {"Bubble", [big](SceneNode& node) -> Bubble& {
                Bubble& bubble = Loose<Bubble>(node, ItemType::Bubble);
                // The size is a factor, not a width: 1 gives a glass 2.0 wide.
                LayOut(bubble, big ? BigBubbleSize : 1);
                return bubble;
            }};
}

std::vector<FieldObjectData> ItemTemplates() {
    std::vector rows = {SphereRow(), Row(ItemType::RewardVideoItem, Loose<RewardedVideoItem>),
                        Row(ItemType::Stone, Loose<StoneItem>), Row(ItemType::Rope, Fixed<RopeController>),
                        Row(ItemType::LockedStickerRope, Fixed<LockedSticker>)};
    // Taken by reference, because BoxRow holds on to the kind itself; a copy made in the loop
    // would be gone when a box is built.
    for (const LootBox::Kind& kind : LootBox::Kinds())
        rows.push_back(BoxRow(kind));
    return rows;
}

} // namespace game
