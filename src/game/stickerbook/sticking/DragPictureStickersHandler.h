#pragma once

#include <list>

#include "game/common/UiForward.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace game {

class MergeParticleParams;
class PlacedStickerUI;
class StickerBookContainerBase;
class StickerPicture;
class TweezersController;

/// Carries a copy of a tile's sticker from the panel to the picture. Only the tile's own slot takes it.
class DragPictureStickersHandler final : public Component {
public:
    /// The copy travels `spawnDepth` in front of the camera.
    static DragPictureStickersHandler& Build(SceneNode& pictureHolder, float spawnDepth);

    /// How far the picture lies from the camera, which makes the copy look as large as its slot. The book sets it
    /// whenever it places the camera.
    void SetPictureDistance(float distance);

    void Init(StickerBookContainerBase& book);

    bool IsDragging() const { return static_cast<bool>(_carried.Copy); }
    void CreatePlaceSticker(PlacedStickerUI& tile);
    /// Places a waiting tile at once, wherever its slot is.
    void DebugMergeSticker(PlacedStickerUI& tile);
    /// Pays now for the stickers that are still rolling down.
    void PayPendingPlacements();
    /// Sends a carried sticker back, and drops the labels.
    void Exit();

    bool UseTweezers() const { return _useTweezers; }
    void SetUseTweezers(bool use);

    bool AllowDrag = false;
    /// An accepted sticker glides onto its slot before it counts.
    bool IsFinalMoveSticker = false;
    /// A lifted sticker's size over its tile's.
    float StartScaleFactor = 1;
    /// Seconds by which it trails a bare finger.
    float FollowSmoothTimeDirect = 0;

    void Update() override;

private:
    /// A copy in the camera's space, which grows from its tile's size to its slot's as it rises.
    struct Carried {
        Ref<PlacedStickerUI> Tile;
        Ref<SceneNode> Copy;
        float UiScale = 0;
        float EndScale = 0;
        float StartLocalPosY = 0;
        /// From the copy to the finger, on the screen.
        Vec2 Grip;
        double StartTime = 0;

        float Lift() const { return Copy->LocalPosition().y - StartLocalPosY; }
        void FitScale() const;
    };

    struct Placement {
        Ref<SceneNode> Label;
        Vec3 Position;
        bool Paid = false;
    };

    Camera& Eye() const;
    Vec3 AtSpawnDepth(Vec2 screenPoint) const;
    void MoveCopy();
    Carried LetGo();
    bool IsOverOwnSlot(const Carried& carried) const;
    void Accept(const Carried& carried);
    void ReturnGhostSticker(const Carried& carried) const;
    void Place(PlacedStickerUI& tile);
    Routine RollDown(Ref<StickerPicture> slot);
    void Pay(Placement& placement) const;

    Ref<TweezersController> _tweezersController;
    Ref<ParticleSystem> _incorrectPastingObject;
    Ref<MergeParticleParams> _placeParticleParams;
    float _spawnDepth = 1;
    float _scaleFactor = 1;

    Ref<StickerBookContainerBase> _stickerBookContainer;
    bool _useTweezers = false;
    Carried _carried;
    Vec3 _followVelocity;
    std::list<Placement> _placements;
};

} // namespace game
