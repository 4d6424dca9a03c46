#pragma once

#include "game/board/levels/LevelWrap.h"
#include "game/board/menu/CatalogueStickersBuilder.h"
#include "game/board/menu/LevelPlate.h"
#include "game/common/pools/PoolableScroll.h"

namespace game {

class MenuPanelUI;

/// What every entry of the level list is given.
struct MenuPictureLevelPanelContext {
    Ref<game::MenuPanelUI> MenuPanelUI;
    Ref<CatalogueStickersBuilder> Builder;
};

/// One entry of the level list: a level's name, its progress and a miniature of its picture.
class MenuPictureLevelPanel final : public Component,
                                    public IRoadmapPoint<LevelContext>,
                                    public IPoolable<MenuPictureLevelPanel, MenuPictureLevelPanelContext>,
                                    public IEventListener<LevelWrap> {
public:
    float Size() const override;
    void SetContext(const LevelContext& entry) override;
    void Initialize(ObjectPool<MenuPictureLevelPanel, MenuPictureLevelPanelContext>& pool,
                    const MenuPictureLevelPanelContext& context) override;
    void ReturnToPool() override;
    void PlayShowPanelAnimation() const;

    void OnEventHappened(LevelWrap&) override { SetContext(_entry); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void LayOut(MenuPictureLevelPanel& panel, Ui ui);

    void ShowPicture(bool completed);
    /// The bar, and the offer or the badge of the premium stickers.
    void UpdatePanel(const LevelProperties& record) const;

    LevelPlate _plate;
    Ref<SceneNode> _stickersParent;
    Ref<Label> _numberText;
    Ref<SceneNode> _downloading;
    Ref<SceneNode> _getMoreBubble;
    Ref<Label> _getMoreText;
    Ref<SceneNode> _completedAdditionalBadge;

    MenuPictureLevelPanelContext _context;
    LevelContext _entry;
    std::shared_ptr<const Level> _level;
    CatalogueStickersBuilder::Stickers _stickers;
};

/// The level list.
class CatalogueScroll final : public PoolableScroll<MenuPictureLevelPanel, LevelContext, MenuPictureLevelPanelContext> {
public:
    void Init(MenuPictureLevelPanelContext context);
    /// Lays the list out afresh, at the menu's current level.
    void OnShowed();

private:
    MenuPictureLevelPanelContext _context;
};

} // namespace game
