#pragma once

#include "engine/json/JsonForward.h"

namespace drive {

struct View;

/// All that the driver knows of the game's insides. It only reads, and copes with the game not being there yet.
namespace GameProbe {

/// Whether the game scene is up and takes input.
bool IsReady();
/// Fills in the screen's name, the open windows and the board's items.
void AddTo(View& view);
/// The live save document; null before there is one.
engine::Json SaveDocument();

} // namespace GameProbe
} // namespace drive
