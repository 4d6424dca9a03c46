#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/board/items/ItemType.h"

namespace game {

class BaseStickerVisual;
class Bubble;
class FieldObject;

/// The templates of one kind of board object.
struct FieldObjectData {
    ItemType Type = ItemType::None;
    Template<FieldObject> Prefab;
    /// Its look alone, as inside a bubble; may be empty.
    Template<BaseStickerVisual> View;
};

/// What each kind of board object is made from.
class FieldObjectDatabase final : public Component {
public:
    /// Null for a kind without a row.
    const FieldObjectData* GetFieldObjectByType(ItemType type) const {
        const auto row = std::ranges::find(FieldObjects, type, &FieldObjectData::Type);
        return row == FieldObjects.end() ? nullptr : &*row;
    }

    std::vector<FieldObjectData> FieldObjects;
};

/// The rows of all that is a sticker.
std::vector<FieldObjectData> StickerTemplates();
/// The rows of the other objects, bubbles aside.
std::vector<FieldObjectData> ItemTemplates();
Template<Bubble> BubbleTemplate(bool big);

} // namespace game
