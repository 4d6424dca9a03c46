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
/// Regular levels, over all loops, as of the last restart. This and Progress need the game to be ready.
int CompletedLevels();
/// A number that changes whenever a sticker of a regular or an event level is completed or stuck.
int Progress();
/// The live save document; null before there is one.
engine::Json SaveDocument();

} // namespace GameProbe
} // namespace drive
