/*
 * Sorts an image by width over height: 200 by 100 is Horizontal, and nearly equal sides count as
 * Square before either comparison.
 */
#pragma once

#include "engine/base/Math.h"

namespace game {

enum class PictureType { Horizontal, Vertical, Square };

namespace PictureUtils {

inline PictureType GetImageType(engine::Vec2 imageSize) {
    const float ratio = imageSize.x / imageSize.y;
    if (engine::Approximately(ratio, 1))
        return PictureType::Square;
    return ratio > 1 ? PictureType::Horizontal : PictureType::Vertical;
}

} // namespace PictureUtils
} // namespace game
