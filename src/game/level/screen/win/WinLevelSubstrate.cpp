/*
 * Builds the layer that lies over a won level: a dark quad that grows more opaque as moves are
 * spent, copies of the score panel's stars, garland lights and a glow at the moves counter.
 * construct() reads the configuration and makes a first layout pass; the layer stays invisible
 * when the entry or its substrate part is absent. setIsLandscapeOrientation() is the common
 * rebuild path, refreshing the quad first and then stars, lights and glow. onMovesChange() alone
 * drives the quad's alpha, measured against the moves counted at construction.
 */
#include "game/level/screen/win/WinLevelSubstrate.h"

#include "engine/display/Quad.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/effects/SimpleLight.h"
#include "game/level/hud/ScoresPanelController.h"
#include "game/level/hud/score/ScoresPanelStar.h"
#include "game/player/AppUserModel.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/layout/stageSize.h"
#include "game/shell/states/StateView.h"
#include "game/shell/views/LightsDecorationsManager.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr auto DEFAULT_LIGHT = "shine";

// Null when no state view is current; updateStars() then copies nothing.
ScoresPanelController* currentScoresPanel() {
    StateView* screen = MobileRoot::instance().getCurrentStateView();
    return screen ? as<ScoresPanelController>(screen->panels()->getPanelController("ScoresPanel")) : nullptr;
}

// Tries the point's own texture, then the default one. The result is null when neither is loaded,
// and updateLights() skips that point.
Ref<SimpleLight> createLight(const LightProperties& point) {
    const auto own = DisplayManager::getTexture(point.customTexture);
    const auto texture = own ? own : DisplayManager::getTexture(DEFAULT_LIGHT);
    if (!texture) {
        return nullptr;
    }
    const auto light = make<SimpleLight>(texture);
    light->alignPivot();
    light->setScale(point.scale * DisplayManager::textScale());
    light->setPX(point.x);
    light->setPY(point.y);
    return light;
}

} // namespace

void LightAnimationPhaseConfig::describe(Members<LightAnimationPhaseConfig>& members) {
    members.field("type", &LightAnimationPhaseConfig::type);
    members.field("duration", &LightAnimationPhaseConfig::duration);
    members.field("snakeLength", &LightAnimationPhaseConfig::snakeLength);
    members.field("snakeStep", &LightAnimationPhaseConfig::snakeStep);
}

void WinLevelSubstrateConfig::describe(Members<WinLevelSubstrateConfig>& members) {
    members.field("substrate", &WinLevelSubstrateConfig::substrate);
    members.field("phases", &WinLevelSubstrateConfig::phases);
    members.field("movesGlow", &WinLevelSubstrateConfig::movesGlow);
}

void WinLevelSubstrate::construct() {
    Sprite::construct();
    setTouchable(false);
    setVisible(false);
    // This is the 100% mark for onMovesChange(), so it has to be read before the moves begin to be
    // spent.
    _startMovesValue = Main::userModel()->moves();
    const Value entry = Config::getAnimationConfig(CONFIG_NAME);
    if (entry.isNull()) {
        return;
    }
    _config = make<WinLevelSubstrateConfig>(entry);
    // Creates the quad, stars and lights. The glow does not exist yet, so its part of this pass
    // does nothing and it is placed separately below.
    setIsLandscapeOrientation(DisplayManager::isLandscapeOrientation());
    if (_config->substrate) {
        // Two alphas are at work: the layer's own fades to 1 here, while the quad's stays 0 until
        // onMovesChange() raises it.
        setAlpha(0);
        setVisible(true);
        Clock::main().tween(this, _config->substrate->delay).fadeTo(1);
    }
    if (!_config->movesGlow.empty()) {
        _movesGlow = make<DialogView>(DialogView::configOf(_config->movesGlow));
        addChild(_movesGlow);
        _movesGlow->activateTweens();
        updateMovesGlow();
    }
}

void WinLevelSubstrate::dispose() {
    Clock::main().removeTweens(this);
    removeStars();
    _starsAllowed = false;
    _config = nullptr;
    _substrate = nullptr;
    _lightsLayer = nullptr;
    _movesGlow = nullptr;
    _getMoveTFPosition = nullptr;
    Sprite::dispose();
}

// Measured from the quad, so stars or lights that reach past it don't count. The absolute value
// keeps a mirrored layer positive: a quad 800 wide at scale -0.5 gives 400.
double WinLevelSubstrate::width() const {
    return _substrate ? _substrate->width() * std::abs(scaleX()) : Sprite::width();
}

