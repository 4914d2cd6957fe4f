/*
 * Draws the start-up screen from the preloader configuration and the element descriptions, and
 * keeps it fitted to the stage. build makes the layers, the background and the elements; after
 * that, progress and messages go to one text field, and showLogin brings up the buttons, whose
 * touches end in the caller's callback. Elements are tied to their descriptions by name, and their
 * running tweens are kept by object id so that they can be stopped before a new placement or
 * disposal.
 */
#include "game/app/preloader/Splash.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/preloader/PreloaderParticles.h"
#include "game/app/preloader/PreloaderRecords.h"
#include "game/app/preloader/SplashElements.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/ScaleMode.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/SocialReports.h"
#include "game/tracking/Variables.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// Keeps 0.29 × 100 from being cut to 28.
constexpr double PERCENT_TOLERANCE = 1e-9;

Point stageSize() {
    return {1.0 * DisplayManager::stageWidth(), 1.0 * DisplayManager::stageHeight()};
}

Point stageCentre() {
    return {std::floor(stageSize().x / 2), std::floor(stageSize().y / 2)};
}

Value descriptionOf(const DisplayObject& element) {
    return SplashElements::descriptions()[element.name()];
}

} // namespace

// Above 1, the overscan gives the background a margin beyond the stage. At exactly 1, moveLayers
// has no room and the layers stay still.
void Splash::construct(double overscan) {
    Sprite::construct();
    _overscan = overscan;
}

void Splash::dispose() {
    _scope.cancel();
    // Tweens are stopped while the elements still exist, since each is looked up by its element's
    // id.
    for (const DisplayObject* element : std::exchange(_elements, {})) {
        stopTween(*element);
    }
    _onLoginChoice = nullptr;
    _layers.clear();
    _background = nullptr;
    _progressText = nullptr;
    _particles = nullptr;
    removeChildren(0, -1, true);
    Sprite::dispose();
}

void Splash::build() {
    _parallax = make<ParallaxVars>(Config::getPreloaderConfig("layers"));
    // The loop body runs before the test, so there is one layer even without coefficients. The
    // background needs a first layer, and addElement counts back from the last.
    do {
        addChild(_layers.emplace_back(make<Sprite>()));
    } while (_layers.size() < _parallax->parallaxCoefficients.size());
    if (const Ref<Texture> texture = DisplayManager::getTexture(Preloader::BACKGROUND_PNG)) {
        _background = make<Image>(texture);
        _background->alignPivot();
        _layers.front()->addChild(_background);
        fitBackground();
    }
    _wasLandscape = DisplayManager::isLandscapeOrientation();
    for (const auto& [name, description] : SplashElements::descriptions().members()) {
        addElement(name, description);
    }
}

// Positions are set anew on each call, but sizes just when the stage turns between portrait and
// landscape. A tween is stopped before its element is placed and started again from the new
// position.
void Splash::fitToStage() {
    fitBackground();
    const bool isTurned = std::exchange(_wasLandscape, DisplayManager::isLandscapeOrientation()) !=
                          DisplayManager::isLandscapeOrientation();
    for (DisplayObject* element : _elements) {
        stopTween(*element);
        if (const Value description = descriptionOf(*element)) {
            if (isTurned) {
                SplashElements::size(*element, description);
            }
            SplashElements::position(*element, description, _overscan);
            startTween(*element);
        }
    }
    if (_particles) {
        _particles->updateTargetArea();
    }
}

void Splash::fitBackground() {
    if (!_background) {
        return;
    }
    // The measured width includes the current scale, so it is reset first. An image 500 wide at
    // scale 2 measures 1000; for a goal of 1300 that would give a factor of 1.3 and a width of
    // 650, instead of 2.6.
    _background->setScale(1);
    _background->setScale(ScaleMode::factor({_background->width(), _background->height()}, stageSize() * _overscan,
                                            ScaleMode::NO_BORDER));
    _background->moveTo(stageCentre().x, stageCentre().y);
}

