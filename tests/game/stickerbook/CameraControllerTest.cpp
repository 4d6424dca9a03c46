/*
 * Drives a perspective camera with simulated fingers and a mouse wheel, and checks that the world
 * point under the pointer stays there while panning and zooming. Limits are soft: the camera may
 * run past them for a moment and has to ease back.
 */
#include "game/stickerbook/camera/CameraController.h"

#include <gmock/gmock.h>

#include "drive/Staging.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

/// A camera that looks at the plane z = 0 from 10 units away, and keeps it under the finger.
class PanAndZoom : public testing::Test {
protected:
    PanAndZoom() {
        Player.Ready();
        SceneNode& rig = Scenes::NewNode("Rig").SetPosition({0, 0, -10});
        Controller = rig.Add<CameraController>();
        Controller->Camera = rig.Add<Camera>();
        Controller->Camera->Orthographic = false;
        Controller->Settings = {.FocusPlaneNormal = {0, 0, 1}, .Plane = CameraController::PanPlane::XY, .PanSpeed = 10};
        Controller->Init(drive::Core());
    }

    // Flips the y of the pointer's point before casting the ray. The hit is dereferenced
    // unchecked, so the camera must face the plane.
    Vec3 Under(Vec2 point) const { return *Controller->Camera->ScreenPointToRay(drive::FlipY(point)).Hit({}); }
    float X() const { return Controller->Node().Position().x; }
    float Zoom() const { return Controller->Camera->FieldOfView; }

    drive::Driver Player;
    Ref<CameraController> Controller;
};

TEST_F(PanAndZoom, APanFollowsTheFingerGlidesOnAndComesToRestInsideTheBounds) {
    Controller->SetCameraBoundsXY({-3, 3}, {0, 0});
    const Vec3 grabbed = Under({700, 900});
    Player.Down(0, {700, 900});
    Player.Move(0, {400, 900});
    EXPECT_LT(glm::distance(Under({400, 900}), grabbed), 0.01f);
    Player.Up(0);
    // The glide has to carry the camera past the bound of 3 first; the long wait then lets it
    // settle back to 3.
    EXPECT_TRUE(Player.WaitUntil([&] { return X() > 3; }, 1));
    Player.Wait(8);
    EXPECT_NEAR(X(), 3, 0.01);

    Controller->CanMove = false;
    Player.Drag({400, 900}, {700, 900});
    EXPECT_NEAR(X(), 3, 0.01);
}

TEST_F(PanAndZoom, AFingerThatRestsBeforeItLiftsDoesNotFling) {
    Player.Down(0, {700, 900});
    Player.Move(0, {400, 900});
    // The rest must use up the speed gathered by the move, or the second after lifting would still
    // shift x.
    Player.Wait(0.3);
    const float x = X();
    Player.Up(0);
    Player.Wait(1);
    EXPECT_FLOAT_EQ(X(), x);
}

TEST_F(PanAndZoom, ZoomingKeepsThePointUnderThePointerAndEasesBackFromAnOvershoot) {
    const Vec2 pivot(300, 700);
    const Vec3 point = Under(pivot);
    Player.Wheel(pivot, 5);
    EXPECT_LT(Zoom(), 60);
    EXPECT_LT(glm::distance(Under(pivot), point), 0.01f);

    Player.Down(0, {500, 900});
    Player.Down(1, {550, 900});
    // The fingers spread from 50 to 400 apart, which pushes the field of view past its limit of
    // 30, but no further than 26. Lifting one finger lets it ease back to 30.
    Player.Move(1, {900, 900});
    EXPECT_FLOAT_EQ(Zoom(), 26);
    Player.Up(1);
    Player.Wait(2);
    EXPECT_NEAR(Zoom(), 30, 0.01);

    const float x = X();
    // One pixel must give a tiny pan. Measuring from where the pinch began would make the camera
    // jump.
    Player.Move(0, {499, 900});
    EXPECT_GT(X(), x);
    EXPECT_LT(X(), x + 0.01f) << "The finger that is left pans on from where it is";
}

} // namespace
} // namespace game
