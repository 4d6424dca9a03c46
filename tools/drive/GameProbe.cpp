#include "drive/GameProbe.h"

#include "drive/View.h"
#include "engine/base/Screen.h"
#include "engine/base/TypeName.h"
#include "engine/json/JsonMapping.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/stones/StoneItem.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/HandTurn.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/BaseGameState.h"
#include "game/core/startup/TransitiveContextLinks.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/orders/FarmOrder.h"
#include "game/farm/orders/FarmOrderController.h"
#include "game/farm/orders/FarmOrderView.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/screen/BuyPlantsPanel.h"
#include "game/farm/tools/IconDragBehaviour.h"
#include "game/farm/tools/MetaDragHandler.h"

namespace drive {

using namespace game;

namespace {

/// Whether a touch at this point would reach this piece of UI, and not something drawn over it, as a window.
bool Reaches(const SceneNode& node, Vec2 point) {
    const Ref<SceneNode> front = Pointers::UiAt(point);
    return front && front->IsChildOf(node);
}

void AddItems(View& view, const CoreContainer& core) {
    const Rect screen{{}, Screen::Size()};
    for (const Ref<FieldObject>& object : core.GameManager->ItemManager->FieldObjectHolder->AllFieldObjects()) {
        const Vec2 point = core.Camera->WorldToScreen(object->Position());
        if (!object->Node().IsActiveInHierarchy() || !screen.Contains(point) || Pointers::UiAt(point))
            continue;
        const Ref<Sticker> sticker = object->LogicAs<Sticker>();
        const Ref<StoneItem> stone = object->LogicAs<StoneItem>();
        const StickerId id = sticker ? sticker->Id() : stone ? stone->Id().StickerId : StickerId{};
        view.Items.push_back({fmt::format("{}", object->ItemType), fmt::format("{}", id.LevelId()), id.StickerIndex,
                              id.StickerSpriteIndex, FlipY(point)});
    }
}

// The farm's tools as "Tool", the plants as "Plant" and their state, with their kind, level and produce; open cells as
// "Soil"; and the locked cells that are for sale as "Cell", with their price. What an order card still asks for is
// "Asked", with the plant kind that grows it and the count missing; a seedling on sale is "Seedling", with its price.
void AddFarmShopAndOrders(View& view, const CoreContainer& core) {
    const FarmController& farm = *core.GameManager->MetaManager->FarmController;
    const ItemResourceManager& resources = *core.GameManager->ItemResourceManager;
    const Rect screen{{}, Screen::Size()};
    for (const Owned<FarmOrder>& order : farm.FarmOrderController->Orders()) {
        const Vec2 point = RectOf(order->View->Node()).ScreenPoint();
        if (!order->View->Node().IsActiveInHierarchy() || !screen.Contains(point) ||
            !Reaches(order->View->Node(), point))
            continue;
        for (const auto& [crop, count] : order->Conditions)
            if (const int missing = count - resources[crop].ActualCount(); missing > 0)
                view.Items.push_back(
                    {"Asked", fmt::format("{}", FarmResourceTypeHelper::ToPlant(crop)), missing, 0, FlipY(point)});
    }
    const int level = farm.FarmLevel();
    for (const Ref<BuyPlantButton>& button : farm.BuyPlantsPanel->PlantsButtons) {
        const Vec2 point = RectOf(button->Node()).ScreenPoint();
        if (button && button->Node().IsActiveInHierarchy() && screen.Contains(point) &&
            level >= button->Config().UnlockLevel && Reaches(button->Node(), point))
            view.Items.push_back(
                {"Seedling", fmt::format("{}", button->Config().Type), button->Config().Price, 0, FlipY(point)});
    }
}

void AddFarm(View& view, const CoreContainer& core) {
    const FarmController& farm = *core.GameManager->MetaManager->FarmController;
    if (!farm.IsActive())
        return;
    const Rect screen{{}, Screen::Size()};
    const std::pair<const char*, Ref<IconDragBehaviour>> tools[] = {{"Hook", farm.MetaDragHandler->Hook},
                                                                    {"Can", farm.MetaDragHandler->WateringCan}};
    for (const auto& [name, tool] : tools) {
        const Vec2 point = RectOf(tool->Node()).ScreenPoint();
        if (tool->Node().IsActiveInHierarchy() && Reaches(tool->Node(), point))
            view.Items.push_back({"Tool", name, 0, 0, FlipY(point)});
    }
    for (const Ref<CultureField>& cell : farm.FieldManager->CultureFields) {
        const Vec2 point(farm.FarmCameraHolder->WorldToScreenPoint(Vec3(cell->Center(), 0)));
        if (!cell->Node().IsActiveInHierarchy() || !screen.Contains(point) || Pointers::UiAt(point))
            continue;
        if (const Ref<PlantItem> plant = cell->PlantItem())
            view.Items.push_back({fmt::format("Plant{}", plant->State()),
                                  fmt::format("{}", plant->CurrentItemID().ResourceType), plant->ResourceCount(),
                                  plant->CurrentItemID().Level, FlipY(point)});
        else if (cell->State() == CultureFieldState::ReadyPlanting)
            view.Items.push_back({"Soil", "", 0, 0, FlipY(point)});
        else if (cell->State() == CultureFieldState::NotUsed)
            view.Items.push_back({"Cell", "", cell->GetPrice(), 0, FlipY(point)});
    }
    AddFarmShopAndOrders(view, core);
}

// A hand can be seen when its groups, all the way up, leave it more than faint, and no face but its own, as a window's
// or the ad card's, lies over its fingertip. The hand looks for one itself only every few frames, and not at all
// while the game is paused under an ad.
void AddHands(View& view) {
    constexpr float Faintest = 0.05f;
    const Rect screen{{}, Screen::Size()};
    for (const Ref<HandTurn>& hand : HandTurn::Out()) {
        if (!hand || !hand->IsActiveAndEnabled())
            continue;
        float alpha = 1;
        for (const SceneNode* node = &hand->Node(); node; node = node->Parent())
            if (const auto* group = node->Find<CanvasGroup>(); group && group->IsEnabled())
                alpha *= group->Alpha();
        const Vec2 tip = ScreenPointOf(hand->Node());
        if (alpha > Faintest && screen.Contains(tip) && !hand->IsCovered())
            view.Hands.push_back({FlipY(tip)});
    }
}

/// World units a second: slower than this, a board object has come to rest.
constexpr float RestingSpeed = 2;
/// Screen pixels by which an outline may reach onto a button unseen: a collider is traced round the die-cut border with
/// a few straight sides, and stands a little outside it.
constexpr float OutlineSlack = 6;

/// Whether a convex outline and a rectangle overlap, by the axes that could part them.
bool Meets(std::span<const Vec2> outline, const Rect& rect) {
    const Vec2 corners[] = {rect.Min, {rect.Max.x, rect.Min.y}, rect.Max, {rect.Min.x, rect.Max.y}};
    const auto apart = [&](Vec2 axis) {
        const auto span = [axis](std::span<const Vec2> points) {
            float low = INFINITY, high = -INFINITY;
            for (const Vec2& point : points) {
                low = std::min(low, glm::dot(point, axis));
                high = std::max(high, glm::dot(point, axis));
            }
            return std::pair(low, high);
        };
        const auto [outlineLow, outlineHigh] = span(outline);
        const auto [rectLow, rectHigh] = span(corners);
        return outlineHigh <= rectLow || rectHigh <= outlineLow;
    };
    if (outline.empty() || apart({1, 0}) || apart({0, 1}))
        return false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        if (apart({-edge.y, edge.x}))
            return false;
    }
    return true;
}

/// On the screen: the collider of what tumbles in the pile, which is traced round its die-cut border, and the pictures
/// of what hangs where it is put.
std::vector<Vec2> Outline(const FieldObject& object, const Camera& camera) {
    std::vector<Vec2> outline;
    const auto add = [&](const SceneNode& node, Vec2 point) {
        outline.push_back(camera.WorldToScreen(node.ToWorld(point)));
    };
    if (object.Rigidbody2D()) {
        if (const auto* collider = object.Node().FindInChildren<PolygonCollider>())
            for (const Vec2& point : collider->Points())
                add(collider->Node(), point);
        return outline;
    }
    Rect drawn;
    std::function<void(const SceneNode&)> cover = [&](const SceneNode& node) {
        if (!node.IsActiveInHierarchy())
            return;
        if (const auto* renderer = node.Find<SpriteRenderer>()) {
            const Rect bounds = renderer->Bounds();
            drawn = drawn.IsEmpty() ? bounds : Rect{glm::min(drawn.Min, bounds.Min), glm::max(drawn.Max, bounds.Max)};
        }
        for (const SceneNode& child : node.Children())
            cover(child);
    };
    cover(object.Node());
    if (!drawn.IsEmpty())
        for (const Vec2& corner :
             {drawn.Min, Vec2(drawn.Max.x, drawn.Min.y), drawn.Max, Vec2(drawn.Min.x, drawn.Max.y)})
            outline.push_back(camera.WorldToScreen(Point(corner)));
    return outline;
}

} // namespace

