#pragma once

#include "foundation/records/Record.h"
#include "game/ui/panels/PanelController.h"

#include <string>
#include <vector>

namespace skyrowan {

class IBoneAnimation;

/// A boss to show for a range of the player's last unlocked regular level.
class GameStartDecorationBossConfig : public Record<GameStartDecorationBossConfig> {
public:
    static void describe(Members<GameStartDecorationBossConfig>& members) {
        members.field("bossId", &GameStartDecorationBossConfig::bossId);
        members.field("regRealmLulRange", &GameStartDecorationBossConfig::regRealmLulRange);
    }

    int bossId = 0;
    std::vector<int> regRealmLulRange = {-1, -1};
};

/// The animation settings' entry "GameStartDecorationPanel".
class GameStartDecorationConfig : public Record<GameStartDecorationConfig> {
public:
    static void describe(Members<GameStartDecorationConfig>& members) {
        members.field("bossIdsData", &GameStartDecorationConfig::bossIdsData);
    }

    std::vector<Ref<GameStartDecorationBossConfig>> bossIdsData;
};

/// The short scene over the level screen as a level opens; held back while a helper preview is due.
class GameStartDecorationPanel : public PanelController {
public:
    static constexpr auto BOSS_ELEMENT = "background.characterBoss";
    static constexpr auto DECORATION_ELEMENT = "background.freezeHelpers";
    static constexpr auto AVAILABLE_LUL_SETTING = "ingameStartDecorAvailableLul";
    static constexpr double DEFAULT_DELAY = 2.7;
    static constexpr auto DEFAULT_BOSS_ANIMATION = "freezingBoss2";
    static constexpr auto DEFAULT_DECORATION_ANIMATION = "freeze2";

    void initViewElements() override;
    void update() override;
    bool isPanelAllowed() const override;
    /// Starts the scene whatever is due; the longest tween of the group plus the configured delay.
    double startCustomViewTweensGroup(const std::string& group);
    /// Starts nothing while a helper preview is due, or once the scene has been shown.
    double startViewTweensGroup(const std::string& group) override;
    void activate() override;
    void deactivate() override;
    /// The boss of the player's progress, else the level's.
    int getBossId();

protected:
    void onViewTouch(TouchEvent&) override {}
    void onPanelShow();
    void onCompleteHide();

private:
    void readViewSettings();
    void playAnimations();

    Ref<IBoneAnimation> _bossAnimation;
    Ref<IBoneAnimation> _decorAnimation;
    bool _isShowed = false;
    std::string _bossAnimName = DEFAULT_BOSS_ANIMATION;
    std::string _decorAnimName = DEFAULT_DECORATION_ANIMATION;
    double _delay = DEFAULT_DELAY;
    double _animDelay = DEFAULT_DELAY;
    double _animDelayHelperPreview = DEFAULT_DELAY;
    Ref<GameStartDecorationConfig> _config;
};

} // namespace skyrowan
