/*
 * Gives textures their ids and sources; Replace keeps the id but raises the version, by which
 * Atlas drops stale levels.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<std::uint64_t> lastId;

Texture::Source Holding(Bitmap pixels) {
    return [held = std::make_shared<const Bitmap>(std::move(pixels))](int) { return *held; };
}

} // namespace

Texture::Texture(Vec2i size, Source source) : _size(size), _source(std::move(source)), _id(++lastId) {}

// Members initialise in declaration order, so _size is read before the move.
Texture::Texture(Bitmap pixels) : _size(pixels.Size), _source(Holding(std::move(pixels))), _id(++lastId) {}

void Texture::Replace(Bitmap pixels) {
    _size = pixels.Size;
    _source = Holding(std::move(pixels));
    ++_version;
}

} // namespace engine
