/*
 * Sends bonus chips flying to the field and applies each one where it lands. createCandy() picks
 * the cell and counts the chip, a spark flies there and bursts, and then BonusLanding decides what
 * the chip does to the ball or blocker it meets. The count of chips under way and the list of busy
 * cells are shared by all flights of a game. When the count falls to zero, the field is searched
 * for lines and set falling.
 */
#include "game/rules/goals/flow/BonusChipManager.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackageConfig.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/BonusLanding.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/FieldTimeline.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/records/ParticleUIProperties.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr auto FLIGHT_ENTRY = "SpendMovesEndGameTween";

// Copied into the flight's callbacks, so it holds its own type string. The position is the cell
// that aim() chose, which may differ from the target asked for.
struct BonusChip {
    int colorId;
    GridPoint position;
    std::string type;
};

/// The bonus chips that fly to the field of the game in play, and the cells they will land on.
struct BonusChips {
    int chipsUnderWay = 0;
    std::vector<GridPoint> busyCells;
};

BonusChips& bonusChips() {
    return context().one<BonusChips>();
}

// Needs a level with a field, as the pointer is dereferenced unchecked; createCandy() tests for
// one before a chip sets off.
FieldMobile& field() {
    return *context().level().field;
}

GridPoint aim(GridPoint target) {
    return BonusLanding::aim(target, field().board->balls(), field().board->blockers(), field().board->glasses(),
                             bonusChips().busyCells);
}

void hitBlocker(const BallMobile& ball, const BonusLanding::Landing& landing) {
    if (landing.scoresWrapper) {
        ScoresManager::addScores(ChipTypes::BONUS_CHIP, true);
    }
    // A blocker must stand on the ball's cell here. The cell is read again after the strike
    // because the strike may have cleared it; a blocker that is still there is then removed.
    field().blockers[ball.position()]->strikeOnBoard();
    if (const Ref<BlockerMobile> survivor = field().blockers[ball.position()]) {
        survivor->remove();
    }
}

void fireAs(BallMobile& ball, const BonusLanding::Made& made) {
    // The strike goes to the replacement and not to the old ball. If no replacement is made,
    // nothing is struck.
    if (const auto placed = CreateManager::replaceBall(ChipTypes::ballOf(made), &ball)) {
        placed->strikeOnBoard();
    }
}

/// The ball's view does what the board says of the landing, and shows the chip that the board says it becomes.
void turn(BallMobile& ball, const BonusLanding::Landing& landing) {
    // Every outcome is listed and there is no default, so a compiler can warn when a new one is
    // added.
    switch (landing.does) {
    case BonusLanding::HITS_BLOCKER:
        hitBlocker(ball, landing);
        break;
    case BonusLanding::FIRES_AS:
        fireAs(ball, landing.becomes);
        break;
    case BonusLanding::BLOWS_AS_IT_IS:
    case BonusLanding::HITS_BALL:
    case BonusLanding::BLOWS:
        ball.strikeOnBoard();
        break;
    case BonusLanding::PASSES:
    case BonusLanding::TURNS_NOT:
        break;
    }
}

void createSpecialBall(const BonusChip& chip) {
    const Ref<BallMobile> ball = field().balls[chip.position];
    const Ref<BlockerMobile> blocker = ball ? field().blockers[ball->position()] : nullptr;
    // Decided before turn() strikes or replaces anything, so the landing is judged on the board as
    // the chip found it. The ball may be missing by now; then the blocker isn't looked up either,
    // and both records are null.
    const BonusLanding::Landing landing = BonusLanding::of(
        ball ? &ball->record() : nullptr, blocker ? &blocker->record() : nullptr, chip.type, chip.colorId);
    if (landing.scoresColour) {
        ScoresManager::addScores(ChipTypes::BONUS_CHIP, true);
    }
    if (ball) {
        turn(*ball, landing);
    }
    // Just the landing that brings the count to zero goes on: with three chips under way, the
    // first two leave 2 and 1, and the third starts the search and the fall.
    if (landing.landed() && --bonusChips().chipsUnderWay == 0) {
        std::erase(bonusChips().busyCells, chip.position);
        FieldMatchChecker::checkThreeInLineMobile(false, false);
        TurnState::ofLevel().setState(GameStates::FALLING);
    }
}

