/*
 * Drives one frame in a fixed order, in which later steps rely on earlier ones: time and input are
 * brought up to date first, then queued work and replies are delivered, then physics, pointers,
 * updates, routines and motions run, and layout and drawing follow. CoveredFrame shares the input,
 * pointer and layout steps but leaves time and updates out.
 */
#include "engine/app/Engine.h"

#include "engine/async/Fiber.h"
#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Motion.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/MainThread.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"

namespace engine {

Engine::~Engine() {
    Scenes::DestroyAll();
    ResetGlobals();
    MainThread::Discard();
}

void Engine::Launch(Application application) {
    Scenes::Launch(std::move(application));
}

void Engine::Frame(double seconds) {
    Stage& stage = Stage::Get();
    Time::BeginFrame(seconds);
    InputFeed::BeginFrame();
    MainThread::Drain();
    Http::Deliver();

    Physics::Advance(Time::Delta());

    Pointers::Dispatch();

    stage.Update();
    Fiber::ResumeAll(false);
    Motion::AdvanceAll();

    stage.LateUpdate();
    LayOutAndDraw();

    // The earlier pass skipped routines whose wait ends with the frame; they go on here, once
    // layout is finished.
    Fiber::ResumeAll(true);
    stage.FreeDestroyed();
    Scenes::EndFrame();
}

void Engine::CoveredFrame() {
    InputFeed::BeginFrame();
    Pointers::Dispatch();
    LayOutAndDraw();
}

void Engine::LayOutAndDraw() {
    Guarded(Canvas::FitAll);
    RebuildPendingLayouts();
    if (_drawing)
        Draw();
}

const DrawList& Engine::Draw() {
    DrawOrder::Get().Draw(_drawList);
    return _drawList;
}

void Engine::SetPaused(bool paused) {
    // The new state is stored before the broadcast, so a component that asks IsPaused inside
    // OnPause already gets the new answer.
    if (std::exchange(_paused, paused) == paused)
        return;
    InputFeed::CancelTouches();
    Stage::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Engine::SetFocused(bool focused) {
    // Touches are cancelled on every loss of focus, even a repeated one; only the broadcast needs
    // a change.
    if (!focused)
        InputFeed::CancelTouches();
    if (std::exchange(_focused, focused) != focused)
        Stage::Get().Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::Quit() {
    Stage::Get().Broadcast(&Component::OnQuit);
}

} // namespace engine
