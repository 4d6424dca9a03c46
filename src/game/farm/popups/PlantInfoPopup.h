/*
 * Declares two farm windows on the OverlayWindow base: one shows a single plant and offers to skip
 * its wait or sell it, the other compares a plant before and after an upgrade. Each takes the farm
 * through Init and is then given its subject through OpenItem. Their widget references are private
 * and get bound by the befriended LayOut functions, so a widget added here also needs a place in
 * the layout.
 */
#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/farm/FarmItemID.h"

namespace game {

class FarmController;
class PlantItem;
class TutorialFinger;
struct FarmSetup;
struct FarmTutorialProperties;

/// A tapped plant: its levels, state, water and harvest, and the skips and the sale.
class PlantInfoPopup final : public OverlayWindow {
public:
    static constexpr float UiRefreshInterval = 0.25f;

    void Init(CoreContainer& core, FarmController& farm);
    void OpenItem(PlantItem& plant);
    void Close(Action onClose = {}) override;
    void Update() override;

    Ref<PlantItem> CurrentPlant() const { return _plant; }

private:
    friend void LayOut(PlantInfoPopup& popup, Ui ui);

    void Refresh();
    bool SkipsShown() const;
    void SkipByVideo();
    void SkipForHard();
    void Skip();
    void Sell();

    Ref<Image> _previousLevel;
    Ref<Image> _currentLevel;
    Ref<Image> _nextLevel;
    // Each panel wraps a level picture together with its frame, so switching the node off hides
    // both. The arrows beside them lie outside the panels and stay.
    Ref<SceneNode> _previousPanel;
    Ref<SceneNode> _nextPanel;
    Ref<Label> _nameText;
    Ref<Label> _stateText;
    Ref<Label> _waterSliderText;
    Ref<Label> _harvestSliderText;
    Ref<Label> _timerText;
    Ref<Label> _accelerateButtonText;
    Ref<Label> _sellCount;
    Ref<Label> _skipPrice;
    Ref<Slider> _waterSlider;
    Ref<Slider> _harvestSlider;
    Ref<Image> _harvestIcon;
    Ref<SceneNode> _timerPanel;
    Ref<SceneNode> _waterRow;
    Ref<Button> _trashCanButton;
    Ref<Button> _accelerateButton;
    Ref<Button> _skipHardButton;
    Ref<Button> _sellButton;
    Ref<Button> _back;
    Ref<Button> _tutorialSpeedUp;
    Ref<SceneNode> _sellWindow;
    Ref<TutorialFinger> _speedUpTutorialFinger;
    Ref<TutorialFinger> _closeTutorialFinger;

    float _refreshTimer = 0;
    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    // Both start null and, being plain pointers, do not keep their targets alive, so the data must
    // outlast its use here.
    const FarmSetup* _setup = nullptr;
    FarmTutorialProperties* _tutorial = nullptr;
    Ref<PlantItem> _plant;
};

/// Shown the first time that merging reaches a plant: its growth time and capacity before and after.
class UpgradePlantPopup final : public OverlayWindow {
public:
    void Init(CoreContainer& core, FarmController& farm);
    void OpenItem(FarmItemID id);

private:
    friend void LayOut(UpgradePlantPopup& popup, Ui ui);

    Ref<Image> _image;
    Ref<Label> _label;
    Ref<Label> _prevText;
    Ref<Label> _currentText;
    Ref<Label> _prevCapacityText;
    Ref<Label> _currentCapacityText;
    Ref<Image> _capacityIcon;
    Ref<FarmController> _farm;
};

} // namespace game
