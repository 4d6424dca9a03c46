#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include "engine/render/backend/Batch.h"
#include "engine/render/backend/Damage.h"
#include "engine/render/backend/Gl.h"
#include "engine/render/backend/Shaders.h"

namespace engine {

namespace {

/// 16 MB each: room for two full backdrops and a picture's stickers, all at full size.
constexpr int MostImageLayers = 4;
/// 4 MB each.
constexpr int MostFieldLayers = 2;
/// How long the sheen of a metal takes to come round.
constexpr double ShimmerSeconds = 5;
/// A program or the masks' target that no frame has used for this long is given back: the driver keeps a program's
/// compiled code for as long as it lives, over a megabyte each, and the masks' target is as large as the viewport.
/// Most screens use a few programs all the time, and a window or an effect that wants another makes it again in a
/// millisecond or two.
constexpr double IdleSeconds = 10;

enum TextureUnit { ImageUnit, FieldUnit, MaskUnit, SpareUnit };

/// An array texture with the atlas that manages it.
struct Sheets {
    Sheets(TextureUnit unit, int layers, int channels, Decoder& decoder)
        : Storage(unit, channels), Contents(Storage, layers, channels, decoder) {}

    gl::ArrayTexture Storage;
    Atlas Contents;
};

/// Whatever the window shows apart from its draw list: anything else that a frame's pixels depend on.
struct Surroundings {
    Vec2i Origin;
    Vec2i Size;
    /// Images brought into the atlas so far, which may have gone where others were.
    std::uint64_t Uploads = 0;

