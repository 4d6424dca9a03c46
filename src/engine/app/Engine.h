#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// The frame loop. A host provides its services (see Provide), makes one engine, launches an application in it and
/// then calls Frame. Destroying it ends everything that the run made, so another run can follow in the same process.
class Engine {
public:
    static constexpr const char* Version = "1.0";

    Engine() = default;
    Engine(const Engine&) = delete;
    ~Engine();

    void Launch(Application application);

    /// Advances everything by `seconds` of real time. It never throws.
    void Frame(double seconds);
    /// For a host that covers the paused game with UI of its own: touches, layout and drawing, and no time or update.
    void CoveredFrame();

    /// The phone's notifications. Repeating the present state does nothing, so pause and resume strictly alternate.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

    /// Whether Frame builds a draw list. A host whose frames nobody looks at turns it off, and calls Draw when it wants
    /// one.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    /// Builds the draw list of the scene as it is now.
    const DrawList& Draw();
    const DrawList& LastDrawList() const { return _drawList; }

    bool IsPaused() const { return _paused; }

private:
    void LayOutAndDraw();

    DrawList _drawList;
    bool _drawing = true;
    bool _paused = false;
    bool _focused = true;
};

} // namespace engine
