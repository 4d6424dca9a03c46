/*
 * Draws the pack's foil as bending grids and plays the pack's motions. The model writes Bulge and
 * Curl into its sheets, and each sheet turns them into vertex positions whenever it is drawn, so a
 * motion only has to change those numbers and move the nodes. Triggers lead to sequences owned by
 * the model. Between the end of the show motion and the next open or finish, Update takes over the
 * bulge and the body's rotation, and the _breathing flag keeps it from competing with the
 * sequences for them.
 */
#include "game/collections/packscene/PackModel.h"

#include <cmath>
#include <numbers>

#include "engine/base/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr float BelowScreen = -1500;
/// How far the pack puffs up while it waits, and when it is about to burst.
constexpr float RestingBulge = 70;
constexpr float BurstingBulge = 150;
constexpr float BreathSeconds = 1.6f;
/// Where the opened pack waits, below the stickers and above the prompts.
constexpr float OpenedDrop = -430;
// The 560 by 784 pack of the layout ends up about 336 by 470.
constexpr float OpenedScale = 0.6f;
/// Where the torn strip flies, from where it was.
constexpr Vec3 TornAway{520, 260, 0};

// Gives 1 in the middle of a sheet and 0 along all four edges, for u and v from 0 to 1. The fourth
// power keeps the height fuller than the width: at v = 0.9 the factor is 1 - 0.8^4 = 0.59, while
// at u = 0.9 it is 1 - 0.8^2 = 0.36. As edges do not rise, the front sheet and the strip meet at
// their seam however far they bulge.
float Profile(float u, float v) {
    const float x = 2 * u - 1;
    const float y = 2 * v - 1;
    return (1 - x * x) * (1 - y * y * y * y);
}

} // namespace

void PackSheet::BuildGrid(Rect area) {
    _builtFor = area;
    // Only sized here, as Draw fills in every vertex. With 8 by 10 cells there are 9 * 11 = 99 of
    // them, and a finer grid must still fit its vertex numbers into 16 bits.
    _vertices.resize(static_cast<size_t>((Cells.x + 1) * (Cells.y + 1)));
    // The loop appends, so a rebuild for a new area would otherwise double the triangles.
    _indices.clear();
    const int row = Cells.x + 1;
    for (int y = 0; y < Cells.y; ++y) {
        for (int x = 0; x < Cells.x; ++x) {
            // Rows of vertices follow one another, so the vertex above is one row further on. The
            // first cell has corner 0 and up 9, which makes the triangles 0, 1, 10 and 0, 10, 9.
            const auto corner = static_cast<std::uint16_t>(y * row + x);
            const auto up = static_cast<std::uint16_t>(corner + row);
            _indices.insert(_indices.end(),
                            {corner, static_cast<std::uint16_t>(corner + 1), static_cast<std::uint16_t>(up + 1), corner,
                             static_cast<std::uint16_t>(up + 1), up});
        }
    }
}

void PackSheet::Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) {
    if (!Picture || area.IsEmpty())
        return;
    // The grid is kept while the area stays the same; the check for no vertices covers the first
    // draw.
    if (_builtFor.Min != area.Min || _builtFor.Max != area.Max || _vertices.empty())
        BuildGrid(area);
    const float facing = Side == Faces::Back ? 1.0f : -1.0f;
    const int row = Cells.x + 1;
    for (int y = 0; y <= Cells.y; ++y) {
        for (int x = 0; x <= Cells.x; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(Cells.x);
            const float v = static_cast<float>(y) / static_cast<float>(Cells.y);
            const float rise = Profile(u, v);
            Vec3 position(area.At({u, v}), facing * Bulge * rise);
            if (Curl != 0) {
                // Rolls from the left end, which stays where it is.
                const float radius = area.Width() / (std::numbers::pi_v<float> * 0.5f);
                const float angle = Curl * u * std::numbers::pi_v<float> * 0.5f;
                position.x = area.Min.x + radius * std::sin(angle);
                position.z -= radius * (1 - std::cos(angle));
            }
            // Shades the edges to 0.8 and leaves the middle at 1. It depends on the place in the
            // sheet and not on Bulge, so a flat sheet is shaded too.
            const float light = 0.8f + 0.2f * rise;
            const Vec2 uv(Lerp(Uv.Min.x, Uv.Max.x, Side == Faces::Back ? 1 - u : u), Lerp(Uv.Min.y, Uv.Max.y, v));
            _vertices[static_cast<size_t>(y * row + x)] = {position, uv, Color(light, light, light, shading.Alpha)};
        }
    }
    // The viewer looks at Eye from Focal away, so what stands out grows.
    Mat4 perspective(1);
    perspective[2][3] = -1 / Focal;
    // Moves Eye to the origin, applies the perspective there and moves back, so a point at Eye
    // stays put at any depth. It comes after localToWorld, so sheets with the same Eye and Focal
    // share one vanishing point however the body is turned.
    const Mat4 toEye = glm::translate(Mat4(1), Vec3(Eye, 0)) * perspective * glm::translate(Mat4(1), Vec3(-Eye, 0));
    list.AddMesh(toEye * localToWorld, Picture, _vertices, _indices, {GetColor(), {}}, Side);
}

void PackModel::SetPictures(Sprite front, Sprite back) {
    // Copied here and moved on the next line; the other way round, this sheet would get a sprite
    // that was already moved from.
    _frontPack->Picture = front;
    _frontPackTop->Picture = std::move(front);
    _backPack->Picture = std::move(back);
}

void PackModel::SetBulge(float bulge) {
    // Kept so that Open can swell from whatever the breathing has reached.
    _bulge = bulge;
    for (const Ref<PackSheet>& sheet : {_frontPack, _frontPackTop, _backPack})
        sheet->Bulge = bulge;
}