    bool operator==(const Surroundings&) const = default;
};

template <class T>
void Stream(GLenum kind, const std::vector<T>& items) {
    glBufferData(kind, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

class Renderer::Backend {
public:
    Backend() {
        // The rest are made as they are needed; these two tell at once whether the context can run the shader, and
        // the whole of it is seldom needed again.
        Prepare(ShaderParts::Image);
        Prepare(ShaderParts::All);
        _programs[ShaderParts::All].reset();
        glEnable(GL_BLEND);
        glDisable(GL_DITHER);

        glBindVertexArray(_layout);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        // The position, and after it nothing but 4-vectors.
        for (std::size_t attribute = 0, offset = 0; offset < sizeof(ShadedVertex); ++attribute) {
            const int floats = attribute == 0 ? 3 : 4;
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(ShadedVertex), ByteOffset(offset));
            offset += floats * sizeof(float);
        }
    }

    /// Gives false when it is the window that is drawn into and it shows this frame already.
    bool Draw(const DrawList& list, GLuint framebuffer, Viewport viewport, Shading shading = Shading::Looks) {
        DrawCalls = 0;
        if (viewport.Size.x <= 0 || viewport.Size.y <= 0)
            return true;
        Age(list.Time());
        _batch.Build(list, viewport.Size.x / list.ScreenSize().x, _images.Contents, _fields.Contents);
        const bool window = framebuffer == 0;
        std::span<const Rect> patches;
        if (window) {
            const Surroundings now{viewport.Origin, viewport.Size,
                                   _images.Storage.Uploads() + _fields.Storage.Uploads()};
            const bool moved = std::exchange(_surroundings, now) != now;
            const bool fresh = !_canvas || _canvas->Size() != viewport.Size;
            if (fresh)
                _canvas.emplace(SpareUnit, viewport.Size);
            patches = _damage.Update(list, fresh || moved);
            RedrawnShare = 0;
            if (patches.empty())
                return false;
            framebuffer = _canvas->Framebuffer();
            viewport.Origin = {};
        }
        for (const Sprite& sprite : list.Prefetches()) {
            if (sprite.Data().Image)
                _images.Contents.Prefetch(*sprite.Data().Image);
            if (sprite.Data().Field)
                _fields.Contents.Prefetch(*sprite.Data().Field);
        }

        Stream(GL_ARRAY_BUFFER, _batch.Vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, _batch.Indices);
        if (shading == Shading::Looks && !list.Masks().empty())
            DrawMasks(list, viewport.Size);

        gl::BindTexture(MaskUnit, GL_TEXTURE_2D, (_masks ? *_masks : _noMasks).GetTexture());
        BeginPass(list, framebuffer, viewport, false);
        if (shading == Shading::Writes)
            glBlendFunc(GL_ONE, GL_ONE);
        if (!window) {
            glClear(GL_COLOR_BUFFER_BIT);
            IssueAll(shading);
            return true;
        }
        // Only the damage is drawn again, each patch cleared and drawn whole within its scissor.
        const Vec2 scale = Vec2(viewport.Size) / list.ScreenSize();
        glEnable(GL_SCISSOR_TEST);
        for (const Rect& patch : patches) {
            const Vec2i from = glm::clamp(Vec2i(glm::floor(patch.Min * scale)), Vec2i(0), viewport.Size);
            const Vec2i to = glm::clamp(Vec2i(glm::ceil(patch.Max * scale)), Vec2i(0), viewport.Size);
            if (to.x <= from.x || to.y <= from.y)
                continue;
            glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
            glClear(GL_COLOR_BUFFER_BIT);
            IssueAll(shading);
            RedrawnShare += double(to.x - from.x) * (to.y - from.y) / (double(viewport.Size.x) * viewport.Size.y);
        }
        glDisable(GL_SCISSOR_TEST);
        Show();
        return true;
    }

    void Forget() { _damage.Forget(); }

    Renderer::Holdings Holds() const {
        return {int(std::ranges::count_if(_programs, [](const auto& program) { return program.has_value(); })),
                int(_masks.has_value()) + int(_measuring.has_value()) + int(_canvas.has_value())};
    }

    /// What the window shows, as Capture gives it.
    Bitmap Showing() const { return _canvas ? _canvas->Read() : Bitmap(); }

    /// Kept from one measurement to the next, as a window's own buffer is.
    const gl::Target& MeasuringTarget(Vec2i size) {
        if (!_measuring || _measuring->Size() != size)
            _measuring.emplace(SpareUnit, size);
        return *_measuring;
    }

    Decoder Decodes;
    int DrawCalls = 0;
    double RedrawnShare = 0;

private:
    /// Gives back what has been idle for long, as of the time of the frame about to be drawn.
    void Age(double now) {
        // The first frame, or a clock that went back as when another engine started, finds everything new.
        if (now < _now) {
            std::ranges::fill(_programsUsed, now);
            _masksUsed = now;
        }
        _now = now;
        for (int index = 0; index < ProgramCount; ++index)
            if (_programs[index] && now - _programsUsed[index] > IdleSeconds)
                _programs[index].reset();
        if (_masks && now - _masksUsed > IdleSeconds)
            _masks.reset();
    }

    /// Each mask's coverage goes into one channel of a texture as large as the viewport.
    void DrawMasks(const DrawList& list, Vec2i size) {
        _masksUsed = _now;
        if (!_masks || _masks->Size() != size)
            _masks.emplace(SpareUnit, size);
        gl::BindTexture(MaskUnit, GL_TEXTURE_2D, _noMasks.GetTexture());
        BeginPass(list, _masks->Framebuffer(), {{}, size}, true);
        glClear(GL_COLOR_BUFFER_BIT);
        Issue(_batch.MaskCall, DrawingMasks);
    }

    void BeginPass(const DrawList& list, GLuint framebuffer, Viewport viewport, bool masks) {
        const auto [origin, size] = viewport;
        ++_pass;
        _uniforms = {list.ScreenSize(), viewport, float(std::fmod(list.Time() / ShimmerSeconds, 1))};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, size.x, size.y);
        glBlendFunc(GL_ONE, masks ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, masks ? 0 : 1);
    }

    void IssueAll(Shading shading) {
        for (const Batch::Call& call : _batch.Calls)
            Issue(call, shading == Shading::Looks ? int(call.Parts) : shading == Shading::Floor ? Floor : Writes);
    }

    /// Copies the canvas into the window, which is black round it.
    void Show() {
        const Vec2i origin = _surroundings.Origin, size = _surroundings.Size;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _canvas->Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    const gl::Program& Prepare(int index) {
        _programsUsed[index] = _now;
        if (!_programs[index]) {
            std::string defines;
            for (const auto& [part, name] :
                 {std::pair(ShaderParts::Field, "FIELD"), std::pair(ShaderParts::Finish, "FINISH"),
                  std::pair(ShaderParts::Grade, "GRADE"), std::pair(ShaderParts::Masked, "MASKED"),
                  std::pair(ShaderParts::Image, "IMAGE"), std::pair(ShaderParts::Relief, "RELIEF"),
                  std::pair(ShaderParts::Clipped, "CLIPPED"), std::pair(ShaderParts::Tone, "TONE")})
                if (index < DrawingMasks && (index & part))
                    defines += fmt::format("#define {}\n", name);
            if (index == DrawingMasks)
                defines = "#define IMAGE\n#define FIELD\n#define FINISH\n#define RELIEF\n#define GRADE\n"
                          "#define CLIPPED\n#define DRAWING_MASKS\n";
            else if (index == Floor || index == Writes)
                defines = index == Floor ? "#define FLOOR\n" : "#define WRITES\n";
            const gl::Program& program =
                _programs[index].emplace(defines.c_str(), VertexShaderSource, FragmentShaderSource);
            program.Use();
            glUniform1i(program.Uniform("Images"), ImageUnit);
            glUniform1i(program.Uniform("Fields"), FieldUnit);
            glUniform1i(program.Uniform("Masks"), MaskUnit);
        }
        return *_programs[index];
    }

    void Issue(const Batch::Call& call, int index) {
        const gl::Program& program = Prepare(index);
        program.Use();
        if (std::exchange(_programPasses[index], _pass) != _pass) {
            const auto [origin, size] = _uniforms.Area;
            glUniform2f(program.Uniform("ScreenSize"), _uniforms.ScreenSize.x, _uniforms.ScreenSize.y);
            glUniform4f(program.Uniform("Viewport"), origin.x, origin.y, size.x, size.y);
            glUniform1f(program.Uniform("Shimmer"), _uniforms.Shimmer);
        }
        glDrawElements(GL_TRIANGLES, call.End - call.Begin, GL_UNSIGNED_INT,
                       ByteOffset(call.Begin * sizeof(std::uint32_t)));
        ++DrawCalls;
    }

    /// One for each set of ShaderParts, made when it is first needed, and then the pass that draws the masks and the
    /// two ways of measuring.
    enum { DrawingMasks = ShaderParts::All + 1, Floor, Writes, ProgramCount };
    std::array<std::optional<gl::Program>, ProgramCount> _programs;
    /// The pass for which each program was last told the uniforms.
    std::array<int, ProgramCount> _programPasses{};
    /// The time of the frame that each program, and the masks' target, was last used for.
    std::array<double, ProgramCount> _programsUsed{};
    double _masksUsed = 0;
    double _now = std::numeric_limits<double>::infinity();
    int _pass = 0;
    /// What the next pass tells them.
    struct {
        Vec2 ScreenSize;
        Viewport Area;
        float Shimmer = 0;
    } _uniforms;
    gl::VertexArray _layout;
    gl::Buffer _vertices;
    gl::Buffer _indices;
    Sheets _images{ImageUnit, MostImageLayers, 4, Decodes};
    Sheets _fields{FieldUnit, MostFieldLayers, 1, Decodes};
    gl::Target _noMasks{SpareUnit, Vec2i(1)};
    std::optional<gl::Target> _masks;
    std::optional<gl::Target> _measuring;
    /// What the window shows, kept from frame to frame so that a frame need draw only where it differs.
    std::optional<gl::Target> _canvas;
    Surroundings _surroundings;
    Damage _damage;
    Batch _batch;
};

Renderer::Renderer() : _backend(std::make_unique<Backend>()) {}

Renderer::~Renderer() = default;

bool Renderer::Render(const DrawList& list, Viewport viewport) {
    return _backend->Draw(list, 0, viewport);
}

void Renderer::Forget() {
    _backend->Forget();
}

Bitmap Renderer::Capture(const DrawList& list, Vec2i size) {
    const gl::Target target(SpareUnit, size);
    _backend->Draw(list, target.Framebuffer(), {{}, size});
    return target.Read();
}

double Renderer::Measure(const DrawList& list, Vec2i size, Shading shading) {
    const gl::Target& target = _backend->MeasuringTarget(size);
    _backend->Draw(list, target.Framebuffer(), {{}, size}, shading);
    if (shading != Shading::Writes) {
        glFinish();
        return 0;
    }
    // Each write added one step of the red channel.
    const Bitmap counts = target.Read();
    double writes = 0;
    for (std::size_t i = 0; i < counts.Pixels.size(); i += counts.Channels)
        writes += counts.Pixels[i];
    return writes / (double(size.x) * size.y);
}

Bitmap Renderer::Showing() const {
    return _backend->Showing();
}

double Renderer::RedrawnShare() const {
    return _backend->RedrawnShare;
}

int Renderer::DrawCalls() const {
    return _backend->DrawCalls;
}

Renderer::Holdings Renderer::Holds() const {
    return _backend->Holds();
}

int Renderer::DecodeCount() const {
    return _backend->Decodes.Count();
}

} // namespace engine
