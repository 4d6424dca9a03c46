/*
 * Show rents a PopupText, starts it and then places it. When its rise ends, the callback set in
 * Create hands it to Release, which hides it and puts it at the back of the pool. Rent takes from
 * the front and makes another text only when the pool is empty.
 */
#include "game/common/notices/GameNotificationService.h"

#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "game/common/kit/Ui.h"
#include "game/common/notices/PopupText.h"

namespace game {

void GameNotificationService::Init(CoreContainer&) {
    constexpr int InitialPoolSize = 16;
    for (int i = 0; i < InitialPoolSize; ++i)
        Release(Create());
}

void GameNotificationService::Show(Vec2 screenPosition, std::string_view message) {
    PopupText& text = Rent();
    text.Play(message);
    // The width read next must be that of the new message, not of the text's last use.
    RebuildLayout(text);
    // A long text near the side would be cut off.
    const float reach = std::max(RectOf(*this).Width() - RectOf(text).Width(), 0.0f) / 2;
    const Vec2 local = RectOf(*this).ScreenToLocal(screenPosition).value_or(Vec2(0));
    // In an area 1000 wide, a text of 300 has a reach of 350, so an x of 480 becomes 350. A text
    // wider than the area gets x 0.
    text.SetAnchoredBasePosition({std::clamp(local.x, -reach, reach), local.y});
}

void GameNotificationService::ShowWorld(const Camera& camera, Vec3 worldPosition, std::string_view message) {
    Show(camera.WorldToScreen(worldPosition), message);
}

PopupText& GameNotificationService::Create() {
    auto& text = Ui(Node()).Place<PopupText>();
    text.Init({*this, &GameNotificationService::Release});
    return text;
}

PopupText& GameNotificationService::Rent() {
    if (_pool.empty())
        Release(Create());
    PopupText& text = *_pool.front();
    _pool.pop_front();
    text.Node().SetActive(true);
    return text;
}

void GameNotificationService::Release(PopupText& text) {
    text.ResetForPool();
    text.Node().SetActive(false);
    _pool.push_back(text);
}

} // namespace game
