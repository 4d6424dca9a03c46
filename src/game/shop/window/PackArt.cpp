#include "game/shop/window/PackArt.h"

#include <algorithm>

#include "game/common/kit/Kit.h"

namespace game {
namespace {

using namespace kit;

// The amounts at which a heap gains a piece: of items that come one by one, and of currencies.
constexpr int FewSteps[PackArt::MostPieces] = {0, 2, 4, 6, 10, 15};
constexpr int ManySteps[PackArt::MostPieces] = {0, 200, 1000, 2000, 5000, 10000};

bool ComesInFew(ItemResourceType type) {
    using enum ItemResourceType;
    return type != Soft && type != Energy && type != Hard && type != Water && type != EventEnergy;
}

struct Piece {
    Vec2 Offset;
    float Size;
    float Angle;
};

// In the order in which they join; the first lies in front.
constexpr Piece Heap[PackArt::MostPieces] = {
    {{0, -12}, 150, 0},  {{-62, 8}, 118, 14},  {{62, 8}, 118, -14},
    {{-30, 52}, 104, 8}, {{34, 56}, 104, -10}, {{0, 92}, 96, 4},
};

} // namespace

int PackArt::PiecesFor(ItemResourceType type, int amount) {
    const auto& steps = ComesInFew(type) ? FewSteps : ManySteps;
    return std::max(1, static_cast<int>(std::ranges::count_if(steps, [&](int step) { return amount >= step; })));
}

void PackArt::Show(Sprite sprite, ItemResourceType type, int amount) const {
    const int shown = PiecesFor(type, amount);
    for (int index = 0; const Ref<Image>& piece : Pieces) {
        piece->SetSprite(sprite);
        piece->Node().SetActive(index++ < shown);
    }
}

void LayOut(PackArt& art, Ui ui) {
    Element heap = Stack(Rays(260)).Size(260, 200);
    // Drawn back to front, so the first piece is added last.
    std::vector<Ref<Image>> backToFront;
    for (int index = PackArt::MostPieces - 1; index >= 0; --index) {
        const Piece& piece = Heap[index];
        heap.With(Icon(Art("icons/gem", backToFront), piece.Size).At(Anchor::Center, piece.Offset).Angle(piece.Angle));
    }
    ui.Become(heap);
    art.Pieces.assign(backToFront.rbegin(), backToFront.rend());
}

} // namespace game
