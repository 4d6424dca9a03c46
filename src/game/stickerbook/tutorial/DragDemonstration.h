#pragma once

#include "game/common/UiForward.h"

namespace game {

class PlacedStickerUI;
class StickerBookContainerBase;
class TutorialFinger;

/// Has a finger drag once from a tile to its slot, lift, and hide. With `press` it first presses the tile.
Routine DemonstrateDrag(Ref<TutorialFinger> finger, Ref<PlacedStickerUI> tile, Ref<StickerBookContainerBase> book,
                        bool press);

/// Puts a finger of a canvas that covers the screen on a screen point, and shows it.
void ShowFingerAt(TutorialFinger& finger, Vec2 screenPoint);

} // namespace game