double WinLevelSubstrate::height() const {
    return _substrate ? _substrate->height() * std::abs(scaleY()) : Sprite::height();
}

void WinLevelSubstrate::setIsLandscapeOrientation(bool isLandscape) {
    if (_config) {
        updateSubstrate(isLandscape);
        updateStars();
        updateLights();
        updateMovesGlow();
    }
}

void WinLevelSubstrate::setGetMoveTFPosition(std::function<Rectangle()> locator) {
    _getMoveTFPosition = std::move(locator);
    updateMovesGlow();
}

void WinLevelSubstrate::updateSubstrate(bool isLandscape) {
    if (!_config->substrate) {
        return;
    }
    if (!_substrate) {
        // The 1 by 1 size is a placeholder, replaced just below. Alpha is zeroed only on creation,
        // so a turn of the screen keeps the dimming reached so far.
        _substrate = make<Quad>(1, 1, _config->substrate->color);
        _substrate->setAlpha(0);
    }
    _substrate->readjustSize(stageSize(isLandscape).x, stageSize(isLandscape).y);
    // Index 0 keeps the quad beneath the stars, lights and glow.
    addChildAt(_substrate, 0);
}

// Fades the quad to the configured alpha times the share of moves spent. From 20 moves with 5 left
// the share is 1 - 5/20 = 0.75, so an alpha of 0.8 gives 0.6. With 25 left the share would be
// -0.25 and is clamped to 0.
void WinLevelSubstrate::onMovesChange(int moves) {
    if (!_substrate) {
        return;
    }
    // A win with no moves left has none to spend: the dimming is full at once.
    const double spent =
        _startMovesValue > 0 ? std::clamp(1 - static_cast<double>(moves) / _startMovesValue, 0.0, 1.0) : 1;
    // Drops the fade of the previous move, or two tweens would pull the same alpha towards
    // different targets.
    Clock::main().removeTweens(_substrate);
    Clock::main().tween(_substrate, _config->substrate->delay).fadeTo(_config->substrate->alpha * spent);
}

void WinLevelSubstrate::showStars() {
    _starsAllowed = true;
    updateStars();
}

// Leaves the permission flag alone, so a later updateStars() can copy the stars again.
void WinLevelSubstrate::removeStars() {
    for (const auto& star : std::exchange(_stars, {})) {
        star->removeFromParent(true);
    }
}

void WinLevelSubstrate::updateStars() {
    removeStars();
    ScoresPanelController* panel = _starsAllowed ? currentScoresPanel() : nullptr;
    for (int index = 0; panel && index < std::ssize(panel->stars()); ++index) {
        const auto star = panel->stars()[index];
        const Ref<DisplayObject> copy = star->isActivated() && star->view() ? panel->getStarViewClone(index) : nullptr;
        if (!copy) {
            continue;
        }
        // The matrix is taken only from a star on the stage; otherwise the copy keeps the
        // transformation it was cloned with.
        if (star->view()->stage()) {
            copy->setTransformationMatrix(star->view()->getTransformationMatrix(nullptr));
        }
        addChild(copy);
        _stars.push_back(copy);
    }
}

// Each group of points becomes one animation loop, and a group without a single usable light adds
// none.
void WinLevelSubstrate::updateLights() {
    removeLights();
    for (const auto& group : context().one<LightsDecorationsManager>().getLights()) {
        std::vector<Ref<ILightAnimatable>> loop;
        for (const auto& point : group) {
            if (const auto light = createLight(*point)) {
                addLight(light);
                loop.push_back(light);
            }
        }
        if (!loop.empty()) {
            LightAnimation::ofLevel().addLoop(loop);
        }
    }
}

void WinLevelSubstrate::addLight(SimpleLight* light) {
    if (!_lightsLayer) {
        _lightsLayer = make<Sprite>();
        addChild(_lightsLayer);
    }
    _lightsLayer->addChild(light);
}

void WinLevelSubstrate::removeLights() {
    if (const auto layer = std::exchange(_lightsLayer, nullptr)) {
        layer->removeFromParent(true);
    }
}

void WinLevelSubstrate::updateMovesGlow() {
    if (_movesGlow) {
        const Rectangle counter = _getMoveTFPosition ? _getMoveTFPosition() : Rectangle();
        // Aims at the middle of the counter's width and a third of its height: a counter at (100,
        // 50) sized 60 by 30 gives (130, 60) on the stage, then converted to this layer's
        // coordinates.
        const Point place = globalToLocal({counter.x + counter.width / 2, counter.y + counter.height / 3});
        _movesGlow->moveTo(place.x, place.y);
    }
}

} // namespace skyrowan
