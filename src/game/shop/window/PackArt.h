#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// The picture of a pack: a heap of its resource that grows with the amount, from one piece to six.
class PackArt final : public Component {
public:
    static constexpr int MostPieces = 6;

    void Show(Sprite sprite, ItemResourceType type, int amount) const;
    static int PiecesFor(ItemResourceType type, int amount);

    /// In the order in which they join the heap.
    std::vector<Ref<Image>> Pieces;
};

void LayOut(PackArt& art, Ui ui);

} // namespace game
