/*
 * Carries the board's firings onto the field by drawing the blasts, landing their hits on balls
 * and blockers, and answering what the board asks about them. blowChip builds a firing and passes
 * it to the level's Firings, which calls back into FieldHands for views, sounds and hits;
 * onAllBallsFell serves the firings again once the balls have come down. A firing carries a shared
 * BlowData as its look, and show() also keeps that look in the level's map until shown() erases
 * it. initialize() and destroy() frame this, adding and removing the listener and setting up or
 * emptying the level's state.
 */
#include "game/field/effects/GameChipBlowManager.h"

#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "foundation/config/Config.h"
#include "game/board/BlastTimes.h"
#include "game/board/Blasts.h"
#include "game/board/BlowSequence.h"
#include "game/board/BoardRecords.h"
#include "game/board/Firings.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/BallBombMobile.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/blasts/BlastKinds.h"
#include "game/field/effects/blasts/BlowData.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/StruckView.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <map>

namespace skyrowan {

namespace {

// Chips of these types pass their own colour to the blast as its skin. With another type, or with
// no chip at all, getColorAnimation answers DEFAULT_COLOR_ID.
constexpr std::string_view SKINNED_TYPES[] = {
    ChipTypes::SIMPLE,
    ChipTypes::TIMEBOMB,
    ChipTypes::WRAPPED,
    ChipTypes::WRAPPED_LIMITED,
    ChipTypes::COMB_4X_HORIZONTAL,
    ChipTypes::COMB_4X_VERTICAL,
    ChipTypes::DIAGONAL,
    ChipTypes::LINE_DESTROYER_HORIZONTAL,
    ChipTypes::LINE_DESTROYER_VERTICAL,
};

/// The views of the blasts that show, by their chips' ids, which hold the records that the board reads while they
/// show; the next level begins without them.
struct ShownBlasts {
    std::map<Chip::Id, std::shared_ptr<const void>> shown;
    /// Keeps beams on the field; it clips, being an upright rectangle, and is never drawn.
    Ref<Quad> beamClip;
};

ShownBlasts& blows() {
    return context().level().one<ShownBlasts>();
}

Firings& firings() {
    return Firings::ofLevel();
}

// The look travels through the board as an untyped pointer, and this cast has no check, so a
// firing that reaches these hands must carry a BlowData, as those from blowChip do.
const BlowData& lookOf(const Firings::Firing& firing) {
    return *static_cast<const BlowData*>(firing.look.get());
}

DisplayObject* clipOf(const Firings::Firing& firing) {
    FieldMobile* field = context().level().field;
    if (!field || !Blasts::firesBeams(firing.type)) {
        return nullptr;
    }
    Ref<Quad>& beamClip = blows().beamClip;
    // The clip is kept between blasts and made anew only when it is missing or hangs in another
    // layer than the present field's foreground.
    if (!beamClip || beamClip->parent() != field->layerForeground) {
        beamClip = make<Quad>(1, 1);
        beamClip->setVisible(false);
        field->layerForeground->addChild(beamClip);
    }
    // The bounds are measured in the foreground's own coordinates because the clip is a child of
    // that layer. They are taken again for each beam, so the clip follows the cells if these have
    // moved or grown.
    const Rectangle cells = field->layerCells->getBounds(field->layerForeground);
    beamClip->moveTo(cells.x, cells.y);
    beamClip->setWidth(cells.width);
    beamClip->setHeight(cells.height);
    return beamClip;
}

// A custom type set on the look wins over the name that BlastKinds gives for the firing. An empty
// result means that there is no animation to time.
std::string animationNameOf(const Firings::Firing& firing) {
    const BlowData& look = lookOf(firing);
    return look.customAnimType.empty() ? std::string(BlastKinds::getAnimationName(firing)) : look.customAnimType;
}

/// A hit ball's cell no longer holds a match; an armed bomb's view learns the colour that it spares, the view of a
/// ball that the board strikes answers what its blow asks of it, and any other ball's view is blown.
std::unique_ptr<Blows::Struck> hitBall(BallMobile* ball, Blasts::Does does, const Firings::Firing& firing) {
    // Cleared whatever the hit does to the ball, so that a later match check does not count a ball
    // that is already hit.
    FieldMatchChecker::matrix().set(ball->position(), 0);
    switch (does) {
    case Blasts::Does::STRIKES:
        return std::make_unique<StruckView>(*ball);
    case Blasts::Does::BLOWS:
        ball->blow();
        break;
    case Blasts::Does::ARMS:
        if (auto* bomb = as<BallBombMobile>(ball)) {
            bomb->setBlowerColor(firing.chip->colorId);
        }
        break;
    }
    return nullptr;
}

/// What the board's firings ask of the field: it shows the blasts and their hits, and flies the spent chips.
class FieldHands final : public Firings::Hands {
public:
    Timeline* timeline() override {
        FieldMobile* field = context().level().field;
        return field ? &field->timeline() : nullptr;
    }
    TurnState* turn() override { return context().level().field ? &TurnState::ofLevel() : nullptr; }
    bool isEnding() override { return context().level().endGameInitialized; }
    Grid<Chip*> balls() override { return context().level().field->board->balls(); }
    Grid<Chip*> blockers() override { return context().level().field->board->blockers(); }

