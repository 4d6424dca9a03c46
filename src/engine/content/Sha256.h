#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

/// The SHA-256 digest of `bytes`, by which bundles are named and checked.
Sha256Digest Sha256(std::span<const std::uint8_t> bytes);

} // namespace engine
