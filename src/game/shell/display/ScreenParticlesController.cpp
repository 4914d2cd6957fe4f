/*
 * Gives each screen its own particle effect by following the state machine's events. When a state
 * starts, its effect is built from the configuration and added to its view; when the state stops,
 * the effect is removed. Running effects are kept in the game's context by state id, which is how
 * the stop and orientation handlers find them.
 */
#include "game/shell/display/ScreenParticlesController.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/records/Record.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateMachine.h"
#include "game/shell/states/StateView.h"

#include <map>

namespace skyrowan {
namespace {

/// One screen's effect; place and spread are shares of the stage.
class StateParticlesConfig : public Record<StateParticlesConfig> {
public:
    static void describe(Members<StateParticlesConfig>& members) {
        members.field("pexName", &StateParticlesConfig::pexName);
        members.field("textureName", &StateParticlesConfig::textureName);
        members.field("x", &StateParticlesConfig::x);
        members.field("y", &StateParticlesConfig::y);
        members.field("width", &StateParticlesConfig::width);
        members.field("height", &StateParticlesConfig::height);
    }

    std::string pexName;
    std::string textureName;
    double x = 0;
    double y = 0;
    // A spread of zero or less leaves the one from the particle description in force.
    double width = 0;
    double height = 0;
};

/// The screens' particle effects of the game in play.
struct ScreenParticles {
    std::string currentStateId;
    std::map<std::string, Ref<ParticleSystem>> effects;
};

ScreenParticles& screenParticles() {
    return context().one<ScreenParticles>();
}

Ref<StateParticlesConfig> configOf(const std::string& stateId) {
    return make<StateParticlesConfig>(Config::getAnimationConfig("ScreenParticles")[stateId]);
}

// On a stage 1000 wide, an x of 0.5 puts the effect at 500, and a width of 0.5 sets a horizontal
// variance of 500.
void place(ParticleSystem& effect, const StateParticlesConfig& config) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    effect.moveTo(config.x * width, config.y * height);
    if (config.width > 0) {
        effect.config().sourceX.variance = config.width * width;
    }
    if (config.height > 0) {
        effect.config().sourceY.variance = config.height * height;
    }
}

void stopEffect(const std::string& stateId) {
    // Extracting takes the entry out of the map while the reference lives on through the removal.
    // An id without an effect does nothing, so stopping twice does no harm.
    if (const auto entry = screenParticles().effects.extract(stateId)) {
        entry.mapped()->removeFromParent(true);
    }
}

void startEffect(State* state) {
    if (!state || !state->view() || state->stateID().empty()) {
        return;
    }
    // Remembered even when no effect follows, for stopCurrent to use.
    screenParticles().currentStateId = state->stateID();
    // A state that starts again loses its former effect first, so that no second one is stacked
    // under the same id.
    stopEffect(screenParticles().currentStateId);
    const auto config = configOf(screenParticles().currentStateId);
    const XmlRef description = DisplayManager::getXML(config->pexName);
    const Ref<Texture> texture = DisplayManager::getTexture(config->textureName);
    if (!description || !texture) {
        return;
    }
    const auto effect = screenParticles().effects[screenParticles().currentStateId] =
        make<ParticleSystem>(*description, texture);
    effect->setTouchable(false);
    // Placed before it starts, so that even the first particles come from the configured area.
    place(*effect, *config);
    effect->start(INFINITE);
    Clock::main().add(effect);
    state->view()->addChild(effect);
}

void onStateStopped(State* state) {
    if (state) {
        stopEffect(state->stateID());
    }
}

void onOrientationChanged() {
    // Goes by the state that the root reports now, not by the remembered id. The shares are
    // applied again because they depend on the stage's width and height.
    if (const auto entry = screenParticles().effects.find(MobileRoot::currentStateID());
        entry != screenParticles().effects.end()) {
        place(*entry->second, *configOf(entry->first));
    }
}

} // namespace

void ScreenParticlesController::init() {
    stopCurrent();
    MobileRoot::instance().addEventListener(StateMachine::STATE_STARTED, callback(&startEffect));
    MobileRoot::instance().addEventListener(StateMachine::STATE_STOPPED, callback(&onStateStopped));
    context().bus().addEventListener(GameEvents::ORIENTATION_CHANGED, callback(&onOrientationChanged));
    // The current state may have started before the listeners were added, so its effect is started
    // by hand.
    startCurrent();
}

void ScreenParticlesController::startCurrent() {
    startEffect(MobileRoot::instance().getCurrentState());
}

void ScreenParticlesController::stopCurrent() {
    stopEffect(screenParticles().currentStateId);
}

} // namespace skyrowan
