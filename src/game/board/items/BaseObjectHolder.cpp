/*
 * Keeps the list of board objects in step with each object's own link to its registry. Hold links
 * and lists an object, and one that is destroyed or moves to another registry is taken out through
 * RemoveFieldObject. Init reads the maximum from the game configuration and ties the saving of the
 * objects to the application's save event.
 */
#include "game/board/items/BaseObjectHolder.h"

#include "engine/base/Numeric.h"
#include "engine/render/Camera.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

/// World units beyond the sides and the bottom of the view.
constexpr float DestroyStickersBorderOffset = 15;

} // namespace

void BaseObjectHolder::Init(CoreContainer& core) {
    _coreContainer = core;
    _maxStickersInField = YebKit::gameConfig().max_stickers_in_field;
    core.OnSaveApplication.Subscribe(*this, &BaseObjectHolder::SaveAllFieldObjects);
}

// With a maximum of 30 and 32 objects held, the result is -2.
int BaseObjectHolder::CountStickersToMaxField() const {
    return SaturatingAdd(_maxStickersInField, -CountFieldObjects());
}

void BaseObjectHolder::Hold(Ref<FieldObject> object) {
    if (!object)
        return;
    // Linking comes first because it makes the registry that held the object let go of it. An
    // object already held here is thus erased and added again at the end with a new index, not
    // listed twice.
    object->LinkFieldObjectHolder(*this);
    object->Node().SetParent(Node());
    object->Index = _stickersCounter++;
    _allFieldObjects.push_back(object);
    Logger::InfoBy(*this, fmt::format("{} added.", object->ItemType));
}

bool BaseObjectHolder::RemoveFieldObject(const FieldObject& object) {
    if (std::erase(_allFieldObjects, Ref(object)) == 0)
        return false;
    Logger::InfoBy(*this, fmt::format("Removed {}", object.ItemType));
    return true;
}

std::vector<Ref<Sticker>> BaseObjectHolder::GetAllStickers() const {
    return Select<Sticker>();
}

int BaseObjectHolder::CountOf(ItemType type) const {
    return static_cast<int>(std::ranges::count(_allFieldObjects, type, &FieldObject::ItemType));
}

void BaseObjectHolder::CheckFixStickersPositions() {
    const Camera& camera = *_coreContainer->Camera;
    // The camera's distance from z = 0 serves as the depth, so the corners are taken on that
    // plane. With the left edge at x = -5, the limit is -20. Nothing is tested at the top, so
    // objects may be far above the view.
    const float depth = std::abs(camera.Node().Position().z);
    const Vec3 least = camera.ViewportToWorld({0, 0, depth}) - DestroyStickersBorderOffset;
    const float greatestX = camera.ViewportToWorld({1, 0, depth}).x + DestroyStickersBorderOffset;

    for (const Ref<FieldObject>& object : std::vector(_allFieldObjects)) {
        const Vec3 position = object->Position();
        if (position.x >= least.x && position.x <= greatestX && position.y >= least.y)
            continue;
        if (const Ref<Sticker> sticker = object->LogicAs<Sticker>()) {
            sticker->DestroySticker();
            _coreContainer->GameManager->ItemManager->StickerInTrash(*sticker);
        }
        RemoveFieldObject(*object);
        Logger::WarningBy(*this, fmt::format("Sticker {} is out of bounds: {}, sticker destroyed!", object->ItemType,
                                             object->Node().Name()));
    }
}

} // namespace game
