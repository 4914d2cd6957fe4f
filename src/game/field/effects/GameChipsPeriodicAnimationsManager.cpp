/*
 * Stirs some of the field's chips from time to time, as the animation config sets out for each
 * chip type. playAnimations() schedules a call for each entry; when it comes, playAnimation()
 * clears the last round, picks chips at random and starts tweens or the chips' own idle effects. A
 * tween round schedules the next through its first package's callback, an effect round does so at
 * once. The calls run on the field's animation clock, so nothing is scheduled without a field.
 */
#include "game/field/effects/GameChipsPeriodicAnimationsManager.h"

#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/effects/ChipEffectConfigs.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Manager = GameChipsPeriodicAnimationsManager;

constexpr int NO_CALL = -1;

// An entry that lacks the names its type needs, or has an unknown type, is left out when the
// config is read.
bool isComplete(const BallPeriodicAnimationData& entry) {
    if (entry.animationType == Manager::ANIMATION_TYPE_TWEEN) {
        return !entry.configName.empty();
    }
    if (entry.animationType == Manager::ANIMATION_TYPE_PARTICLES) {
        return !entry.pexName.empty() && !entry.textureName.empty();
    }
    return entry.animationType == Manager::ANIMATION_TYPE_CUSTOM;
}

GameChip* freeBallAt(const FieldMobile& field, GridPoint cell, const FieldMobile::Balls& hinted) {
    // A ball in a blocked cell, or one that is being used as a hint, is passed over so that the
    // stir does not disturb it.
    const bool isHeld = field.cells[cell] && field.cells[cell]->isBlocked();
    return isHeld || std::ranges::count(hinted, field.balls[cell]) > 0 ? nullptr : field.balls[cell].get();
}

std::vector<Ref<GameChip>> getChips(const BallPeriodicAnimationData& entry) {
    std::vector<Ref<GameChip>> chips;
    const FieldMobile* field = context().level().field;
    // A count of 0 turns the entry off, whatever its variance.
    if (!field || entry.count == 0) {
        return chips;
    }
    const bool isBall = entry.chipType.starts_with("BallMobile::");
    const FieldMobile::Balls hinted = field->hintingBalls();
    for (const GridPoint cell : field->balls.points()) {
        GameChip* chip = isBall ? freeBallAt(*field, cell, hinted) : field->blockers[cell].get();
        if (chip && chip->type() == entry.chipType) {
            chips.emplace_back(chip);
        }
    }
    // Shuffled before the list is cut, so that the chips that remain are a random choice and not
    // the first cells of the grid.
    ArrayUtils::shuffleVector<ShowChance>(chips);
    const double variance = entry.countVariance;
    // With count 3 and variance 1, a random value of 0.75 gives 3 - 1 + 2 = 4 chips, and 0 gives
    // 2. The clamp keeps the result between none and the number found, so the list never grows by
    // empty entries.
    const int wanted = toInt32(entry.count - variance + roundHalfUp(ShowChance::random() * variance * 2));
    chips.resize(std::clamp(wanted, 0, static_cast<int>(chips.size())));
    return chips;
}

/// A custom target is the chip's child of that name.
DisplayObject* viewToAnimate(const GameChip& chip, const std::string& customTarget) {
    DisplayObject* custom = customTarget.empty() ? nullptr : chip.getChildByName(customTarget);
    return custom ? custom : chip.sprite().get();
}

void cancelNextCall(BallPeriodicAnimationData& entry) {
    // The id is reset even without a field, so a stale one is not used on a later field's clock.
    if (const int id = std::exchange(entry.delayedCall, NO_CALL); id != NO_CALL && context().level().field) {
        context().level().field->animationClock().removeById(id);
    }
}

void clearAnimation(BallPeriodicAnimationData& entry) {
    // Leaves the list empty, which playTweens() relies on to find the first package of a round.
    // Rotation is set back to 0 here for a target that still exists.
    for (; !entry.tweens.empty(); entry.tweens.pop_back()) {
        if (const auto& package = entry.tweens.back(); package->target()) {
            package->target()->setRotation(0);
        }
        entry.tweens.back()->stop(false, entry.isTargetReset);
    }
    cancelNextCall(entry);
}

} // namespace

void GameChipsPeriodicAnimationsManager::construct() {
    const Value config = Config::getAnimationConfig(CONFIG_NAME);
    for (const auto& [chipType, settings] : config.members()) {
        if (const auto entry = make<Entry>(settings); isComplete(*entry)) {
            // The config's key is the chip type; its prefix later decides whether getChips()
            // searches the balls or the blockers.
            entry->chipType = chipType;
            _animations.push_back(entry);
        }
    }
}

void GameChipsPeriodicAnimationsManager::playAnimations() {
    for (const auto& entry : _animations) {
        delayNextCall(*entry);
    }
}

// The entries stay, so playAnimations() can start them again; destroy() drops them as well.
void GameChipsPeriodicAnimationsManager::clearAnimations() {
    for (const auto& entry : _animations) {
        clearAnimation(*entry);
    }
}

void GameChipsPeriodicAnimationsManager::destroy() {
    clearAnimations();
    _animations.clear();
}

void GameChipsPeriodicAnimationsManager::delayNextCall(Entry& entry) {
    // An entry has at most one call pending, so scheduling it twice does not double its rounds.
    cancelNextCall(entry);
    if (context().level().field) {
        const auto play = callback(this, [this, entry = Ref(&entry)] { playAnimation(*entry); });
        entry.delayedCall =
            static_cast<int>(context().level().field->animationClock().delayCall(play, entry.delay).id());
    }
}

void GameChipsPeriodicAnimationsManager::playAnimation(Entry& entry) {
    clearAnimation(entry);
    const Chips chips = getChips(entry);
    if (entry.animationType == ANIMATION_TYPE_TWEEN) {
        playTweens(entry, chips);
    } else if (entry.animationType == ANIMATION_TYPE_CUSTOM && !chips.empty()) {
        playOwnEffects(entry, chips);
    }
}

void GameChipsPeriodicAnimationsManager::playTweens(Entry& entry, const Chips& chips) {
    const Callback<> next = callback(this, [this, entry = Ref(&entry)] { delayNextCall(*entry); });
    for (const auto& chip : chips) {
        DisplayObject* view = viewToAnimate(*chip, entry.customTargetName);
        // Only the first package made gets the callback, so a round of several chips schedules one
        // next round, not one for each chip. If no package comes of a chip, the next chip's takes
        // the callback.
        if (const auto package = TweenPackage::tween(view, entry.configName, entry.tweens.empty() ? next : nullptr)) {
            // Its end only waits for the next stir, which draws nothing until it starts.
            package->setChainsLook();
            entry.tweens.push_back(package);
        }
    }
}

void GameChipsPeriodicAnimationsManager::playOwnEffects(Entry& entry, const Chips& chips) {
    Clock& clock = context().level().field->animationClock();
    for (const auto& chip : chips) {
        const auto play = callback(chip, [chip, params = entry.params] { chip->createIdleAnimation(params); });
        // Pending effects are kept by chip, so a new one replaces an effect of the same chip that
        // has not started yet.
        ClockId& pending = _pendingEffects[chip->objectId()];
        clock.removeById(pending);
        // Each chip starts at its own moment: a randomDeltaDelay of 2 and a random value of 0.25
        // give a delay of 0.5.
        pending = clock.delayCall(play, entry.randomDeltaDelay * ShowChance::random()).id();
    }
    // The next round is timed from now and does not wait for the effects to start or end.
    delayNextCall(entry);
}

} // namespace skyrowan