    // Without a value the board learns that this blast has no view to time, either because it has
    // no animation name or because no position was set for it. A length of 0 is a different
    // answer, given for an entry whose skeleton is absent or not loaded.
    std::optional<double> blastLength(const Firings::Firing& firing) override {
        const std::string name = animationNameOf(firing);
        if (name.empty() || !lookOf(firing).positionAnimation) {
            return std::nullopt;
        }
        return GameChipBlowAnimationManager::explosionLength(name,
                                                             GameChipBlowManager::getColorAnimation(&ballOf(firing)));
    }

    void show(const Firings::Firing& firing, std::function<void()> viewEnded) override {
        const BlowData& look = lookOf(firing);
        // Recorded before the early returns below, so that a blast drawn by the ball itself, or
        // one that nobody sees, also keeps its look alive until shown() is called. A second blast
        // under the same id replaces the first.
        blows().shown.insert_or_assign(firing.id(), firing.look);
        GameChipBlowAnimationProperties request;
        request.animName = animationNameOf(firing);
        request.skinTypeId = GameChipBlowManager::getColorAnimation(look.ball);
        // Stays empty when the board does not ask for the view's end, since a request that calls
        // nobody back may be skipped by createBlowAnimation.
        const Callback<DisplayObject*> viewEnd =
            viewEnded ? callback([viewEnded](DisplayObject*) { viewEnded(); }) : Callback<DisplayObject*>();
        // The ball draws this kind of blast itself from the boxed look, so no request is made. It
        // has no view to hand back, hence the null.
        if (request.animName == IngameAnimationsConfig::CUSTOM) {
            look.ball->createBlowAnimation(Value::list({Value::box(look)}), callback([viewEnd] { viewEnd(nullptr); }));
            return;
        }
        // A blast that the board ends on its own clock needs no view where nobody sees the field.
        if (!viewEnded && !Display::mayBeSeen()) {
            return;
        }
        request.position = look.positionAnimation;
        // Runs only when the view is placed, possibly after this method has returned, so the
        // rotation is copied and the clip is held by a Ref. For a blast without beams the clip is
        // null, which also replaces any mask that a reused view had.
        request.playCallback = callback([rotation = look.rotation, clip = Ref(clipOf(firing))](DisplayObject* view) {
            view->setRotation(rotation);
            view->setMask(clip);
        });
        request.completeCallback = viewEnd;
        request.chipView = look.ball;
        request.chip = look.ball;
        GameChipBlowAnimationManager::createBlowAnimation(request);
    }

    void shown(Chip::Id chip) override { blows().shown.erase(chip); }
    void sound(const std::string& name) override { context().get<Sounds>().playSound(name); }

