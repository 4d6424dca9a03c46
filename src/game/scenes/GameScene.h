#pragma once

#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Kit.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

/// The game scene while it is being built: its roots, and the places where each feature puts its objects.
/// A feature has one function here, in a file of its own, that makes them and sets the roots' references.
struct GameScene {
    /// A new node for a manager, named after it.
    template <class Manager>
    Manager& AddManager() const {
        return Root.AddChild(TypeName(typeid(Manager))).Add<Manager>();
    }

    SceneNode& Root;
    CoreContainer& Core;
    GameManager& Game;
    UIHolder& Holder;

    // One overlay canvas each, as in UiOrder. They cover the whole screen.
    Ui Hud;
    Ui Screens;
    Ui ItemPopups;
    Ui FullWindows;
    Ui Header;
    Ui Popups;
    Ui Tutorial;
    Ui Effects;
    Ui Developer;

    /// The columns of side buttons, within the safe area and below the header: the outer ones for the features, the
    /// inner ones for the offers and what shows only now and then.
    Ui LeftButtons;
    Ui LeftInnerButtons;
    Ui RightButtons;
    Ui RightInnerButtons;
};

void BuildGameScene(SceneNode& root);

void BuildHud(GameScene& scene);
void BuildBoard(GameScene& scene);
void BuildBoardItems(GameScene& scene);
void BuildLevels(GameScene& scene);
void BuildStickerBooks(GameScene& scene);
void BuildEvents(GameScene& scene);
void BuildFarm(GameScene& scene);
void BuildCollections(GameScene& scene);
void BuildShop(GameScene& scene);
/// After the farm, whose screen has a strip of its cheats.
void BuildDevTools(GameScene& scene);

} // namespace game
