/*
 * Wraps shader programs, layered atlas textures and drawable targets around the OpenGL ES objects
 * they own. BindTexture makes its unit the active one, and the texture calls after it act on that
 * binding. Failed linking, exhausted texture memory and an incomplete framebuffer all surface as
 * std::runtime_error.
 */
#include "engine/render/backend/Gl.h"

#include <fmt/format.h>

namespace engine::gl {

namespace {

using InfoLog = std::array<char, 1024>;

// Acts on the texture bound to `kind` on the active unit, so BindTexture has to come first.
// Clamping keeps filtering at a border from blending in the opposite edge.
void SetSampling(GLenum kind, GLint filter) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

void BindTexture(int unit, GLenum kind, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, texture);
}

Program::Program(const char* defines, const char* vertexSource, const char* fragmentSource) : _name(glCreateProgram()) {
    std::string complaints;
    InfoLog log = {};
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, vertexSource), std::pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
        const GLuint shader = glCreateShader(kind);
        // The version directive must open the source, so the defines can only follow it.
        const std::array parts = {"#version 300 es\n", defines, source};
        glShaderSource(shader, parts.size(), parts.data(), nullptr);
        glCompileShader(shader);
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        // Compile status is not queried: a shader that failed to compile makes linking fail, and
        // the text gathered here then explains why.
        complaints += log.data();
        glAttachShader(_name, shader);
        // Only marks the shader for deletion; it lives on while attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // A constructor that throws never reaches the destructor, so the name is released here.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not usable: {}{}", complaints, log.data()));
    }
}

void ArrayTexture::Allocate(int layers) {
    ++_uploads;
    // Storage made by glTexStorage3D cannot be resized, so a new layer count needs a new texture,
    // and earlier uploads are lost.
    _texture.reset();
    // Lets the driver free the old layers before the new ones are made.
    glFinish();
    BindTexture(_unit, GL_TEXTURE_2D_ARRAY, _texture.emplace());
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, _channels == 1 ? GL_R8 : GL_RGBA8, CellGrid::Side, CellGrid::Side, layers);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR);
    if (glGetError() == GL_OUT_OF_MEMORY)
        throw std::runtime_error("There is not enough memory for textures");
}

void ArrayTexture::Upload(const Bitmap& pixels, Vec2i corner, int layer) {
    ++_uploads;
    BindTexture(_unit, GL_TEXTURE_2D_ARRAY, *_texture);
    // Rows are tightly packed. Under the default alignment of 4, a one-channel row 5 pixels wide
    // would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, pixels.Size.x, pixels.Size.y, 1,
                    pixels.Channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
}

Target::Target(int unit, Vec2i size) : _size(size) {
    BindTexture(unit, GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_TEXTURE_2D, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot draw at {} x {}", size.x, size.y));
}

Bitmap Target::Read() const {
    Bitmap image(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. At height 5, rows 0
    // and 4 and rows 1 and 3 trade places, and row 2 stays.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(image.At(0, y), image.At(0, y + 1), image.At(0, _size.y - 1 - y));
    return image;
}

} // namespace engine::gl
