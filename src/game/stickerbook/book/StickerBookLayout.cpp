#include "engine/base/Screen.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/hud/Layers.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/math/PictureUtils.h"
#include "game/events/quests/QuestPanel.h"
#include "game/stickerbook/book/BookOrder.h"
#include "game/stickerbook/book/MapRollController.h"
#include "game/stickerbook/book/StickerBookContainer.h"
#include "game/stickerbook/boosters/StickingHintController.h"
#include "game/stickerbook/camera/CameraController.h"
#include "game/stickerbook/camera/StickerBookCameraHolder.h"
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"
#include "game/stickerbook/premium/GetMoreBookStickersPopup.h"
#include "game/stickerbook/premium/ShowLevelPicturePanel.h"
#include "game/stickerbook/sticking/ChapterProgress.h"
#include "game/stickerbook/sticking/DragPictureStickersHandler.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"

namespace game {
namespace {

using namespace kit;

// World units. A picture is about 1.2 across, and just fits the screen's width at the end of the opening zoom.
constexpr float PictureLift = 0.125f;
constexpr float PanelDistance = 0.3f;
constexpr float WallpaperDistance = 20;
/// Logical pixels from the top of the safe area to the strip below the header, where the chapters lie.
constexpr float TopStrip = 200;

// The field of view is vertical, so a taller screen needs the camera further back to show the same width.
float CameraDistance() {
    return 2.4f * Screen::Height() / Screen::MinHeight;
}

/// The controller pans in x and z, so its rig is turned to make that the picture's plane.
StickerBookCameraHolder& BuildCamera(SceneNode& root, Ref<CameraController>& controller) {
    SceneNode& rig =
        root.AddChild("Rig").SetLocalPosition({0, -PictureLift, -CameraDistance()}).SetLocalEuler({-90, 0, 0});
    controller = rig.AddChild("Controller").Add<CameraController>();
    controller->DoNotMoveOverUI = true;
    controller->Settings = {.WheelSensitivity = 0.6f,
                            .FocusPlaneNormal = {0, 0, 1},
                            .PanSpeed = CameraDistance(),
                            .BoundMaxOvershoot = 0.15f,
                            .InertiaStrength = 0.8f,
                            .InertiaDecay = 5,
                            .InertiaMaxSpeed = 3};

    SceneNode& upright = controller->Node().AddChild("Upright").SetLocalEuler({90, 0, 0});
    SceneNode& target = upright.AddChild("Target");
    auto& holder = upright.AddChild("Camera").Add<StickerBookCameraHolder>();
    holder.CameraHolder = target;
    holder.Animation = target.Add<ClipPlayer>();
    holder.Animation->Add(StickerBookCameraHolder::AnimationCompletedPictureName, 3)
        .Angle(target, {{0, 0}, {1, 3}, {2, -2}, {3, 0}})
        .Track(target, {{0, 0}, {1.5f, -0.3f}, {3, 0}}, [&target](float z) {
            target.SetLocalPosition({0, 0, z});
        });

    Camera& camera = *(controller->Camera = holder.Node().Add<Camera>());
    camera.Orthographic = false;
    camera.Depth = 1;
    camera.CullingMask = 1u << NodeLayer::Book;
    return holder;
}

ParticleSettings Confetti() {
    return {.Sprites = {Sprite::Named("fx/confetti"), Sprite::Named("fx/star")},
            .Colors = {Theme::Green.Face, Theme::Blue.Face, Theme::Yellow.Face, Theme::Red.Face, Theme::Purple.Face},
            .Bursts = {{70}, {50, 0, 0.3f}},
            .Area = {9, 2},
            .Direction = {55, 125},
            .Speed = {10, 26},
            .Lifetime = {2.2f, 3.4f},
            .Size = {0.3f, 0.6f},
            .Angle = {0, 360},
            .Spin = {-240, 240},
            .Tumble = {0.5f, 2},
            .Gravity = {0, -9},
            .Drag = 1.8f};
}

Ui CameraCanvas(Camera& camera, std::string name, float distance, int order) {
    return Canvas::ForCamera(camera.Node().AddChild(std::move(name)), camera, distance, order).Node();
}

Ui OverlayCanvas(SceneNode& root, std::string name, int order) {
    return Canvas::Overlay(root.AddChild(std::move(name)), order).Node();
}

} // namespace

void BuildBook(StickerBookContainerBase& book) {
    SceneNode& root = book.Node().SetLayer(NodeLayer::Book).SetActive(false);
    book.StickerBookHolderTransform = root.AddChild("Holder");
    book._numberFontSize = 0.5f;
    book._sizeParameterPicture = {{{0.1f, {20, 60}, {-0.45f, 0.45f}, {-0.35f, 0.35f}},
                                   {0.108f, {20, 60}, {-0.42f, 0.42f}, {-0.55f, 0.55f}},
                                   {0.1f, {20, 60}, {-0.45f, 0.45f}, {-0.45f, 0.45f}}}};
    // The event's maps hold stickers out to their left and right edges: let the camera reach them on an upright phone.
    if (dynamic_cast<StickerEventContainer*>(&book))
        for (const PictureType type : {PictureType::Horizontal, PictureType::Square})
            book._sizeParameterPicture[static_cast<std::size_t>(type)].MinMaxHorizontalBorders = {-0.72f, 0.72f};
    book._completedParticles =
        book.StickerBookHolderTransform->AddChild("Confetti").SetLocalPosition({0, -4}).Add<ParticleSystem>(Confetti());
    book._completedParticles->SortingOrder = BookOrder::Effects;
    book._stickerBookCameraHolder = BuildCamera(root, book.CameraController);
    book._restDistance = CameraDistance();
    book._restLift = PictureLift;

    Camera& camera = *book.CameraController->Camera;
    CameraCanvas(camera, "Wallpaper", WallpaperDistance, BookOrder::Wallpaper)
        .Add(Wallpaper(Theme::Well, Theme::PaperEdge)
                 .With(Stack(Wallpaper(Theme::Purple.Face, Theme::Purple.Lip), Rays(2200).At(Anchor::Center, {0, 90}))
                           .Stretch()
                           .Hidden()
                           .Set<Entrance>([](Entrance& entrance) { entrance.Fades = true; })
                           .Bind(book._fadePanel)));

    // The panel is drawn by the book's camera, just in front of it, so that a sticker can lift off it into the picture.
    const Ui panel = CameraCanvas(camera, "Panel", PanelDistance, BookOrder::Panel);
    const Ui screen = OverlayCanvas(root, "Screen", UiOrder::Screens);
    const Ui popups = OverlayCanvas(root, "Popups", UiOrder::Popups);
    book.StickingPanelUI = panel.Node().AddChild("StickingPanel").Add<StickingPanelUI>();
    LayOut(*book.StickingPanelUI, book.StickingPanelUI->Node(), popups);
    book.DragStickersHandler = DragPictureStickersHandler::Build(*book.StickerBookHolderTransform, PanelDistance);
    book.DragStickersHandler->SetPictureDistance(CameraDistance());

    book._chapterProgress = screen.Place<ChapterProgress>();
    book._showLevelPicturePanel = screen.Place<ShowLevelPicturePanel>();
    book._stickerBookCompletedPanel = screen.Place<StickerBookCompletedPanel>();
    book._getMoreBookStickersPopup = popups.Place<GetMoreBookStickersPopup>();
}

// The folded quest button stands at the top left, level with the chapters, with room below for its title.
StickerBookContainer& StickerBookContainer::Build(SceneNode& node) {
    auto& book = node.Add<StickerBookContainer>();
    BuildBook(book);
    Ui(*node.FindChild("Screen"))
        .Add(Stack(Stack(Stack().Name("QuestPlace").Size(Theme::SideButtonSize).Pin(Anchor::Top).Bind(book.QuestPlace))
                       .Name("QuestRoom")
                       .Size(Theme::SideButtonSize, QuestButtonView::Height)
                       .Pin(Anchor::TopLeft, {Theme::ScreenMargin, -TopStrip})
                       .Bind(book.QuestRoom))
                 .Stretch()
                 .Add<SafeArea>());
    return book;
}

// The open quest panel, which never folds here, lies just below the header: the book has no chapters or side buttons.
StickerEventContainer& StickerEventContainer::Build(SceneNode& node) {
    auto& book = node.Add<StickerEventContainer>();
    BuildBook(book);
    Ui(*node.FindChild("Screen"))
        .Add(Stack(Column()
                       .Name("QuestPlace")
                       .Size(QuestPanel::Size.x, QuestPanel::Size.y)
                       .Pin(Anchor::Top, {0, -TopStrip})
                       .Bind(book.QuestPlace)
                       .Bind(book.QuestRoom))
                 .Stretch()
                 .Add<SafeArea>());
    book._mapRollController = book.StickerBookHolderTransform->AddChild("MapRoll").Add<MapRollController>();
    return book;
}

} // namespace game
