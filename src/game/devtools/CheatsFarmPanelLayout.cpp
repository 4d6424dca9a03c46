#include "game/common/kit/Kit.h"
#include "game/devtools/CheatsFarmPanel.h"

namespace game {

using namespace kit;

namespace {

constexpr float ReadingText = Theme::CaptionText;

Element Cheat(Ref<Button>& button, const char* words, Theme::Tone tone = Theme::Blue) {
    return FacedButton(button, tone, {Heading(words, Theme::BodyText, tone.Lip)}).Name(words).Size(380, 124);
}

/// A tuning value with the label that says what it is set to.
Element Tuning(Ref<Slider>& slider, Ref<Label>& label, const char* words, float low, float high, bool whole) {
    return Column(Text({words, label}, Theme::OnPaper(ReadingText)).Align(Anchor::Left),
                  SliderBar(slider).Name(words).Width(760).Set<Slider>([=](Slider& bar) {
                      bar.SetRange(low, high);
                      bar.WholeNumbers = whole;
                  }))
        .Gap(4);
}

} // namespace

void LayOut(AddItemPanel& row, Ui ui) {
    ui.Become(Row(Text(row.Name, Theme::OnPaper(Theme::CaptionText)).Width(300).Align(Anchor::Left),
                  Text(row.Count, Theme::OnPaper(Theme::BodyText)).Width(70),
                  TextField(row.InputField, "How many").Width(220).Name("Amount"),
                  RoundButton(row.AddButton, "ui/plus", Theme::Green).Name("Add plants"))
                  .Gap(Theme::SmallGap)
                  .Hidden());
}

void LayOut(CheatsFarmPanel& panel, Ui ui) {
    panel._addPanelPrefab = TemplateOf<AddItemPanel>();
    Element body = Column(
        Row(RoundButton(panel._minusLevelButton, "ui/minus", Theme::Red).Name("Level down"),
            Text(panel._farmLevelText, Theme::OnPaper(Theme::ButtonText)).Width(420),
            RoundButton(panel._addLevelButton, "ui/plus", Theme::Green).Name("Level up"))
            .Gap(Theme::Gap),
        Row(Cheat(panel._addSoftButton, "100 coins", Theme::Green),
            Cheat(panel._addWaterButton, "50 water", Theme::Green))
            .Gap(Theme::Gap),
        Row(Cheat(panel._resetOrdersButton, "New orders"), Cheat(panel._completePlantTimersButton, "Ripen all"))
            .Gap(Theme::Gap),
        Well().Gap(4).Bind(panel._addParent),
        Well().With(Tuning(panel._plantLevelUpgradeSlider, panel._plantLevelUpgradeText, "Start Spawn Plant Upgrade", 0,
                           5, true),
                    Tuning(panel._plantTimersSlider, panel._plantTimersText, "Timers Multiplier", 0, 5, false),
                    Tuning(panel._plantWaterSlider, panel._plantWaterText, "Water Multiplier", 0.5f, 3, false)),
        Row(Text(panel._orderWeightText, Theme::OnPaper(ReadingText, Theme::SoftInk)).Align(Anchor::TopLeft), Spacer(),
            Text(panel._softAndWaterText, Theme::OnPaper(ReadingText, Theme::SoftInk)).Align(Anchor::TopLeft)));
    ui.Dialog("Farm cheats", Slot<Button>(panel._exitButton),
              Scroll(LineLayout::Column, {}, body.Gap(Theme::SmallGap)).Height(1240));
    ui.Node().SetActive(false);
}

} // namespace game
