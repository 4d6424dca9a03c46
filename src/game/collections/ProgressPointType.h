#pragma once

namespace game {

/// What a point on the album's progress bar gives.
enum class ProgressPointType { None, DefaultPack, GoldPack };

} // namespace game
