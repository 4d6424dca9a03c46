/*
 * Builds the settings dialog and fills the panel's refs as it goes, so it has to run before Init
 * and Open, which use them without a check.
 */
#include "game/common/kit/Kit.h"
#include "game/common/settings/SettingsPanel.h"

namespace game {

using namespace kit;

void LayOut(SettingsPanel& panel, Ui ui) {
    // The UIToggle made here lands in Switch, where SettingsToggleButton::Init subscribes to it.
    Element vibration = Row(Icon("icons/vibration", 120), Text("Vibration", Theme::OnPaper(Theme::ButtonText)),
                            Spacer(), Switch({}).Name("Vibration").Add<UIToggle>(panel._vibrationButton->Switch));
    ui.Dialog("Settings", panel.CloseButtons,
              Column(Well().With(vibration),
                     Row(PlainButton(panel._appSupportButton, "Support", Theme::Blue),
                         PlainButton(panel._gdprButton, "Privacy", Theme::Purple)),
                     Column(Caption(panel._versionText),
                            Text(panel._udidText, Theme::OnPaper(Theme::SmallText, Theme::SoftInk)))
                         .Gap(4))
                  .Bind(panel.Rows));
}

} // namespace game
