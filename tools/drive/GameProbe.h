#pragma once

#include <string>
#include <vector>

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
/// What has come to rest on the board under a side button, or under what hangs from one, where a finger cannot reach it
/// and an eye cannot see it: a line each, with where it lies as in a screenshot. Empty without a game scene.
std::vector<std::string> PileUnderSideButtons();
/// The live save document; null before there is one.
engine::Json SaveDocument();

} // namespace GameProbe
} // namespace drive
