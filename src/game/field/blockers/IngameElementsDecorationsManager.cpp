#include "game/field/blockers/IngameElementsDecorationsManager.h"
#include "game/field/match/FieldRules.h"

#include "engine/core/Scope.h"
#include "foundation/config/BaseConfig.h"
#include "foundation/config/Config.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipView.h"
#include "game/field/effects/IngameDecorationLayerController.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/GameChip.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/assets/EnableAssetsUtil.h"

namespace skyrowan {

namespace {

using Request = GameChipBlowAnimationProperties;

constexpr auto DEFAULT_SET = "defaultYear";

/// The game's decorations of blasts: their settings as read, those that show, their layers and their pending steps.
struct Decorating {
    Ref<IngameElementsDecorationsManagerConfig> config;
    /// The configurations' revision that `config` was read at.
    std::uint64_t configRevision = 0;
    bool needsCount = false;
    int activeCount = 0;
    Ref<IngameDecorationLayerController> layers;
    Scope pending;
};

Decorating& ofGame() {
    return context().one<Decorating>();
}

/// The set of the smallest year that is not below the device's; absent when there is none.
Value setForDevice() {
    const int deviceYear = EnableAssetsUtil::currentYearClass();
    if (deviceYear == -1) {
        return ofGame().config->decorationsNames[DEFAULT_SET];
    }
    Value chosen;
    double chosenYear = INFINITE;
    for (const auto& [key, set] : ofGame().config->decorationsNames.members()) {
        if (const double year = parseNumber(key); year >= deviceYear && year < chosenYear) {
            chosen = set;
            chosenYear = year;
        }
    }
    return chosen;
}

void readConfig() {
    Decorating& game = ofGame();
    if (!game.config || game.configRevision != BaseConfig::revision() || DebugSwitches::isIntegrationMode()) {
        game.configRevision = BaseConfig::revision();
        game.config =
            make<IngameElementsDecorationsManagerConfig>(Config::getAnimationConfig("IngameElementsDecorations"));
        game.needsCount = setForDevice()["needUseMaxCountOfAnimation"].valueOr(game.needsCount).toBool();
    }
}

Value lookUp(std::string_view prefix, const Request& request) {
    const std::string color = ChipTypes::isColorValid(request.skinTypeId) ? std::to_string(request.skinTypeId) : "";
    const std::string key = fmt::format("{}{}{}", prefix, request.animName, color);
    return setForDevice()[key].valueOr(ofGame().config->decorationsNames[DEFAULT_SET][key]);
}

std::string_view kindOf(std::string_view animType) {
    if (animType == Request::EXPLOSION_ANIM_NAME) {
        return "Blow";
    }
    if (animType == Request::IDLE_ANIM_NAME) {
        return "Idle";
    }
    return animType == Request::CREATE_ANIM_NAME ? "Create" : animType;
}

Value viewConfigFor(const std::string& name, GameChip* chip) {
    const Value plain = Config::getPopupsConfig(name);
    const bool isGoal = !chip || (chip->isTaskAvailable() && context().get<FieldRules>().checkComplete(
                                                                 chip->record(), chip->type() == ChipTypes::SIMPLE));
    return isGoal ? plain : Config::getPopupsConfig(name + "NotTask").valueOr(plain);
}

void show(GameChipView* view, const Request& request, int layer) {
    // Before it is added, since a chip fits its view as that reaches the stage. The view was built in pixels of
    // this screen, and the field counts in units of the art: so a blast drawn as a view shows as large as the bone
    // animation that it stands in for.
    view->setScaleX(view->scaleX() / DisplayManager::viewScale());
    view->setScaleY(view->scaleY() / DisplayManager::viewScale());
    if (request.animContainer) {
        request.animContainer->addChild(view);
    } else if (context().level().field) {
        Ref<IngameDecorationLayerController>& layers = ofGame().layers;
        layers = layers ? layers : make<IngameDecorationLayerController>(context().level().field->layerForeground);
        if (!layers->addChildAtLayer(view, layer)) {
            context().level().field->layerForeground->addChild(view);
        }
    } else {
        view->dispose();
        return;
    }
    view->activateTweens();
    view->checkAnimations();
    view->updateMasks();
    request.onAddToStage(view);
}

void complete(GameChipView* view, const Request& request) {
    Decorating& game = ofGame();
    --game.activeCount;
    request.completeCallback(request.chipView);
    if (game.layers && game.layers->hasChild(view)) {
        game.layers->removeChild(view);
    }
    view->removeFromParent(true);
}

} // namespace

void IngameElementsDecorationsManagerConfig::describe(Members<IngameElementsDecorationsManagerConfig>& members) {
    members.setter("defaultDuration", &IngameElementsDecorationsManagerConfig::setDefaultDuration);
    members.field("decorationsNames", &IngameElementsDecorationsManagerConfig::decorationsNames).asMap();
}

namespace {

/// The view settings of the decoration that the request shows; null where it has none.
Value decorationOf(const Request& request) {
    readConfig();
    const Value name = lookUp(kindOf(request.animType), request);
    return name ? viewConfigFor(name.toString(), request.chip) : Value();
}

/// How long a decoration of those view settings shows before it calls back: its own "duration", or the default.
double secondsOf(const Value& viewConfig) {
    const Value ownDuration = viewConfig["duration"].toNumber();
    return ownDuration ? ownDuration.toNumber() : ofGame().config->defaultDuration();
}

} // namespace

std::optional<double> IngameElementsDecorationsManager::lengthOf(const Request& request) {
    const Value viewConfig = decorationOf(request);
    if (viewConfig.isNull()) {
        return std::nullopt;
    }
    return secondsOf(viewConfig);
}

bool IngameElementsDecorationsManager::createBlowDecoration(const Request& request) {
    const Value viewConfig = decorationOf(request);
    if (viewConfig.isNull()) {
        return false;
    }
    Decorating& game = ofGame();
    const double seconds = secondsOf(viewConfig);
    const auto view = make<GameChipView>(viewConfig);
    view->setTouchable(request.touchable);
    if (request.position) {
        view->moveTo(request.position->x, request.position->y);
    }
    if (seconds != 0) {
        const int layer = lookUp("Layer", request).toInt();
        game.pending.hold(Clock::main().delayCall(callback([view, request, layer] { show(view, request, layer); }), 0));
    }
    if (seconds > 0) {
        ++game.activeCount;
        game.pending.hold(Clock::main().delayCall(callback([view, request] { complete(view, request); }), seconds));
    } else if (seconds == 0) {
        ++game.activeCount;
        complete(view, request);
    }
    request.playCallback(view);
    return true;
}

int IngameElementsDecorationsManager::countOfActiveAnimation() {
    const Decorating& game = ofGame();
    return game.needsCount ? game.activeCount : 0;
}

void IngameElementsDecorationsManager::destroy() {
    Decorating& game = ofGame();
    game.pending.cancel();
    game.activeCount = 0;
    game.layers.reset();
}

} // namespace skyrowan
