#pragma once

#include "bake/Content.h"

namespace bake {

// Refuses, in one ContentError, every level that would confuse a player. Several levels, a delivery and the board's
// own items share the board, and stickers that look equal but do not merge would seem a bug.
void CheckRules(const Content& content);

} // namespace bake