    ShowHit take(const Firings::Firing& firing, const std::vector<Blasts::Hit>& hits) override {
        FieldMobile& field = *context().level().field;
        // The views are looked up now and held by Refs, because by the time a hit lands its cell
        // may be empty or hold another chip. They stand in the order of the hits, so one index
        // serves both lists: index 1 is the second hit's view and its delay.
        std::vector<Ref<GameChip>> views;
        for (const Blasts::Hit& hit : hits) {
            const GridPoint cell = hit.target.cell;
            views.push_back(hit.target.blocker ? Ref<GameChip>(field.blockers[cell])
                                               : Ref<GameChip>(field.balls[cell]));
        }
        return [views = std::move(views), hits, firing](std::size_t index,
                                                        Blasts::Does does) -> std::unique_ptr<Blows::Struck> {
            GameChip& view = *views[index];
            // The blower and the delay must be set before the chip is blown, so that blow() can
            // already read them.
            view.setBlower(firing.type);
            view.setBlowAnimDelay(hits[index].delay);
            if (auto* ball = as<BallMobile>(&view)) {
                return hitBall(ball, does, firing);
            }
            view.blow();
            return nullptr;
        };
    }

    void handOver(const Firings::Firing& firing) override {
        BallMobile& ball = ballOf(firing);
        context().level().field->taskBallBlow(&ball, ChipTypes::isBallColoringAndCombinatingByType(ball.type()));
    }

    // True means that the ball has been blown here; false means that its blow is not enabled and
    // nothing has been changed.
    bool fires(const Firings::Firing& waiting) override {
        BallMobile& ball = ballOf(waiting);
        if (!ball.blowEnabled()) {
            return false;
        }
        ball.blow();
        return true;
    }

    void settle() override { context().bus().dispatch(GameEvents::BALL_REMOVED); }
    void matchAgain() override { FieldMatchChecker::checkThreeInLineMobile(false); }

private:
    static BallMobile& ballOf(const Firings::Firing& firing) { return *lookOf(firing).ball; }
};

FieldHands& hands() {
    // One instance can serve level after level because it has no fields of its own; each method
    // reads the current level from the context when it is called.
    static FieldHands instance;
    return instance;
}

void onAllBallsFell() {
    firings().serve(hands());
}

} // namespace

void GameChipBlowManager::initialize() {
    context().bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(onAllBallsFell));
    firings().setPerCell(BlastTimes::perCell(Config::getAnimationConfig(BLOW_ANIM_DELAY_CONFIG_NAME)));
}

void GameChipBlowManager::destroy() {
    // The listener goes first, so that a late fall event cannot serve firings while they are being
    // cleared. The looks go after the firings, as the board reads records that they hold.
    context().bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN_3, callback(onAllBallsFell));
    BlowSequence::ofLevel().clear();
    firings().clear();
    ShownBlasts& state = blows();
    state.shown.clear();
    state.beamClip.reset();
}

void GameChipBlowManager::blowChip(BallMobile* ball, Firings::Kind kind, double hitsWait,
                                   const std::function<void(BlowData&)>& dress) {
    // The firing and this method share one BlowData, so what dress changes after the firing is
    // built still reaches show(). It must be complete before fire(), which may show the blast at
    // once. An empty dress function would throw when called.
    auto look = std::make_shared<BlowData>(BlowData::of(ball));
    const Firings::Firing firing = Firings::of(ball->record(), look, kind, hitsWait);
    dress(*look);
    firings().fire(firing, false, hands());
}

void GameChipBlowManager::forceBlow(BallMobile* ball) {
    // The waiting blast is found by the chip's id in its record, not by the view.
    firings().force(ball->record().chipId, hands());
}

int GameChipBlowManager::getColorAnimation(const GameChip* chip) {
    // A wrapped chip with colour 3 gives 3, while a chip of an unlisted type with colour 3 gives
    // DEFAULT_COLOR_ID.
    return chip && std::ranges::count(SKINNED_TYPES, chip->type()) > 0 ? chip->colorId() : GameChip::DEFAULT_COLOR_ID;
}

int GameChipBlowManager::activeCount() {
    return BlowSequence::ofLevel().running();
}

} // namespace skyrowan