void PackModel::Update() {
    if (!_breathing)
        return;
    _time += Time::Delta();
    // Runs from 0 to 1, so the bulge below stays between 70 * 0.85 = 59.5 and 70.
    const float breath = 0.5f + 0.5f * std::sin(_time * 2 * std::numbers::pi_v<float> / BreathSeconds);
    SetBulge(RestingBulge * (0.85f + 0.15f * breath));
    // The two swings take about 4.8 and 7 seconds, so they drift apart and the sway does not look
    // like a loop. Both are 0 at time 0, which is the rotation Show ends on.
    _body->SetLocalEuler({0, 8 * std::sin(_time * 1.3f), 2 * std::sin(_time * 0.9f)});
}

// Show starts from a full reset, while the other motions go on from the pose the pack is in. An
// unknown trigger does nothing.
void PackModel::SetTrigger(std::string_view trigger) {
    if (trigger == ShowTrigger)
        Show();
    else if (trigger == OpenTrigger)
        Open();
    else if (trigger == NextRewardTrigger)
        NextReward();
    else if (trigger == FinishTrigger)
        Finish();
}

void PackModel::ResetTriggers() {
    Tween::KillOwnedBy(*this);
    // NextReward starts its punch on the body's node and not in a sequence of this component, so
    // the nodes are cleared as well. All of this comes before the pose is written, or a running
    // tween could overwrite it.
    for (SceneNode* node : {&*_body, &*_top})
        Tween::KillPlacement(*node);
    _breathing = false;
    _time = 0;
    SetBulge(0);
    _frontPackTop->Curl = 0;
    _body->SetLocalPosition({0, BelowScreen, 0}).SetLocalEuler({0, 0, 0}).SetLocalScale(1);
    // The strip rests where the layout pins it, along the top.
    RectOf(*_top).SetAnchoredPosition(Vec2(0));
    _top->SetLocalEuler({0, 0, 0}).SetLocalScale(1);
    // Open switches the strip off once it has flown away.
    _top->SetActive(true);
    for (const Ref<PackSheet>& sheet : {_frontPack, _frontPackTop, _backPack})
        sheet->SetColor(Color::White());
}

// Flies up from below, spinning round once so that its back is seen, and puffs up.
void PackModel::Show() {
    ResetTriggers();
    // The turn below adds 300 and 12 degrees, so it ends exactly at 0.
    _body->SetLocalEuler({0, -300, -12}).SetLocalScale(0.55f);
    Sequence(*this)
        .Append(Tween::LocalMove(*_body, Vec3(0), ShowSeconds * 0.8f).Ease(Ease::OutBack))
        .Join(Tween::Turn(*_body, {0, 300, 12}, ShowSeconds * 0.8f).Ease(Ease::OutCubic))
        .Join(Tween::Scale(*_body, 1.0f, ShowSeconds * 0.8f).Ease(Ease::OutBack))
        .Join(Tween::Value<float>(*this, 0, RestingBulge, ShowSeconds, [this](float bulge) { SetBulge(bulge); })
                  .Ease(Ease::OutElastic))
        .AppendCallback({*this, [this] { _breathing = true; }});
}

// Swells until it trembles, the strip tears away along the top, and the pack sinks to make room for its stickers.
void PackModel::Open() {
    // Update would otherwise overwrite the swelling and the trembling in each frame.
    _breathing = false;
    // Swelling takes 0.35 s and tearing 0.3 s, which leaves 0.35 s of OpenSeconds for the sinking.
    // The two must add up to less than OpenSeconds, or that last step has no time left.
    constexpr float Swell = 0.35f;
    constexpr float Tear = 0.3f;
    Sequence(*this)
        .Append(Tween::Value<float>(*this, _bulge, BurstingBulge, Swell, [this](float bulge) { SetBulge(bulge); })
                    .Ease(Ease::InQuad))
        .Join(Tween::ShakeRotation(*_body, {.Seconds = Swell, .Strength = {0, 6, 6}, .Vibrato = 30}))
        .Join(Tween::Scale(*_body, 1.1f, Swell).Ease(Ease::InQuad))
        .Append(Tween::Value<float>(*this, 0, 1.6f, Tear, [this](float curl) { _frontPackTop->Curl = curl; }))
        .Join(Tween::LocalMove(*_top, _top->LocalPosition() + TornAway, Tear).Ease(Ease::InQuad))
        .Join(Tween::LocalRotate(*_top, {0, 0, 40}, Tear))
        .Join(Tween::Value<float>(*this, BurstingBulge, RestingBulge * 0.6f, Tear,
                                  [this](float bulge) { SetBulge(bulge); })
                  .Ease(Ease::OutBack))
        .AppendCallback({*this, [this] { _top->SetActive(false); }})
        .Append(Tween::LocalMove(*_body, {0, OpenedDrop, 0}, OpenSeconds - Swell - Tear).Ease(Ease::OutCubic))
        .Join(Tween::Scale(*_body, OpenedScale, OpenSeconds - Swell - Tear).Ease(Ease::OutCubic));
}

void PackModel::NextReward() {
    Tween::PunchScale(*_body, {.Seconds = 0.3f, .Strength = Vec3(0.06f), .Vibrato = 6});
}

void PackModel::Finish() {
    // Stops the sway, which would undo the tilt of 25 degrees. The pack ends at the height where
    // ResetTriggers puts it, but keeps the tilt until then.
    _breathing = false;
    Sequence(*this)
        .Append(Tween::LocalMove(*_body, {0, BelowScreen, 0}, 0.5f).Ease(Ease::InBack))
        .Join(Tween::LocalRotate(*_body, {0, 0, 25}, 0.5f));
}

} // namespace game
