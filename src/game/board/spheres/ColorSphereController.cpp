/*
 * Plays out a used sphere as a chain of routines. DoActivate locks the board, waits for the
 * wind-up, sends a trail to each sticker that has a partner, destroys the sphere and then merges
 * pairs until a search finds none. Stickers and the sphere can vanish while a routine waits, so
 * references are checked again after waits. A task object shared by SendTrails, DoTrail and the
 * shake callback tells them when a trail is done and when the shaking must end.
 */
#include "game/board/spheres/ColorSphereController.h"

#include "engine/base/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/input/ClickGameHandler.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/spheres/ColorSphere.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

constexpr int SKIP_FRAMES_EVERY_BULLETS = 3;
constexpr float WindUpSeconds = 0.2f;
/// World units a second.
constexpr float TrailSpeed = 15;
constexpr float GlowSeconds = 1;
constexpr float TrailFadeSeconds = 0.5f;

constexpr float ShakeScale = 0.1f;
constexpr float ShakeDistance = 0.035f;
constexpr float ShakeSeconds = 0.14f;

} // namespace

/// One sticker's part in the show.
struct ColorSphereController::TrailStickerTask {
    Ref<game::Sticker> Sticker;
    Ref<ParticleSystem> Particle;
    bool CompletedShake = false;
    bool Completed = false;
};

/// Keeps the board's input off for as long as it lives, so that input comes back however an activation ends.
class ColorSphereController::BoardLock {
public:
    explicit BoardLock(ColorSphereController& controller) : _controller(controller) { controller.CountActivation(1); }
    // A copy would count the same activation down twice.
    BoardLock(const BoardLock&) = delete;
    ~BoardLock() {
        // The controller may be gone before the routine that holds this lock.
        if (_controller)
            _controller->CountActivation(-1);
    }

private:
    Ref<ColorSphereController> _controller;
};

void ColorSphereController::Init(CoreContainer& core) {
    _coreContainer = core;
}

void ColorSphereController::CountActivation(int change) {
    // Activations can overlap, so input and sticker spawning come back when the last one ends, not
    // the first.
    _activations += change;
    if (!_coreContainer)
        return;
    const bool isFree = _activations == 0;
    _coreContainer->DragGameHandler->ActiveDragging = isFree;
    _coreContainer->ClickGameHandler->ActiveClicking = isFree;
    _coreContainer->GameManager->ActiveStickerSpawning = isFree;
}

void ColorSphereController::ActivateSphere(ColorSphere& colorSphere) {
    Start(*this, DoActivate(colorSphere));
}

Routine ColorSphereController::DoActivate(Ref<ColorSphere> sphere) {
    // Lives in the routine's frame, so it is released after the merging too, not just after the
    // trails.
    const BoardLock lock(*this);
    sphere->ParticleColorBomb->Play();
    sphere->SphereAnimation->Play();
    co_await Seconds(WindUpSeconds);
    co_await SendTrails(sphere);
    // The merging below goes ahead even if the sphere has already disappeared.
    if (sphere)
        sphere->DestroyColorSphere();
    co_await MergeAllPairs();
}

Routine ColorSphereController::SendTrails(Ref<ColorSphere> sphere) {
    std::vector<Ref<Sticker>> targets;
    for (const auto& [first, second] : FindAndLogPairs())
        targets.insert(targets.end(), {first, second});
    // Trails start 3 frames apart when the number of pairs is a multiple of 3, and 6 frames apart
    // otherwise: 3 pairs give 3, 4 pairs give 6.
    const int framesApart = SKIP_FRAMES_EVERY_BULLETS * (targets.size() / 2 % SKIP_FRAMES_EVERY_BULLETS == 0 ? 1 : 2);

    std::vector<std::shared_ptr<TrailStickerTask>> tasks;
    for (const Ref<Sticker>& target : targets) {
        // Frames pass between two trails, so a target chosen at the start may have gone or been
        // switched off by its turn.
        if (!sphere || !target || !target->IsActiveAndEnabled())
            continue;
        tasks.push_back(std::make_shared<TrailStickerTask>());
        tasks.back()->Sticker = target;
        Start(*this, DoTrail(tasks.back(), TakeTrail(*sphere)));
        co_await Frames(framesApart);
    }
    // Waiting also ends when a sticker is gone, so a lost target doesn't hold up the sphere.
    for (const auto& task : tasks)
        while (!task->Completed && task->Sticker)
            co_await NextFrame();
    for (const auto& task : tasks) {
        // The shake callback reads this flag, so the stickers go on shaking until the last trail
        // has finished.
        task->CompletedShake = true;
        if (task->Particle)
            task->Particle->Node().Destroy();
    }
}

