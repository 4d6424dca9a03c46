/*
 * Runs two guides on the farm: a saved chain of start steps and, once that reads Finished,
 * repeating hints. Open starts StartTutorial, which loops over RunStep; a step waits for the
 * player and then stores its successor, so a visit cut short resumes at the step it had reached.
 * Update drives the hints: DesiredHint chooses one, SetTutorial swaps it in, PlayHint runs its
 * body and clears up. The hint side shares _current, _hintRoutine and _timer, and StopHint must
 * run before _current changes because it reads it. Init has to come before Open.
 */
#include "game/farm/tutorial/FarmTutorial.h"

#include <cmath>
#include <numbers>

#include "engine/base/Time.h"
#include "engine/scene/SceneNode.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/orders/FarmOrder.h"
#include "game/farm/orders/FarmOrderController.h"
#include "game/farm/orders/FarmOrderView.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/popups/PlantInfoPopup.h"
#include "game/farm/screen/BackToGameButton.h"
#include "game/farm/screen/BuyPlantsPanel.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tools/IconDragBehaviour.h"
#include "game/farm/tools/MetaDragHandler.h"

namespace game {
namespace {

using enum RepeatFarmTutorialState;

// The pointing hand's motions, in logical pixels and seconds.
constexpr float DragSpeed = 750;
constexpr float DragArrival = 6;
constexpr float ArcAmplitude = 180;
constexpr float MergeSpeed = 500;
// Compared with a squared distance in MergeAnimation, unlike DragArrival, which is compared with a
// plain one. At 1 the two mean the same, but 3 here would allow about 1.7 pixels.
constexpr float MergeArrival = 1;
constexpr float PressPause = 0.5f;
constexpr float ReleasePause = 0.4f;
// Hints run at farm levels below this one, and SetCooldown uses it to pick the shorter pause. The
// cell purchase hint is exempt from the limit.
constexpr int HintsEndAtLevel = 2;

// Steps at most the given length along the straight line and lands exactly on the target when the
// rest is shorter, so the hand can't overshoot and swing back. From (0, 0) to (30, 40) with a step
// of 10, the length is 50 and the result is (6, 8). The zero test keeps the division from running
// on equal points.
Vec2 MoveTowards(Vec2 from, Vec2 to, float most) {
    const Vec2 away = to - from;
    const float length = glm::length(away);
    return length <= most || length == 0 ? to : from + away / length * most;
}

} // namespace

// Keeps a raw pointer into the core's save, so the core's properties must outlive this component's
// use of them.
void FarmTutorial::Init(CoreContainer& core, FarmController& farm) {
    _core = core;
    _farm = farm;
    _save = &core.Save().FarmProperties.TutorialProperties;
}

// Before Init there is no save and the answer is Finished, so callers asking early see no tutorial
// and BlockRemoving returns false.
FarmStartTutorialState FarmTutorial::StartTutorialState() const {
    return _save ? _save->StartTutorialState : FarmStartTutorialState::Finished;
}

bool FarmTutorial::BlockRemoving() const {
    return StartTutorialState() != FarmStartTutorialState::Finished;
}

int FarmTutorial::FarmLevel() const {
    return _farm->FarmLevel();
}

// Writes through _save without a check, so it may run only after Init.
void FarmTutorial::SetStep(FarmStartTutorialState step) {
    _save->StartTutorialState = step;
}

void FarmTutorial::Open() {
    // A locked farm leaves everything untouched, including routines that already run.
    if (!_farm->IsFarmUnlocked)
        return;
    _farm->MetaDragHandler->Hook->TutorialFinger->Node().SetActive(false);
    _farm->MetaDragHandler->EnableWateringCan(false);
    // Old routines go before the new one starts; the other way round, this call would stop the
    // fresh start tutorial too.
    StopRoutines(*this);
    StopHint(true);
    _current = None;
    _timer = 0;
    _startRoutine = StartRoutine(StartTutorial());
    // With the start steps already done, a hint may appear at once instead of waiting for a
    // cooldown. If they finish during this visit, Update takes over.
    if (StartTutorialState() == FarmStartTutorialState::Finished)
        KickRepeatIfIdle();
}

void FarmTutorial::OnDisable() {
    StopRoutines(*this);
    // The component can be disabled before Init, and StopHint reaches through _farm for the tools'
    // hands.
    if (_farm)
        StopHint(true);
    if (TutorialFinger)
        TutorialFinger->Node().SetActive(false);
    _current = None;
    _timer = 0;
}

// An empty state means all plants; otherwise only those in that state are kept. The result is a
// snapshot, so a plant may disappear while a routine still holds the list.
std::vector<Ref<PlantItem>> FarmTutorial::PlantsIn(std::optional<PlantState> state) const {
    std::vector<Ref<PlantItem>> plants;
    for (const Ref<PlantItem>& plant : _farm->FieldManager->GetAllPlantItems())
        if (!state || plant->State() == *state)
            plants.push_back(plant);
    return plants;
}

bool FarmTutorial::AnyPlantIn(PlantState state) const {
    bool found = false;
    // ForEachPlant gets no way to stop early, so the flag keeps the first match while the walk
    // goes on.
    _farm->FieldManager->ForEachPlant([&](const PlantItem& plant) { found = found || plant.State() == state; });
    return found;
}

// Without water a plant never waits in Growth: one whose growth cycle runs stands for it. The start timer is no
// growth cycle.
bool FarmTutorial::CountsAsGrowing(const PlantItem& plant) const {
    if (plant.State() == PlantState::Growth)
        return true;
    // With water enabled only the Growth state counts. Without it, a plant in another state counts
    // while its growth cycle runs, except in InitialGrowth.
    return !_farm->FarmSetup().WaterEnable && plant.State() != PlantState::InitialGrowth && plant.IsGrowing();
}

bool FarmTutorial::AnyGrowing() const {
    bool found = false;
    _farm->FieldManager->ForEachPlant([&](const PlantItem& plant) { found = found || CountsAsGrowing(plant); });
    return found;
}

Routine FarmTutorial::StartTutorial() {
    const FarmStartTutorialState initial = StartTutorialState();
    // Restores the can for a tutorial resumed late, relying on the numeric order of the steps: 90
    // (ShowSpeedUpTutor) turns it on, 70 (WaitWateringState) leaves it off until its step arrives.
    _farm->MetaDragHandler->EnableWateringCan(initial >= FarmStartTutorialState::EnableWateringCan);
    _farm->BuyPlantsPanel->ShowTutorialFinger(initial == FarmStartTutorialState::None ||
                                              initial == FarmStartTutorialState::AwaitTwoFields);
    while (StartTutorialState() != FarmStartTutorialState::Finished) {
        co_await StartRoutine(RunStep(StartTutorialState()));
        // Gives up a frame between steps, because some steps, such as None, finish without waiting
        // for anything.
        co_await NextFrame();
    }
}

// Performs one step and stores the next one last, after its waits. A step interrupted halfway is
// therefore repeated from its beginning at the next Open.
Routine FarmTutorial::RunStep(FarmStartTutorialState step) {
    using enum FarmStartTutorialState;
    const FarmSetup& setup = _farm->FarmSetup();
    const bool water = setup.WaterEnable;
    // Worked out anew at the start of a step: true from None through WaitOrderComplete, false from
    // the merge step on.
    BlockDragging = step == None || step == AwaitTwoFields || step == ShowFirstDragToHook || step == WaitOrderComplete;
    switch (step) {
    case None:
        _farm->BuyPlantsPanel->ShowTutorialFinger(true);
        SetStep(AwaitTwoFields);
        break;
    case AwaitTwoFields:
        // More than one planted field, so the wait ends at the second.
        co_await Until([this] { return _farm->FieldManager->GetAllPlantedFields().size() > 1; });
        _farm->BuyPlantsPanel->ShowTutorialFinger(false);
        SetStep(ShowFirstDragToHook);
        break;
    case ShowFirstDragToHook:
        co_await StartRoutine(ToolDemonstration(_farm->MetaDragHandler->Hook));
        SetStep(WaitOrderComplete);
        break;
    case WaitOrderComplete: {
        FarmOrderController& orders = *_farm->FarmOrderController;
        // Prefers an order that is already open, so resuming this step doesn't create another one
        // beside it.
        const Ref<FarmOrder> order = !orders.Orders().empty() ? Ref<FarmOrder>(*orders.Orders().front())
                                                              : Ref<FarmOrder>(orders.CreateTutorialOrder());
        if (!order) {
            // Without an order there is nothing to wait for; the step logs it and moves on rather
            // than holding up the tutorial.
            Logger::ErrorBy(*this, "Tutorial order is null");
        } else {
            // Two waits: first until the order can be completed, when its view gets the tutorial
            // mark, then until the player completes it. An order that is already completed skips
            // the mark, and one that goes away releases both waits.
            co_await Until([order] { return !order || order->Completed || order->IsComplete(); });
            if (order && !order->Completed)
                order->View->SetTutorial(true);
            co_await Until([order] { return !order || order->Completed; });
        }
        SetStep(UnlockAndShowMerge);
        break;
    }
    case UnlockAndShowMerge:
        // Plants still in their initial growth count as a pair here, unlike in the hints. If no
        // two plants fit, the step passes without a demonstration.
        if (const auto pair = MergePair(false))
            co_await StartRoutine(MergeAnimation(pair->first, pair->second));
        // The watering steps are entered only when the player has to water by hand; with water off
        // or automatic, the tutorial goes straight to speeding up.
        SetStep(water && !setup.WaterSetup.AutoWatering ? WaitWateringState : ShowSpeedUpTutor);
        break;
    case WaitCompletedGrowth:
        // A plant that already wants water sends the tutorial to the can instead of waiting for
        // ripe plants.
        if (AnyPlantIn(PlantState::Watering)) {
            SetStep(EnableWateringCan);
            break;
        }
        co_await Until([this] { return AnyPlantIn(PlantState::CompletedGrowth); });
        SetStep(ShowSecondDragToHook);
        break;
    case ShowSecondDragToHook:
        co_await StartRoutine(ToolDemonstration(_farm->MetaDragHandler->Hook));
        SetStep(water ? WaitWateringState : ShowSpeedUpTutor);
        break;
    case WaitWateringState:
        co_await Until([this] { return AnyPlantIn(PlantState::Watering); });
        SetStep(EnableWateringCan);
        break;
    case EnableWateringCan:
        _farm->MetaDragHandler->EnableWateringCan(true);
        co_await StartRoutine(ToolDemonstration(_farm->MetaDragHandler->WateringCan));
        SetStep(ShowSpeedUpTutor);
        break;
    case ShowSpeedUpTutor:
        // SpeedUpDemonstration skips plants that aren't growing, so starting it without one would
        // end the tutorial with nothing shown.
        co_await Until([this] { return AnyGrowing(); });
        co_await StartRoutine(SpeedUpDemonstration());
        SetStep(Finished);
        break;
    case Finished: break;
    // An unknown saved value ends the tutorial, since a step that stores no successor would be run
    // again without end by StartTutorial.
    default:
        Logger::WarningBy(*this, fmt::format("Unknown tutorial state: {0}", step));
        SetStep(Finished);
        break;
    }
}

Routine FarmTutorial::ToolDemonstration(Ref<IconDragBehaviour> tool) {
    // The plants are taken once, before the wait, so those planted later are not visited by the
    // hand. A plant removed meanwhile doesn't hold up the wait, but it makes DragAnimation end at
    // once.
    const std::vector<Ref<PlantItem>> plants = PlantsIn({});
    co_await Until([&plants] {
        return std::ranges::none_of(
            plants, [](const Ref<PlantItem>& plant) { return plant && plant->State() == PlantState::InitialGrowth; });
    });
    co_await StartRoutine(DragAnimation(plants, tool));
}

// Repeats a sweep over the plants: an arc to the nearest, straight lines to the others in list
// order, then back to the start. It ends when the player takes the tool, the tool goes away or one
// of the plants does. With an empty list it idles until the tool is used.
Routine FarmTutorial::DragAnimation(std::vector<Ref<PlantItem>> plants, Ref<IconDragBehaviour> tool) {
    game::TutorialFinger& finger = *tool->TutorialFinger;
    SceneNode& hand = finger.Node();
    hand.SetActive(true);
    finger.Play(TutorialFinger::TutorialFingerDrag);
    const FarmCameraHolder& camera = *_farm->FarmCameraHolder;
    const auto screenOf = [&camera](const Ref<PlantItem>& plant) -> std::optional<Vec2> {
        const Vec3 screen = camera.WorldToScreenPoint(plant->Node().Position());
        // A point behind the camera has no usable screen position, so such a plant yields nothing
        // and is passed over.
        return screen.z > 0 ? std::optional<Vec2>(Vec2(screen)) : std::nullopt;
    };
    const auto broken = [&] {
        return !tool || tool->IsInUse ||
               std::ranges::any_of(plants, [](const Ref<PlantItem>& plant) { return !plant; });
    };
    for (;;) {
        if (broken()) {
            hand.SetActive(false);
            co_return;
        }
        // Read again for each sweep; the hand is put back here at the end of the last one, so the
        // sweeps begin at the same place.
        const Vec2 start(hand.Position());
        std::optional<std::size_t> nearest;
        float best = 0;
        for (std::size_t i = 0; i < plants.size(); ++i)
            if (const auto at = screenOf(plants[i])) {
                const float distance = glm::length(*at - start);
                if (!nearest || distance < best) {
                    nearest = i;
                    best = distance;
                }
            }
        // No plant is in view: wait a frame and look again, as the camera may have moved.
        if (!nearest) {
            co_await NextFrame();
            continue;
        }
        float t = 0;
        float elapsed = 0;
        for (;;) {
            // The broken test must come first, since a plant may have vanished during the last
            // frame and screenOf reads its node. The target is looked up every frame so the hand
            // follows a moving camera.
            const auto target = broken() ? std::nullopt : screenOf(plants[*nearest]);
            if (!target)
                break;
            const float distance = glm::length(*target - start);
            if (distance <= DragArrival) {
                hand.SetPosition(Vec3(*target, 0));
                break;
            }
            // t is the share of the path covered, so the pace along the straight line stays near
            // DragSpeed: 750 pixels take about one second, 375 about half.
            t = std::min(1.0f, t + DragSpeed * Time::Delta() / std::max(distance, 0.001f));
            const Vec2 direction = (*target - start) / distance;
            const Vec2 normal(-direction.y, direction.x);
            // The sine bows the path sideways and the last factor flattens it towards the end. At
            // t = 0.5 the hand is 1 * 180 * 0.5 = 90 pixels off the straight line, and at t = 1 it
            // is on the target.
            const Vec2 at = start + (*target - start) * t +
                            normal * std::sin(t * std::numbers::pi_v<float>) * ArcAmplitude * (1 - t);
            hand.SetPosition(Vec3(at, 0));
            elapsed += Time::Delta();
            // Time also ends the approach, at twice what the straight line needs but no less than
            // 0.25 seconds: 750 pixels allow 2 seconds, 60 pixels the minimum.
            if (glm::length(*target - at) <= DragArrival || elapsed > std::max(0.25f, 2 * distance / DragSpeed)) {
                hand.SetPosition(Vec3(*target, 0));
                break;
            }
            co_await NextFrame();
        }
        for (std::size_t i = 0; i < plants.size() && !broken(); ++i) {
            if (i == *nearest || !plants[i])
                continue;
            float spent = 0;
            for (;;) {
                const auto target = broken() ? std::nullopt : screenOf(plants[i]);
                // A plant out of view is skipped and the sweep goes on with the next; a broken
                // demonstration ends the outer loop as well.
                if (!target)
                    break;
                const Vec2 now(hand.Position());
                const float remaining = glm::length(*target - now);
                if (remaining <= DragArrival || spent > std::max(0.2f, 2 * remaining / DragSpeed)) {
                    hand.SetPosition(Vec3(*target, 0));
                    break;
                }
                hand.SetPosition(Vec3(MoveTowards(now, *target, DragSpeed * Time::Delta()), 0));
                spent += Time::Delta();
                co_await NextFrame();
            }
        }
        finger.Play(TutorialFinger::TutorialFingerOneUp);
        hand.SetPosition(Vec3(start, 0));
        // Shows the lifted finger for a frame. It also guarantees one wait per sweep, so the outer
        // loop can't spin when the hand is already at its targets.
        co_await NextFrame();
        finger.Play(TutorialFinger::TutorialFingerDrag);
    }
}

// Tries planted cells in both roles, because the second cell decides whether it accepts the first
// plant's item. The first match in cell order wins; a cell is never paired with itself.
std::optional<std::pair<Ref<PlantItem>, Ref<PlantItem>>> FarmTutorial::MergePair(bool skipStarting) const {
    // Asked every frame by the hints, so it walks the cells in place.
    const std::vector<Ref<CultureField>>& cells = _farm->FieldManager->CultureFields;
    for (const Ref<CultureField>& a : cells) {
        const Ref<PlantItem> first = a && a->State() == CultureFieldState::Planted ? a->PlantItem() : nullptr;
        if (!first || (skipStarting && first->State() == PlantState::InitialGrowth))
            continue;
        for (const Ref<CultureField>& b : cells) {
            const Ref<PlantItem> second = b && b->State() == CultureFieldState::Planted ? b->PlantItem() : nullptr;
            if (b == a || !second || (skipStarting && second->State() == PlantState::InitialGrowth))
                continue;
            if (b->IsAcceptMerge(first->CurrentItemID()))
                return std::pair{first, second};
        }
    }
    return std::nullopt;
}

Routine FarmTutorial::MergeAnimation(Ref<PlantItem> a, Ref<PlantItem> b) {
    if (!a || !b || !TutorialFinger)
        co_return;
    // The item ids are remembered so that a merge is noticed even if a plant object survives it:
    // once an id differs or a plant is gone, the demonstration ends.
    const FarmItemID idA = a->CurrentItemID();
    const FarmItemID idB = b->CurrentItemID();
    const FarmCameraHolder& camera = *_farm->FarmCameraHolder;
    SceneNode& hand = TutorialFinger->Node();
    const auto holds = [a, b, idA, idB] { return a && b && a->CurrentItemID() == idA && b->CurrentItemID() == idB; };
    const auto screenOf = [&camera](const Ref<PlantItem>& plant) {
        return Vec2(camera.WorldToScreenPoint(plant->Node().Position()));
    };
    hand.SetPosition(Vec3(screenOf(a), 0));
    hand.SetActive(true);
    while (holds()) {
        // The hand starts on the first plant, drags to the second and then back, so the pair is
        // shown in both directions until it changes.
        for (const Ref<PlantItem>& to : {b, a}) {
            if (!holds())
                break;
            TutorialFinger->Play(TutorialFinger::TutorialFingerOneClick);
            co_await Seconds(PressPause);
            TutorialFinger->Play(TutorialFinger::TutorialFingerDrag);
            while (holds()) {
                const Vec2 target = screenOf(to);
                const Vec2 now(hand.Position());
                // The target is looked up anew each frame, and the squared distance spares a root.
                if (glm::dot(target - now, target - now) <= MergeArrival)
                    break;
                hand.SetPosition(Vec3(MoveTowards(now, target, MergeSpeed * Time::Delta()), 0));
                co_await NextFrame();
            }
            TutorialFinger->Play(TutorialFinger::TutorialFingerOneUp);
            co_await Seconds(ReleasePause);
        }
        co_await NextFrame();
    }
    hand.SetActive(false);
}

Routine FarmTutorial::SpeedUpDemonstration() {
    const std::vector<Ref<CultureField>> cells = _farm->FieldManager->GetAllPlantedFields();
    const Ref<PlantInfoPopup> popup = _farm->FarmUIHolder->PlantInfoPopup;
    // Goes through the growing plants one by one. For each, the hand stays until the info popup
    // opens, then hides, and the next plant's turn comes when the popup has closed.
    for (const Ref<CultureField>& cell : cells) {
        // The player may have moved or merged it meanwhile.
        const Ref<PlantItem> plant = cell ? cell->PlantItem() : nullptr;
        if (!plant || !CountsAsGrowing(*plant))
            continue;
        const Vec3 screen = _farm->FarmCameraHolder->WorldToScreenPoint(Vec3(cell->Center(), 0));
        TutorialFinger->Node().SetPosition(Vec3(Vec2(screen), 0)).SetActive(true);
        TutorialFinger->Play(TutorialFinger::TutorFingerClick);
        co_await Until([popup] { return OpenedOrOpening(popup->GetPopUpState()); });
        TutorialFinger->Node().SetActive(false);
        co_await Until([popup] { return popup->GetPopUpState() == PopUpState::Closed; });
    }
}

// The repeating hints.

int FarmTutorial::GetPriority(RepeatFarmTutorialState hint) {
    switch (hint) {
    case Hook: return 3;
    case WateringCan: return 5;
    case Merge: return 4;
    case BuyCell: return -5;
    case BuyPlant: return 2;
    case CompleteOrder: return 1;
    case Muted: return 1000;
    case ExitScene: return 6;
    default: return 99;
    }
}

bool FarmTutorial::Allowed() const {
    return StartTutorialState() == FarmStartTutorialState::Finished && !_muted && FarmLevel() < HintsEndAtLevel;
}

// The same gate as Allowed, except that BuyCell also passes at level 2 and above.
bool FarmTutorial::AllowedFor(RepeatFarmTutorialState hint) const {
    return StartTutorialState() == FarmStartTutorialState::Finished && !_muted &&
           (FarmLevel() < HintsEndAtLevel || hint == BuyCell);
}

// Due until the save marks it as done, and only while a tutorial cell exists and the player can
// pay for it.
bool FarmTutorial::BuyCellDue() const {
    const Ref<CultureField> cell = _farm->FieldManager->GetTutorialPlant();
    const int soft = (*_farm->Game().ItemResourceManager)[ItemResourceType::Soft].ActualCount();
    return !_save->BuyCellTutorial && cell && soft >= cell->GetPrice();
}

// Needs both a free place and a store entry within the player's means. With 30 soft, an entry
// priced 30 is enough.
bool FarmTutorial::CanBuySeedling() const {
    const int soft = (*_farm->Game().ItemResourceManager)[ItemResourceType::Soft].ActualCount();
    return _farm->FieldManager->HasFreePlace() &&
           std::ranges::any_of(_farm->FarmSetup().PlantStoreConfigs,
                               [soft](const FarmPlantStoreConfig& entry) { return entry.Price <= soft; });
}

// Tests the hints from most to least urgent and returns the first that fits. BuyCell is not among
// them; Update, Resume and KickRepeatIfIdle ask BuyCellDue beforehand.
RepeatFarmTutorialState FarmTutorial::DesiredHint() const {
    if (!Allowed())
        return None;
    const auto& orders = _farm->FarmOrderController->Orders();
    if (std::ranges::any_of(orders, [](const auto& order) { return order->IsComplete(); }))
        return CompleteOrder;
    if (FarmLevel() <= 1 && CanBuySeedling())
        return BuyPlant;
    bool collect = false;
    _farm->FieldManager->ForEachPlant([&](const PlantItem& plant) {
        // A ripe plant that still reports being watered is left out, so it alone doesn't call for
        // the hook.
        collect = collect || (plant.State() == PlantState::CompletedGrowth && !plant.IsWatered());
    });
    if (collect)
        return Hook;
    if (MergePair(true))
        return Merge;
    const int water = (*_farm->Game().ItemResourceManager)[ItemResourceType::Water].ActualCount();
    if (AnyPlantIn(PlantState::Watering) && water > 0)
        return WateringCan;
    // Offered only when no hint is showing: either a plant is waiting or the water is used up.
    if (_current == None && (_farm->FieldManager->GetPlantWaiting() || water <= 0))
        return ExitScene;
    return None;
}

void FarmTutorial::SetCooldown() {
    _timer = FarmLevel() < HintsEndAtLevel ? TutorialCoolDownFirstLevel : TutorialCoolDown;
}

void FarmTutorial::HideAllHintVisuals() {
    MetaDragHandler& tools = *_farm->MetaDragHandler;
    tools.Hook->TutorialFinger->Node().SetActive(false);
    tools.WateringCan->TutorialFinger->Node().SetActive(false);
    // During the start tutorial this finger belongs to its first steps, so it is left as it is.
    if (StartTutorialState() == FarmStartTutorialState::Finished)
        _farm->BuyPlantsPanel->ShowTutorialFinger(false);
    if (TutorialFinger)
        TutorialFinger->Node().SetActive(false);
    if (const Ref<BackToGameButton> back = _farm->FarmUIHolder->BackToGameButton)
        back->FingerSetActive(false);
}

// Without visuals, only the hand of the hint that is showing goes: the others may be the start tutorial's.
void FarmTutorial::StopHint(bool withVisuals) {
    _hintRoutine.Stop();
    _hintRoutine = {};
    if (withVisuals)
        return HideAllHintVisuals();
    MetaDragHandler& tools = *_farm->MetaDragHandler;
    switch (_current) {
    case Hook: tools.Hook->TutorialFinger->Node().SetActive(false); break;
    case WateringCan: tools.WateringCan->TutorialFinger->Node().SetActive(false); break;
    case Merge:
    case BuyCell:
    case CompleteOrder:
        if (TutorialFinger)
            TutorialFinger->Node().SetActive(false);
        break;
    case BuyPlant: _farm->BuyPlantsPanel->ShowTutorialFinger(false); break;
    case ExitScene:
        if (const Ref<BackToGameButton> back = _farm->FarmUIHolder->BackToGameButton)
            back->FingerSetActive(false);
        break;
    case None:
    case Muted: break;
    }
}

void FarmTutorial::RunHint(RepeatFarmTutorialState hint) {
    _hintRoutine = Start(*this, PlayHint(hint));
}

// A hint that ends by itself clears its state and starts the cooldown here. One stopped through
// StopHint never gets this far, so its caller has to do the clearing.
Routine FarmTutorial::PlayHint(RepeatFarmTutorialState hint) {
    co_await HintBody(hint);
    HideAllHintVisuals();
    _hintRoutine = {};
    // The current hint may have been changed while the body ran, and a different one must not be
    // wiped.
    if (_current == hint)
        _current = None;
    SetCooldown();
}

void FarmTutorial::SetTutorial(RepeatFarmTutorialState hint) {
    if (!AllowedFor(hint)) {
        StopHint(false);
        _current = None;
        return;
    }
    // Muting through here passes the gate above first: at level 2 the request just stops the hint,
    // while a direct Mute has no such condition.
    if (hint == Muted) {
        if (!_muted)
            Mute();
        return;
    }
    // Update may ask for the same hint frame after frame, and this keeps it from restarting its
    // animation.
    if (hint == _current)
        return;
    StopHint(true);
    _current = hint;
    if (hint != None) {
        // The cooldown also starts with the hint, so for that time Update won't replace it with an
        // ordinary one. PlayHint sets it again at the end.
        SetCooldown();
        RunHint(hint);
    }
}

// Leaves _timer alone and doesn't stop a running hint, so callers must have stopped it or checked
// that none runs.
void FarmTutorial::StartWithoutCooldown(RepeatFarmTutorialState hint) {
    if (!AllowedFor(hint)) {
        StopHint(false);
        _current = None;
        return;
    }
    if (hint == None)
        return;
    _current = hint;
    RunHint(hint);
}

void FarmTutorial::Update() {
    if (!_save || StartTutorialState() != FarmStartTutorialState::Finished)
        return;
    // Comes before the mute, level and cooldown checks, so a cell purchase that is due cuts in at
    // once. SetTutorial still refuses it while muted.
    if (BuyCellDue()) {
        SetTutorial(BuyCell);
        return;
    }
    if (_muted)
        return;
    if (!Allowed()) {
        if (_hintRoutine.IsRunning() || _current != None) {
            StopHint(false);
            _current = None;
        }
        return;
    }
    if (!_hintRoutine.IsRunning() && _current != None)
        _current = None;
    // While the timer runs, no hint is chosen, neither a first one nor a more urgent replacement.
    if (_timer > 0) {
        _timer -= Time::Delta();
        return;
    }
    if (FarmLevel() > 1)
        return;
    const RepeatFarmTutorialState desired = DesiredHint();
    if (desired == None || _current == Muted)
        return;
    if (_current == None)
        SetTutorial(desired);
    else if (desired != _current && GetPriority(desired) < GetPriority(_current))
        SetTutorial(desired);
}

// Starts the next hint without a cooldown, but leaves one that is already running alone. If hints
// aren't permitted at all, it stops what is left of them.
void FarmTutorial::KickRepeatIfIdle() {
    if (!Allowed() && !BuyCellDue()) {
        StopHint(false);
        _current = None;
        return;
    }
    if (_hintRoutine.IsRunning())
        return;
    _current = None;
    _timer = 0;
    if (BuyCellDue())
        StartWithoutCooldown(BuyCell);
    else if (const RepeatFarmTutorialState desired = DesiredHint(); desired != None)
        StartWithoutCooldown(desired);
}

void FarmTutorial::Mute() {
    if (_muted)
        return;
    // Set before the hint is stopped; Update then starts nothing until UnMute.
    _muted = true;
    if (_farm)
        StopHint(true);
    _current = Muted;
}

void FarmTutorial::UnMute() {
    if (!_muted)
        return;
    _muted = false;
    if (_current == Muted)
        _current = None;
    // Drops the remaining cooldown, so a fitting hint shows right after unmuting.
    _timer = 0;
    Resume();
}

// Unlike KickRepeatIfIdle, it stops a running hint and chooses afresh.
void FarmTutorial::Resume() {
    if (!_farm || !_save)
        return;
    if (Allowed() || BuyCellDue()) {
        StopHint(true);
        if (BuyCellDue())
            StartWithoutCooldown(BuyCell);
        else if (const RepeatFarmTutorialState desired = DesiredHint(); desired != None)
            StartWithoutCooldown(desired);
    } else {
        StopHint(false);
        _current = None;
    }
}

// Looks up the plants or pair again when the hint starts. If they are gone by then, the body ends
// at once and PlayHint begins a cooldown.
Routine FarmTutorial::HintBody(RepeatFarmTutorialState hint) {
    switch (hint) {
    case Hook: {
        const std::vector<Ref<PlantItem>> plants = PlantsIn(PlantState::CompletedGrowth);
        if (!plants.empty())
            co_await DragAnimation(plants, _farm->MetaDragHandler->Hook);
        break;
    }
    case WateringCan: {
        const std::vector<Ref<PlantItem>> plants = PlantsIn(PlantState::Watering);
        if (!plants.empty())
            co_await DragAnimation(plants, _farm->MetaDragHandler->WateringCan);
        break;
    }
    case Merge:
        if (const auto pair = MergePair(true))
            co_await MergeAnimation(pair->first, pair->second);
        break;
    case BuyCell: co_await BuyCellHint(); break;
    case BuyPlant: co_await BuyPlantHint(); break;
    case CompleteOrder: co_await CompleteOrderHint(); break;
    case ExitScene: co_await ExitSceneHint(); break;
    default: break;
    }
}

Routine FarmTutorial::BuyCellHint() {
    const Ref<CultureField> cell = _farm->FieldManager->GetTutorialPlant();
    if (!cell || !TutorialFinger)
        co_return;
    const ItemResource& soft = (*_farm->Game().ItemResourceManager)[ItemResourceType::Soft];
    const int price = cell->GetPrice();
    const int before = soft.ActualCount();
    TutorialFinger->Node().SetActive(true);
    while (cell && cell->State() == CultureFieldState::NotUsed) {
        // The money went elsewhere: the hint ends without being marked as done, so it can return
        // when the price is affordable again.
        if (soft.ActualCount() < cell->GetPrice()) {
            TutorialFinger->Node().SetActive(false);
            co_return;
        }
        // A drop by the full price counts as the purchase, even if the cell's state hasn't changed
        // yet. With 120 soft at first and a price of 50, it ends at 70.
        if (before - soft.ActualCount() >= price)
            break;
        const Vec3 screen = _farm->FarmCameraHolder->WorldToScreenPoint(Vec3(cell->Center(), 0));
        TutorialFinger->Node().SetPosition(Vec3(Vec2(screen), 0));
        TutorialFinger->Play(TutorialFinger::TutorFingerClick);
        co_await NextFrame();
    }
    _save->BuyCellTutorial = true;
    TutorialFinger->Node().SetActive(false);
}

Routine FarmTutorial::BuyPlantHint() {
    const std::size_t planted = _farm->FieldManager->GetAllPlantedFields().size();
    _farm->BuyPlantsPanel->ShowTutorialFinger(true);
    // Ends when the number of planted fields exceeds the one at the start, say 4 after 3, or when
    // nothing can be bought any more.
    co_await Until(
        [this, planted] { return _farm->FieldManager->GetAllPlantedFields().size() > planted || !CanBuySeedling(); });
    _farm->BuyPlantsPanel->ShowTutorialFinger(false);
}

Routine FarmTutorial::CompleteOrderHint() {
    FarmOrderController& orders = *_farm->FarmOrderController;
    const auto found = std::ranges::find_if(orders.Orders(), [](const auto& order) { return order->IsComplete(); });
    if (found == orders.Orders().end() || !TutorialFinger)
        co_return;
    const Ref<FarmOrder> order = **found;
    TutorialFinger->Node().SetPosition(Vec3(order->View->GetSpawnDropCompletePosition(), 0)).SetActive(true);
    TutorialFinger->Play(TutorialFinger::TutorFingerClick);
    co_await Until([this, order] {
        const auto& open = _farm->FarmOrderController->Orders();
        const bool listed = std::ranges::any_of(open, [&](const auto& held) { return order && held.get() == &*order; });
        // The order may be completed, lose its readiness, leave the list or vanish while the hand
        // waits; a rise to level 2 ends the hint too.
        return !order || order->Completed || !order->IsComplete() || !listed || !Allowed();
    });
    TutorialFinger->Node().SetActive(false);
}

Routine FarmTutorial::ExitSceneHint() {
    const Ref<BackToGameButton> back = _farm->FarmUIHolder->BackToGameButton;
    if (!back)
        co_return;
    back->FingerSetActive(true);
    co_await Until([this, back] {
        // Also ends when the button or this component's node is hidden, or when another hint has
        // become current.
        return !back || !back->Node().IsActiveInHierarchy() || _current != ExitScene || !Node().IsActiveInHierarchy();
    });
    if (back)
        back->FingerSetActive(false);
}

} // namespace game
