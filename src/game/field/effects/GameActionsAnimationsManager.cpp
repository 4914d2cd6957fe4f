/*
 * Listens for the player's actions and starts the reaction that the first matching rule names.
 * Rules are sorted by falling priority once, at construction, so the search can stop at the first
 * match. A reaction that is playing gives way only to a rule of higher priority, and is stopped
 * before the new one starts. Without a configuration entry the manager stays idle and every call
 * does nothing of note.
 */
#include "game/field/effects/GameActionsAnimationsManager.h"

#include "foundation/config/Config.h"
#include "game/field/effects/GameActionAnimation.h"
#include "game/field/effects/reactions/ReactionConfigs.h"
#include "game/field/match/GameActionEvent.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

// An action that is not listed here cannot trigger a rule, even if the configuration has one for
// it.
constexpr EventName ACTIONS[] = {
    GameActionEvent::LEVEL_START,
    GameActionEvent::LEVEL_WIN,
    GameActionEvent::LEVEL_LOSE,
    GameActionEvent::ALL_TASKS_COMPLETE,
    GameActionEvent::BOOSTER,
    GameActionEvent::MOVE_END,
    GameActionEvent::CREATE_COMBO,
    GameActionEvent::BLOW,
    GameActionEvent::BLOW_COMBINATION,
    GameActionEvent::SWAP,
    GameActionEvent::MATCH,
    GameActionEvent::AUTOMATCH,
};

} // namespace

void GameActionsAnimationsManager::construct() {
    const Value entry = Config::getAnimationConfig("GroupAnimationsManager");
    if (entry.isNull()) {
        return;
    }
    _config = make<GroupAnimationsManagerConfig>(entry);
    auto& rules = _config->events;
    // Empty rules go first, since the sort and the search both dereference each rule.
    std::erase_if(rules, [](const auto& rule) { return !rule; });
    // Stable, so rules of equal priority keep their configured order: priorities 1, 5, 5 become 5,
    // 5, 1 with the two fives as they were.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
    activate();
}

void GameActionsAnimationsManager::activate() {
    if (!_config) {
        return;
    }
    for (const EventName action : ACTIONS) {
        _whileActive.listen(context().bus(), action, callback(this, &GameActionsAnimationsManager::onAction));
    }
}

void GameActionsAnimationsManager::deactivate() {
    _whileActive.cancel();
    // The member is emptied before the stop, so nothing that the stop sets off finds the old
    // reaction as current.
    if (const auto reaction = std::exchange(_currentAnimation, nullptr)) {
        reaction->stop();
    }
}

void GameActionsAnimationsManager::destroy() {
    deactivate();
    // With the configuration gone, a later activation has no effect.
    _config.reset();
    GameActionAnimation::forgetTweenIds();
}

void GameActionsAnimationsManager::onAction(Event& event) {
    const GameActionEventConfig* rule = _config ? findRule(event) : nullptr;
    const GameActionAnimation* current = _currentAnimation;
    // A tie keeps the playing reaction: at priority 5 it refuses a rule of 5 and yields to one of
    // 6. A finished reaction remains stored but blocks nothing. Testing here avoids building a
    // reaction that would be dropped.
    if (!rule || (current && current->isPlaying() && current->priority() >= rule->priority)) {
        return;
    }
    const auto reaction =
        GameActionAnimation::createAnimation(findAnimation(rule->animationId), rule->priority, event.data());
    // Asked again of the reaction itself, because a derived class may have a stricter test.
    if (!reaction || !reaction->isPriorityHigherThan(current)) {
        return;
    }
    if (const auto replaced = std::exchange(_currentAnimation, reaction)) {
        replaced->stop();
    }
    reaction->start();
}

GameActionEventConfig* GameActionsAnimationsManager::findRule(const Event& event) const {
    // Rules name actions without the common prefix. The event's name must be at least as long as
    // the prefix, or substr throws.
    const std::string_view name = event.name().text().substr(GameActionEvent::EVENT_NAME_PREFIX.size());
    const auto found =
        std::ranges::find_if(_config->events, [&](const auto& rule) { return rule->matches(name, event.data()); });
    return found == _config->events.end() ? nullptr : found->get();
}

GameActionAnimationConfig* GameActionsAnimationsManager::findAnimation(int id) const {
    // Unlike the rules, this list still may hold empty entries, hence the check.
    const auto found =
        std::ranges::find_if(_config->animations, [id](const auto& entry) { return entry && entry->id == id; });
    return found == _config->animations.end() ? nullptr : found->get();
}

} // namespace skyrowan
