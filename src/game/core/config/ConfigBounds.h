#pragma once

#include <cstddef>

namespace game {

/// The longest lists that the configuration may hold, each far above what a configuration needs. A longer one makes
/// its section invalid, as any other value that does not fit, so that a broken or hostile document cannot hold the
/// game up.
namespace ConfigBounds {

/// Regular or special levels; no play window is longer.
constexpr std::size_t Levels = 1000;
/// The entries of one section: products, plants, quests, drops, pass levels, puzzles, collections and the like.
constexpr std::size_t Entries = 256;
/// What one entry lists: contents, tags, rewards, ropes, timers, prices and the like.
constexpr std::size_t Parts = 64;

} // namespace ConfigBounds
} // namespace game