int GameProbe::CompletedLevels() {
    return CoreContainer::Instance()->GameManager->LevelsProvider->CompletedAllLevelsCount();
}

int GameProbe::Progress() {
    int progress = CompletedLevels();
    const LevelsProvider& levels = *CoreContainer::Instance()->GameManager->LevelsProvider;
    for (const auto* wraps : {&levels.GameLevels, &levels.SpecialLevels})
        for (const Ref<LevelWrap>& wrap : *wraps)
            if (const auto& level = wrap->SceneParameters)
                progress += level->CompletedStickersCount() + static_cast<int>(level->StickerInPicture.size());
    return progress;
}

bool GameProbe::IsReady() {
    const auto core = CoreContainer::Instance();
    return core && core->IsStarted() && !Scenes::IsLoadPending() &&
           !core->GameManager->UIHolder->LoadingController->IsLoading();
}

void GameProbe::AddTo(View& view) {
    AddHands(view);
    for (const Ref<OverlayWindow>& window : Scenes::FindActive<OverlayWindow>())
        if (window->GetPopUpState() != PopUpState::Closed)
            view.Windows.push_back(TypeName(typeid(*window)));

    const auto core = CoreContainer::Instance();
    if (!core || !core->IsStarted())
        return;
    if (const auto screen = core->GameManager->GetCurrentState())
        view.Screen = screen->StateName();
    AddItems(view, *core);
    AddFarm(view, *core);
}