void Splash::addElement(const std::string& name, const Value& description) {
    const Ref<DisplayObject> element = SplashElements::create(description);
    if (!element) {
        return;
    }
    // The name comes before the other steps: fillText chooses by it, and startTween finds the
    // description through it.
    element->setName(name);
    if (auto* field = as<TextField>(element)) {
        fillText(*field);
    }
    SplashElements::size(*element, description);
    element->alignPivot();
    SplashElements::position(*element, description, _overscan);
    if (const int layer = description["layer"].toInt(); layer > 0) {
        // A number past the last layer is cut to it: with three layers, 5 means index 2.
        _layers[std::min<std::size_t>(layer, _layers.size() - 1)]->addChild(element);
    }
    // Buttons wait for showLogin, which starts their tweens.
    if (!is<Button>(element)) {
        startTween(*element);
    }
    _elements.push_back(element);
}

void Splash::fillText(TextField& field) {
    if (field.name() == "progressTF") {
        _progressText = &field;
        // The original text is kept as a pattern, because showProgress needs its "00" again for
        // every new value.
        _progressPattern = field.text();
        showProgress();
    } else if (field.name() == "versionNumberTF") {
        field.setText(AppLifecycleUtil::appVersion());
    } else if (field.name() == "versionLabelTF") {
        field.setText(AppLifecycleUtil::appVersionLabel());
    }
}

void Splash::setProgress(double progress) {
    const int percent = toInt32(std::clamp(progress, 0.0, 1.0) * 100 + PERCENT_TOLERANCE);
    // Progress of 0.501 and 0.509 both give 50, so the second changes no text and sends no second
    // report.
    if (std::exchange(_percent, percent) == percent) {
        return;
    }
    showProgress();
    if (ApplicationDataManager::isFirstLaunch()) {
        context().get<SessionReports>().trackPercents(percent);
    }
}

void Splash::showProgress() {
    std::string text = _progressPattern;
    // The number is not padded: "Loading 00%" at 7 becomes "Loading 7%". A pattern without "00" is
    // shown as it is.
    if (const std::size_t at = text.find("00"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(_percent));
    }
    showMessage(text);
}

// A null message leaves the present text standing, and before build there is no field to write to.
void Splash::showMessage(const Value& message) {
    if (_progressText && !message.isNull()) {
        _progressText->setText(message.toString());
    }
}

// False means that there is no progress text to take the format from, and Preloader::onFault then
// turns to the host. The message gets a field of its own: on a stage of 1000 by 800 it is 900 wide
// from x = 50 and 176 high from y = 600.
bool Splash::showFailure(const std::string& message) {
    if (!_progressText) {
        return false;
    }
    TextFormat format = _progressText->format();
    format.setHorizontalAlign(Align::CENTER);
    const auto field = make<TextField>(stageSize().x * 0.9, stageSize().y * 0.22, message, format);
    field->setAutoScale(true);
    field->moveTo(stageSize().x * 0.05, stageSize().y * 0.75);
    addChild(field);
    std::exchange(_progressText, field)->removeFromParent();
    return true;
}

void Splash::showLogin(Callback<const std::string&> onChoice) {
    _onLoginChoice = std::move(onChoice);
    for (DisplayObject* element : _elements) {
        if (is<Button>(element)) {
            element->setVisible(true);
            startTween(*element);
            element->addEventListener(TouchEvent::TOUCH, callback(this, &Splash::onButtonTouch));
        }
    }
    if (_progressText) {
        _progressText->setVisible(false);
    }
}

void Splash::hideLogin() {
    for (DisplayObject* element : _elements) {
        if (is<Button>(element)) {
            element->setVisible(false);
            stopTween(*element);
            // The listener is found by an equal callback, so the object and method must match
            // those in showLogin.
            element->removeEventListener(TouchEvent::TOUCH, callback(this, &Splash::onButtonTouch));
        }
    }
}