Ref<ParticleSystem> ColorSphereController::TakeTrail(const ColorSphere& sphere) {
    // An inactive trail is an idle one; DoTrail switches its trail off only after the fade, so a
    // trail still fading is not taken.
    auto idle = std::ranges::find_if(_trails, [](const auto& trail) { return !trail->Node().IsActiveSelf(); });
    if (idle == _trails.end()) {
        if (!sphere.ParticleTrail)
            return nullptr;
        idle = _trails.insert(idle, sphere.ParticleTrail.Instantiate(*this));
    }
    (*idle)->Node().SetPosition(sphere.Node().Position()).SetActive(true);
    return *idle;
}

Routine ColorSphereController::DoTrail(std::shared_ptr<TrailStickerTask> task, Ref<ParticleSystem> trail) {
    if (!trail) {
        // Without a trail there is nothing to wait for, but SendTrails still waits for this flag.
        task->Completed = true;
        co_return;
    }
    const Vec3 target = task->Sticker->Position();
    // Speed is constant, so the time follows from the distance: 7.5 units take half a second.
    const float duration = glm::distance(trail->Node().Position(), target) / TrailSpeed;
    trail->Play();
    Tween::Move(trail, target, duration).Ease(Ease::Linear);
    co_await Seconds(duration);

    trail->Stop();
    if (task->Sticker) {
        task->Sticker->Visual().PlayShakeUntilCompleted([task] { return task->CompletedShake; }, ShakeScale,
                                                        ShakeDistance, ShakeSeconds);
        task->Particle = GlowStickersParticle.Instantiate(task->Sticker);
        task->Particle->Play();
        co_await Seconds(GlowSeconds);
    }
    // Set before the fade, so the sphere can burst while the trail is still dying away.
    task->Completed = true;
    co_await Seconds(TrailFadeSeconds);
    trail->Node().SetActive(false);
}

Routine ColorSphereController::MergeAllPairs() {
    // Merged stickers can match each other in turn, so the search runs again after each round:
    // four equal stickers make two pairs, and their two results may form another.
    for (std::vector<Pair> pairs = FindAndLogPairs(); !pairs.empty(); pairs = FindAndLogPairs()) {
        for (const Pair& pair : pairs) {
            // Either may have merged with another since the pairs were chosen.
            if (!pair.first || !pair.second || !pair.first->CheckingConnection(*pair.second))
                continue;
            pair.first->MergeWith(*pair.second);
            _coreContainer->DragGameHandler->PlayMergeParticle(*pair.first);
            // Spreads the merges out, one a frame.
            co_await NextFrame();
        }
    }
}

std::vector<ColorSphereController::Pair> ColorSphereController::FindAndLogPairs() const {
    std::vector<Pair> pairs = GetUpgradablePairs();
    Logger::InfoBy(*this, fmt::format("{} find trails", pairs.size()));
    return pairs;
}

std::vector<ColorSphereController::Pair> ColorSphereController::GetUpgradablePairs() const {
    auto single = _coreContainer->GameManager->ItemManager->FieldObjectHolder->GetAllRegularStickers();
    std::vector<Pair> pairs;
    for (auto first = single.begin(); first != single.end(); ++first) {
        // Looks only at later stickers, since earlier ones have already had their search.
        const auto second = std::find_if(std::next(first), single.end(),
                                         [&](const Ref<Sticker>& other) { return other->CheckingConnection(**first); });
        if (second != single.end()) {
            pairs.emplace_back(*first, *second);
            // Taking the partner out keeps it from a second pair: of three equal stickers, the
            // first two pair up and the third stays single. The partner lies after first, so
            // erasing it leaves that iterator valid, while the end has to be read anew on each
            // turn.
            single.erase(second);
        }
    }
    return pairs;
}

std::vector<Ref<Sticker>> ColorSphereController::GetRandomStickersFromField(int count) const {
    auto stickers = _coreContainer->GameManager->ItemManager->FieldObjectHolder->GetAllRegularStickers();
    Chance().Shuffle(stickers);
    // A negative count gives none, and a count of 5 with 3 stickers on the field gives those 3.
    stickers.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(stickers)));
    return stickers;
}

} // namespace game
