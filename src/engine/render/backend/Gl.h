#pragma once

#include <GLES3/gl3.h>

#include "engine/render/backend/Atlas.h"

// Owners of OpenGL objects. The context must be current whenever one is made, used or destroyed.
namespace engine::gl {

/// One object of a kind that is made and deleted in arrays.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;

/// A linked pair of shaders.
class Program {
public:
    /// `defines` goes before both sources. Throws std::runtime_error with the compiler's complaint.
    Program(const char* defines, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Square layers, filtered bilinearly, that stay bound to one texture unit.
class ArrayTexture final : public AtlasStorage {
public:
    ArrayTexture(int unit, int channels) : _unit(unit), _channels(channels) {}

    /// Throws std::runtime_error when the device is out of memory.
    void Allocate(int layers) override;
    void Upload(const Bitmap& pixels, Vec2i corner, int layer) override;
    /// How many times pixels have been uploaded or the layers made afresh.
    std::uint64_t Uploads() const { return _uploads; }

private:
    int _unit;
    int _channels;
    std::uint64_t _uploads = 0;
    std::optional<TextureName> _texture;
};

/// An RGBA texture that can be drawn into.
class Target {
public:
    /// Leaves its texture bound to `unit`. Throws std::runtime_error when it is too large for the device.
    Target(int unit, Vec2i size);

    Vec2i Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint GetTexture() const { return _texture; }
    Bitmap Read() const;

private:
    Vec2i _size;
    TextureName _texture;
    Name<glGenFramebuffers, glDeleteFramebuffers> _framebuffer;
};

void BindTexture(int unit, GLenum kind, GLuint texture);

} // namespace engine::gl
