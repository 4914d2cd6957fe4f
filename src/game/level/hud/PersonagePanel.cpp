/*
 * Creates a character for a panel, passes activation and release on to it, and gives it an
 * animation element of the view. Subclasses decide in isPanelAllowed whether the level has the
 * character, and in initPersonage which class is made. The boss panel also ties a health bar to
 * the same view and carries the health value through a change of orientation.
 */
#include "game/level/hud/PersonagePanel.h"

#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/hud/PersonageHealthBar.h"
#include "game/level/personages/BossPersonage.h"
#include "game/level/personages/GamePersonageMobile.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

bool isBossLevel(const LevelInfo& level) {
    // The type is a set of flags, so a level with other goals beside the boss counts too.
    return (level.type() & GameTasksMobile::TASK_FLAG_BOSS_TASK) != 0;
}

} // namespace

void PersonagePanel::construct(std::string name) {
    PanelController::construct(std::move(name));
    // Both calls are virtual and reach the subclass, since construct is an ordinary method and not
    // a constructor.
    if (isPanelAllowed()) {
        initPersonage();
    }
}

void PersonagePanel::update() {
    // An existing character is kept; this only catches up when the panel was not allowed earlier.
    if (_personage || !isPanelAllowed()) {
        return;
    }
    initPersonage();
    if (_personage) {
        initViewElements();
    }
}

void PersonagePanel::activate() {
    if (_personage) {
        _personage->activate();
    }
    PanelController::activate();
}

void PersonagePanel::deactivate() {
    if (_personage) {
        _personage->deactivate();
    }
    PanelController::deactivate();
}

void PersonagePanel::destroy() {
    // The member is emptied before the release, so a second destroy does not release the character
    // again.
    if (const auto personage = std::exchange(_personage, nullptr)) {
        personage->release();
    }
    PanelController::destroy();
}

std::string PersonagePanel::getExternalPersonageViewName() const {
    return _personage ? _personage->getConfig()["externalViewName"].valueOr("background.personage").toString() : "";
}

void PersonagePanel::updateExternalPersonageView() {
    const std::string elementName = getExternalPersonageViewName();
    // The name is empty when there is no character, so this test also guards the use of _personage
    // below.
    if (_view && !elementName.empty()) {
        _personage->setExternalView(_view->getAnimationByName(elementName));
        _personage->init();
    }
}

void MainPersonagePanel::initPersonage() {
    _personage = make<GamePersonageMobile>();
}

bool SecondaryPersonagePanel::isPanelAllowed() const {
    const Ref<LevelInfo>& level = context().flags().currentLevel;
    return level && !isBossLevel(*level) && !BoosterMobile::getEnabledBoosters(level->idLevel(), false).empty();
}

void SecondaryPersonagePanel::initPersonage() {
    _personage = make<SecondaryGamePersonage>();
}

bool BossPersonagePanel::isPanelAllowed() const {
    return context().flags().currentLevel && isBossLevel(*context().flags().currentLevel) &&
           !context().flags().isBonusLevel;
}

void BossPersonagePanel::initPersonage() {
    const auto boss = Realms::isRegular(context().flags().realm) ? make<BossPersonage>()
                                                                 : make<BossPersonage>(context().flags().realm, true);
    boss->setEpisodeId(context().flags().currentLevel->bossID());
    _personage = boss;
}

void BossPersonagePanel::initViewElements() {
    if (auto* boss = as<BossPersonage>(_personage); boss && _view) {
        // The boss gets its bar before the base method sets the animation and calls init.
        boss->initHealthBar(_view);
    }
    PersonagePanel::initViewElements();
}

void BossPersonagePanel::updateOrientation(bool isLandscape) {
    auto* boss = as<BossPersonage>(_personage);
    // Health is read before the view changes and written back once the bar has bound its elements
    // again. The -1 stands for no boss, so a health of 0 is restored as well.
    const double health = boss ? boss->currHealthValue() : -1;
    PersonagePanel::updateOrientation(isLandscape);
    if (boss && boss->healthBar()) {
        boss->healthBar()->initViewElements();
    }
    if (health >= 0) {
        boss->setCurrHealthValue(health);
    }
}

void BossPersonagePanel::update() {
    _oldViewName.clear();
    updateOrientation(_isLandscapeOrientation);
    PersonagePanel::update();
    // The base update binds only a character it has just made; this call also covers a boss that
    // was there before.
    initViewElements();
}

} // namespace skyrowan
