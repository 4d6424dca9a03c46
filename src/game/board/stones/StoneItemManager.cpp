/*
 * Keeps the stones on the board and runs the waves that break them. OnMerge starts a routine that
 * widens a ring and hits each field object once as the wave gets to it; completed stones are then
 * released, which destroys them and spawns their stickers in their place. Init restores the saved
 * stones and breaks those above the configured limit, and Save writes the list back after matching
 * it with the board. The sweeps of _stones rely on a reference turning empty once its stone is
 * destroyed.
 */
#include "game/board/stones/StoneItemManager.h"

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/SerializedStickerId.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/stones/StoneItem.h"
#include "game/board/stones/StoneStickerInfoPopup.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

constexpr float FadeInSeconds = 0.15f;
constexpr float FadeOutSeconds = 0.2f;
/// The wave strikes this far ahead of its time, to keep up with the ring, which sets off fast.
constexpr float HeadStartSeconds = 0.15f;

} // namespace

FieldObjectHolder& StoneItemManager::Board() const {
    return *_coreContainer->GameManager->ItemManager->FieldObjectHolder;
}

void StoneItemManager::Init(CoreContainer& core) {
    _coreContainer = core;
    _radius = core.ConfigParams().StoneSetup.BreakStoneRadius;
    core.OnSaveApplication.Subscribe(*this, &StoneItemManager::Save);
    for (const StoneProperties& saved : ItemManager::Restored(*this, core.Save().GameField.StonesInField, "stones"))
        Restore(saved);
    BreakSurplus();
    if (_stones.empty())
        return;
    // Done once, after restoring and trimming, and not for each stone.
    core.GameManager->ItemManager->RecalculateRuntimeData();
    // The popups are not set up yet.
    Tween::After(0, {*this, [this] { OfferInfo(); }});
}

void StoneItemManager::Restore(const StoneProperties& saved) {
    const GameManager& game = *_coreContainer->GameManager;
    const StickerId& id = saved.StoneId.StickerId;
    const Ref<LevelSceneParametres> level = game.LevelsProvider->FindParameters(id.Id);
    // An entry with an unknown level or an index out of range is dropped, since the index is used
    // on StickerVisuals just below. With 9 stickers in the level, 0 to 8 pass.
    if (!level || id.StickerIndex < 0 || id.StickerIndex >= level->UniqueStickersOnLevelCount)
        return;
    const LevelSticker& art = level->Level->StickerVisuals[id.StickerIndex];
    SpawnStone(art.Line, id, game.ItemManager->Trusted(saved.Position),
               RegularStickerPrefab(art.Colored, art.Line).CurrentVisualScale, saved.StoneId.CurrentProgress);
}

void StoneItemManager::BreakSurplus() {
    const int most = std::max(_coreContainer->ConfigParams().StoneSetup.MaxStonesOnField, 0);
    // With a limit of 3 and five stones, the fourth and fifth in the board's order are broken. A
    // limit of zero or less breaks them all.
    for (const Ref<StoneItem>& stone : Board().GetAllStones() | std::views::drop(most))
        stone->Break();
    // No wave is running to collect these stones, so they are released here.
    RemoveCompletedExternal();
}

StoneItem& StoneItemManager::SpawnStone(const Sprite& sprite, const StickerId& stickerId,
                                        std::optional<PositionProperties> position, float size, int startStep) {
    OfferInfo();
    const GameManager& game = *_coreContainer->GameManager;
    StoneItem& stone = *game.Factory->CreateFieldObject(ItemType::Stone)->LogicAs<StoneItem>();
    stone.FieldObject->SetPositionProperties(
        position ? *position : PositionProperties(game.PositionHelper->GetNonOverlappingSpawnPosition()));
    stone.Init(*_coreContainer);
    stone.SetSticker(sprite, ItemType::RegularSticker, stickerId, size, startStep);
    // The stone is entered in the board's holder and in _stones. Save compares the two to find
    // stones that have left the board.
    Board().Hold(stone.FieldObject);
    // The reference is to the stone and not to the list's element, so it stays good when the list
    // grows.
    return *_stones.emplace_back(stone);
}

void StoneItemManager::OfferInfo() const {
    if (!_coreContainer->Save().GameField.StoneBeenShowed)
        _coreContainer->GameManager->UIHolder->PopupManager->StoneStickerInfoPopup->Open();
}

void StoneItemManager::InfoShowed() const {
    _coreContainer->Save().GameField.StoneBeenShowed = true;
}

void StoneItemManager::OnMerge(Vec3 mergePosition) {
    if (!_stones.empty())
        Start(*this, ExplosionRoutine(mergePosition));
}