void Splash::onButtonTouch(TouchEvent& event) {
    const auto* button = as<DisplayObject>(event.currentTarget());
    const std::string id = descriptionOf(*button)["id"].toString();
    // A button without an id, or a touch that has not ended on it, starts nothing.
    if (id.empty() || !event.getTouch(button, TouchPhase::Ended)) {
        return;
    }
    // The locker goes up before the choice is passed on, so a handler that hides it at once finds
    // it there.
    context().get<Dialogs>().showLoadingLocker();
    if (_onLoginChoice && id == "fb") {
        context().get<SocialReports>().FBConnectClick(0, "lobby", "normal", Variables::Place::PRELOADER);
    }
    _onLoginChoice(id);
}

void Splash::startTween(DisplayObject& element) {
    // An element has at most one tween of its own here, so an earlier one is stopped rather than
    // left to compete.
    stopTween(element);
    if (const Value tween = descriptionOf(element)["tween"]) {
        _tweens[element.objectId()] = TweenPackage::tween(&element, {}, nullptr, tween);
    }
}

void Splash::stopTween(const DisplayObject& element) {
    // The entry is taken out of the map as it is read, so a second stop finds nothing. The tween
    // itself may be null.
    if (const auto entry = _tweens.extract(element.objectId()); entry && entry.mapped()) {
        entry.mapped()->stop(false, true);
    }
}

void Splash::startParallax() {
    if (!_parallax->parallaxMoveCoords.empty()) {
        // The interval equals the length of a layer's tween, so one move is over as the next
        // begins.
        _scope.hold(
            Ref(&Clock::main().repeatCall(callback(this, &Splash::followParallaxPath), _parallax->tweenDuration)));
        return;
    }
    _scope.listen(this, TouchEvent::TOUCH, callback(this, [this](TouchEvent& event) {
                      moveLayers(event.touches().at(0)->getLocation(nullptr));
                  }));
}

void Splash::followParallaxPath() {
    const std::vector<double>& path = _parallax->parallaxMoveCoords;
    // Two numbers are needed for a step: with four in the path, index 4 gives 6 > 4 and goes back
    // to the start of the cycle.
    if (_parallaxIndex + 2 > path.size()) {
        _parallaxIndex = _parallax->startParallaxCycleIndex;
    }
    moveLayers({path.at(_parallaxIndex) * stageSize().x, path.at(_parallaxIndex + 1) * stageSize().y});
    _parallaxIndex += 2;
}

void Splash::moveLayers(Point towards) {
    // With an overscan of 1.3 and a stage 1000 wide, a point at the right edge gives 500 × 0.3 =
    // 150, the background's margin on that side. A coefficient of 0.5 moves its layer by 75; one
    // above 1 could bare the edge.
    const Point offset = (towards - stageCentre()) * (_overscan - 1);
    for (std::size_t index = 0; index < _parallax->parallaxCoefficients.size(); ++index) {
        const Point goal = offset * _parallax->parallaxCoefficients[index];
        // A layer's unfinished tween is removed first, so that two do not pull it to different
        // goals.
        Clock::main().removeTweens(_layers[index]);
        Clock::main()
            .tween(_layers[index], _parallax->tweenDuration, _parallax->tweenTransition)
            .moveTo(goal.x, goal.y);
    }
}

void Splash::createParticles() {
    const auto config = make<PreloaderParticlesConfig>(Config::getPreloaderConfig("particles"));
    if (config->pexName.empty() || config->textureName.empty()) {
        return;
    }
    // The target is sought among the elements that build added. If no name matches, the particles
    // cover the whole stage.
    const auto target = std::ranges::find(_elements, config->targetName, &DisplayObject::name);
    _particles = make<PreloaderParticles>(config, target == _elements.end() ? nullptr : target->get());
    // Here the layer is an index among the splash's direct children, limited so that a large one
    // means the front.
    addChildAt(_particles, std::min(config->layer, numChildren()));
}

} // namespace skyrowan