Json GameProbe::SaveDocument() {
    const auto context = TransitiveContextLinks::Instance();
    return context ? ToJson(context->Storage().Storage(), JsonDynamicSettings::Local()) : Json(nullptr);
}

std::vector<std::string> GameProbe::PileUnderSideButtons() {
    std::vector<std::string> faults;
    const Ref<CoreContainer> core = CoreContainer::Instance();
    if (!core || !core->Camera || !core->GameManager || !core->GameManager->BordersController ||
        !core->GameManager->GameContainer)
        return faults;
    std::vector<std::pair<const SceneNode*, Rect>> parts;
    for (const Ref<RectTransform>& column : core->GameManager->BordersController->ColumnsKeptClear())
        if (column)
            ForEachButtonPart(column->Node(), [&](const SceneNode& part, Rect rect) {
                parts.emplace_back(&part, rect.Grown(Vec2(-OutlineSlack)));
            });

    std::vector<const FieldObject*> objects;
    std::function<void(const SceneNode&)> gather = [&](const SceneNode& node) {
        if (!node.IsActiveInHierarchy())
            return;
        // An object may hold others, as a rope holds what hangs on it.
        if (const auto* object = node.Find<FieldObject>())
            objects.push_back(object);
        for (const SceneNode& child : node.Children())
            gather(child);
    };
    gather(*core->GameManager->GameContainer);

    for (const FieldObject* object : objects) {
        const Rigidbody* body = object->Rigidbody2D().Get();
        if (object->ItemType == ItemType::Rope ||
            (body && (!body->IsSimulated() || glm::length(body->Velocity()) >= RestingSpeed)))
            continue;
        const std::vector<Vec2> outline = Outline(*object, *core->Camera);
        for (const auto& [part, rect] : parts)
            if (Meets(outline, rect)) {
                const Vec2 at = FlipY(core->Camera->WorldToScreen(object->Position()));
                faults.push_back(
                    fmt::format("{} at ({:.0f}, {:.0f}) lies under {}", object->ItemType, at.x, at.y, part->Path()));
                break;
            }
    }
    return faults;
}

} // namespace drive
