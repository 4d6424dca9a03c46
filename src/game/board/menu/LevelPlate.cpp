/*
 * Lays out a plate with a leaning picture on the left and a name above a state on the right, and
 * fills it from plain values. LayOut binds the references that the Show methods write through, so
 * it has to run first. The lock, the tick and the progress bar share one place, and Show leaves
 * exactly one of them active.
 */
#include "game/board/menu/LevelPlate.h"

#include <fmt/format.h>

#include "engine/motion/ClipPlayer.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/SliderWithTextProgressBar.h"

namespace game {

// Locked outranks completed: a level that is both shows the lock and no tick.
void LevelPlate::Show(std::string_view name, bool locked, bool completed) const {
    NameText->SetText(name);
    Button->SetInteractable(!locked);
    ButtonImage->Looks.Saturation = locked ? 0 : 1;
    HeaderImage->SetSprite(Sprite::Named(locked ? "ui/button-grey" : "ui/button-purple"));
    LockText->SetActive(locked);
    CheckMark->SetActive(!locked && completed);
    ProgressBar->Node().SetActive(!locked && !completed);
}

void LevelPlate::ShowProgress(int merged, int total) const {
    // A total of zero gives an empty bar instead of a division by zero; 3 of 12 gives 0.25 and the
    // text "3 / 12".
    ProgressBar->SetValue(total > 0 ? static_cast<float>(merged) / static_cast<float>(total) : 0.0f,
                          fmt::format("{} / {}", merged, total));
}

void LevelPlate::ShowPicture(const Sprite& picture, Vec2 size, int position) const {
    constexpr float Lean = 2;
    picture.Prefetch();
    FinalImage->SetSprite(picture);
    Frame->SetSize(size).Node().SetLocalAngle(position % 2 == 0 ? Lean : -Lean).SetActive(static_cast<bool>(picture));
}

void LayOut(LevelPlate& plate, Ui ui) {
    using namespace kit;
    constexpr Vec2 Size{1000, 520};
    constexpr float PictureWidth = 570;
    constexpr float Border = 14;
    constexpr Vec2 State{0, -20};

    // Negative insets let the mount reach 14 beyond the picture on each side and the shadow
    // further still. The order matters, as the picture has to lie over both.
    Element frame =
        Stack(
            Picture("ui/shadow").Tint(Theme::Shadow).Stretch({-Border - 36, -Border - 32, -Border - 36, -Border - 46}),
            Picture("ui/rounded").Stretch(-Border).Set<Image>([](Image& mount) { mount.SliceScale = 0.5f; }),
            Picture(plate.FinalImage).Stretch())
            .Bind(plate.Frame);
    Element text = Stack(Picture({"ui/button-purple", plate.HeaderImage})
                             .Height(130)
                             .Dock(Anchor::Top)
                             .With(Heading(plate.NameText, 52).Stretch({24, 0, 24, Theme::Lip})),
                         Column(Icon("icons/lock", 130), Caption("Locked"))
                             .Gap(0)
                             .Width(300)
                             .At(Anchor::Center, State)
                             .Bind(plate.LockText),
                         Picture("ui/round-green")
                             .Size(140)
                             .At(Anchor::Center, State)
                             .With(Picture("ui/tick").Stretch({30, 24, 30, 36}))
                             .Bind(plate.CheckMark),
                         Part(Slot(plate.ProgressBar)).Width(320).At(Anchor::Center, State));
    // The right inset of 1000 - 570 = 430 ends the picture side where the text side begins.
    Element face = Picture({"ui/paper", plate.ButtonImage})
                       .With(Stack(frame).Stretch({0, 0, Size.x - PictureWidth, Theme::Lip}).Bind(plate.PictureSide),
                             text.Stretch({PictureWidth, 44, 40, 44}).Bind(plate.TextSide));
    ui.Become(Pressable(plate.Button, face).Size(Size.x, Size.y).Add<ClipPlayer>(plate.ShowAnimation));
    // Show takes the colour out of the face itself, so the button must not grey it as well.
    plate.Button->GreyWhenLocked = false;
    // Grows the whole plate from nothing to full size in 0.3 seconds, overshooting slightly before
    // it settles.
    plate.ShowAnimation->Add("ShowPanel", 0.3f).Scale(ui.Node(), {{0, 0}, {0.3f, 1, Ease::OutBack}});
}

} // namespace game