SpriteRenderer& StoneItemManager::CreateExplosionSprite(Vec3 position) {
    // An inactive ring is an idle one and is used again. Waves that overlap get a ring each, and a
    // new one is made only when none is idle.
    auto idle = std::ranges::find_if(_explosions, [](const auto& ring) { return !ring->Node().IsActiveSelf(); });
    if (idle == _explosions.end())
        idle = _explosions.insert(idle, RingTemplate.Instantiate(_coreContainer->GameManager->GameContainer));
    (*idle)->SetColor(Color::White().WithAlpha(0)).Node().SetPosition(position).SetLocalScale(0.0f).SetActive(true);
    return **idle;
}

Routine StoneItemManager::ExplosionRoutine(Vec3 center) {
    const Ref<SpriteRenderer> ring = CreateExplosionSprite(center);
    // The scale follows from the template's radius of 5: a wave of radius 10 needs 10 * 0.2 = 2.
    // With a duration of 1 second the ring fades in until 0.15 and out from 0.8.
    const Tween spread = Sequence(*this)
                             .Append(Tween::Scale(ring, _radius * _scaleMod, _duration))
                             .Insert(0, Tween::Fade(*ring, 1, FadeInSeconds))
                             .Insert(_duration - FadeOutSeconds, Tween::Fade(*ring, 0, FadeOutSeconds));
    std::vector<Ref<FieldObject>> reached;
    for (float elapsed = 0; elapsed < _duration;) {
        elapsed += Time::Delta();
        // With a radius of 4 and a duration of 1 second, the reach at 0.35 seconds is 4 * 0.5 = 2,
        // and it is full from 0.85 on. The clamp keeps it from passing the radius.
        const float reach = _radius * Clamp01((elapsed + HeadStartSeconds) / _duration);
        for (const Ref<FieldObject>& object : Board().AllFieldObjects()) {
            // An object stays within reach for the rest of the wave, so without the list of those
            // reached it would be hit again in every frame.
            if (glm::distance(object->Position(), center) > reach ||
                std::find(reached.begin(), reached.end(), object) != reached.end())
                continue;
            reached.push_back(object);
            object->BreakStoneInteraction(center);
        }
        // Releasing destroys stones and spawns stickers, so it waits until the walk over the field
        // objects is done.
        RemoveCompleted();
        co_await NextFrame();
    }
    // Stopped before the ring is hidden: a hidden ring may be taken by the next wave, and an old
    // tween would still be changing it.
    spread.Kill();
    ring->Node().SetActive(false);
}

void StoneItemManager::RemoveCompleted() {
    Release(_stones);
}

void StoneItemManager::RemoveCompletedExternal() {
    Release(Board().GetAllStones());
}

// The stone goes first, or its level would count the sticker twice.
void StoneItemManager::Release(const std::vector<Ref<StoneItem>>& stones) {
    for (const Ref<StoneItem>& stone : stones) {
        // Skips references whose stone is already gone, and stones that still have pieces to lose.
        if (!stone || !stone->Completed())
            continue;
        stone->DestroySelf();
        _coreContainer->GameManager->ItemManager->SpawnStickerOnPosition(stone->Id().StickerId, stone->Position());
    }
    // Swept whichever list was passed in, as stones taken from the board's list are held in
    // _stones too.
    std::erase_if(_stones, [](const Ref<StoneItem>& stone) { return !stone; });
}

void StoneItemManager::RemoveStonesOf(const StickerId& completed) {
    for (const Ref<StoneItem>& stone : _stones)
        if (stone && SerializedStickerId(stone->Id().StickerId).EqualsBySticker(completed))
            stone->DestroySelf();
    // Pruned after the loop, because erasing during it would upset the iteration.
    std::erase_if(_stones, [](const Ref<StoneItem>& stone) { return !stone; });
}

void StoneItemManager::Save() {
    const std::vector<Ref<StoneItem>> onBoard = Board().GetAllStones();
    // One that fell off the board is out of every wave's reach: its level must deal that sticker again.
    if (onBoard.size() != _stones.size()) {
        // The board's list becomes the new _stones, while the old one is walked to destroy the
        // stones that are missing from the board.
        for (const Ref<StoneItem>& stone : std::exchange(_stones, onBoard))
            if (stone && std::find(onBoard.begin(), onBoard.end(), stone) == onBoard.end())
                stone->FieldObject->DestroyFieldObject();
        // Has to follow the destruction, so that the lost stones no longer count.
        _coreContainer->GameManager->ItemManager->RecalculateRuntimeData();
    }
    std::vector<StoneProperties>& saved = _coreContainer->Save().GameField.StonesInField;
    // The saved list is rebuilt from nothing each time, so stones released since the last save
    // drop out of it.
    saved.clear();
    for (const Ref<StoneItem>& stone : _stones)
        saved.push_back({stone->Id(), stone->Position()});
}

} // namespace game
