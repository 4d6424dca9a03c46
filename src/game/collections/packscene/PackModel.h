#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "game/common/UiForward.h"

namespace game {

/// A sheet of the pack's foil, drawn in perspective: it can puff up towards the viewer and curl away along its top.
/// Its grid is made once, so drawing it allocates nothing.
class PackSheet final : public Graphic {
public:
    Sprite Picture;
    /// The part of the picture that this sheet shows.
    Rect Uv{Vec2(0), Vec2(1)};
    /// A sheet seen from behind shows its picture mirrored.
    Faces Side = Faces::Front;
    /// How far the middle stands out, in pixels; the back sheet bulges the other way.
    float Bulge = 0;
    /// Rolls the sheet up from its bottom edge, in turns of about a quarter.
    float Curl = 0;
    /// The viewer's distance from the screen, in pixels.
    float Focal = 2600;
    /// The point on the screen that the viewer faces.
    Vec2 Eye{540, 960};

    void Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PackSheet>(*this); }

private:
    static constexpr Vec2i Cells{8, 10};

    void BuildGrid(Rect area);

    Rect _builtFor;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

/// The sticker pack of the opening scene: a front and back of foil and the strip along its top that tears off. It
/// plays by the triggers "show", "open", "next_reward" and "finish", each a motion of about a second.
class PackModel final : public Component {
public:
    static constexpr const char* ShowTrigger = "show";
    static constexpr const char* OpenTrigger = "open";
    static constexpr const char* NextRewardTrigger = "next_reward";
    static constexpr const char* FinishTrigger = "finish";

    /// The length of "show" and of "open".
    static constexpr float ShowSeconds = 1;
    static constexpr float OpenSeconds = 1;

    void SetTrigger(std::string_view trigger);
    /// Stops whatever plays and puts the pack back as it was built, hidden below the screen.
    void ResetTriggers();
    void SetPictures(Sprite front, Sprite back);
    void Update() override;

    Ref<PackSheet> _frontPack;
    Ref<PackSheet> _frontPackTop;
    Ref<PackSheet> _backPack;
    /// What moves, turns and scales as one.
    Ref<SceneNode> _body;
    /// The strip's own node, hinged at its left end.
    Ref<SceneNode> _top;

private:
    void Show();
    void Open();
    void NextReward();
    void Finish();
    void SetBulge(float bulge);

    float _bulge = 0;
    float _time = 0;
    bool _breathing = false;
};

void LayOut(PackModel& model, Ui ui);

} // namespace game
