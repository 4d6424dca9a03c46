#pragma once

#include "game/common/kit/Kit.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class BaseShopCard;
class CellResource;
class ResourceData;

/// The buy, video and gems buttons of a card, on top of each other: the card shows the one that it needs.
kit::Element CardButtons(BaseShopCard& card, Vec2 size);
/// An amount that shows one resource of a pack's contents, kept in `cells` in the order they are laid out.
kit::Element ResourceCell(kit::Element amount, std::vector<Ref<CellResource>>& cells, ItemResourceType type);
/// A row of reward cells at a scale.
kit::Element ResourceSlots(std::vector<Ref<ResourceData>>& slots, int count, float scale);

void LayOut(class CurrencyShopCard& card, Ui ui);
void LayOut(class DynamicShopCard& card, Ui ui);
void LayOut(class AlbumPackShopCard& card, Ui ui);
void LayOut(class MultiPackShopCard& card, Ui ui);
void LayOut(class HalloweenMultiPackShopCard& card, Ui ui);
void LayOut(class StoreWindow& window, Ui ui);

} // namespace game