void land(const BonusChip& chip) {
    // Lowered before the landing takes effect, so the line search and the falling state no longer
    // count this chip as flying.
    field().setFlyChipsCount(field().flyChipsCount() - 1);
    createSpecialBall(chip);
}

/// The chip lands once its spark's burst is over on the board's timeline, whatever the burst's view does; without a
/// burst at once.
void burst(const Ref<SpendMovesView>& spark, const BonusChip& chip, std::optional<double> seconds) {
    const auto finish = [spark, chip] {
        spark->removeFromParent(true);
        land(chip);
    };
    // There are three cases: no value lands the chip within this call, 0.6 lands it after 0.6
    // seconds, and the -1 from burstSeconds() is raised to 0, which still goes through the
    // timeline.
    if (!seconds) {
        return finish();
    }
    if (const auto trail = spark->moveView()) {
        trail->dispose();
    }
    if (const auto blow = spark->blowView()) {
        blow->play();
    }
    FieldTimeline(field(), *spark).after(std::max(0.0, *seconds), finish);
}

void createAnimation(const BonusChip& chip) {
    const Value entry = Config::getAnimationConfig(FLIGHT_ENTRY);
    // Without a configured flight there is no spark, and the chip lands before createCandy()
    // returns.
    if (entry.isNull()) {
        return land(chip);
    }
    const std::string viewName = entry["viewConfigName"].toString();
    const auto spark = make<SpendMovesView>(DialogView::configOf(viewName));
    // Read at launch, so the burst's length follows the screen orientation of that moment, even if
    // it changes during the flight.
    const std::optional<double> burstSeconds = SpendMovesView::burstSeconds(viewName);
    field().spendMovesEffectFly(spark, callback([spark, chip, burstSeconds] { burst(spark, chip, burstSeconds); }),
                                field().cells[chip.position]->centerPoint(), make<TweenConfig>(entry));
}

void addBonusChip(const BonusChip& chip) {
    field().setFlyChipsCount(field().flyChipsCount() + 1);
    createAnimation(chip);
}

} // namespace

// Gives no value when the view has no particle record for its burst, and -1 when the record names
// a scenePex, whose duration isn't taken from here.
std::optional<double> SpendMovesView::burstSeconds(std::string_view configName) {
    const std::string name = getCorrectConfigName(configName, DisplayManager::isLandscapeOrientation());
    const Ref<BaseUIProperties> record = UICreateHelper::elementRecord(name, BLOW_VIEW_NAME);
    const auto* burst = as<ParticleUIProperties>(record.get());
    if (!burst) {
        return std::nullopt;
    }
    return burst->scenePex.empty() ? burst->duration : -1;
}

void BonusChipManager::createCandy(int colorId, CellMobile* target, std::string_view type, bool endGame) {
    if (!context().level().field || !target) {
        return;
    }
    if (endGame) {
        ScoresManager::addScores(ChipTypes::BONUS_CHIP);
    }
    // Counted before the flight begins, because a chip without an animation lands inside
    // addBonusChip() and lowers the count there.
    ++bonusChips().chipsUnderWay;
    const BonusChip chip{colorId, aim(target->position()), std::string(type.empty() ? ChipTypes::SIMPLE : type)};
    // Added after aim() has run, so a chip doesn't find its own cell busy, while chips launched
    // later do take it into account.
    bonusChips().busyCells.push_back(chip.position);
    addBonusChip(chip);
    // Set for any chip, whatever endGame says; GameTasksMobile::setGameTask() lowers it again.
    context().level().endGameInitialized = true;
}

int BonusChipManager::activeCandies() {
    return bonusChips().chipsUnderWay;
}

// Clears the count and the cells together, as the cells are only meaningful for chips under way.
void BonusChipManager::reset() {
    bonusChips().chipsUnderWay = 0;
    bonusChips().busyCells.clear();
}

} // namespace skyrowan
