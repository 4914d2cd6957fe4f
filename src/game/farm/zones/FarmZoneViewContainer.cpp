/*
 * Holds a farm zone's place at a fixed size and builds the zone's view inside it on demand. An
 * invisible quad gives the slot its height, and both the view's scale and the positions of the
 * helper and its item come from that height. So setUp and setSize come before initView, which
 * passes the container itself to the view for its configurations. Later adding to or removing from
 * the display is passed on to whatever view exists at that moment.
 */
#include "game/farm/zones/FarmZoneViewContainer.h"

#include "engine/core/Numbers.h"
#include "engine/display/Quad.h"
#include "game/farm/zones/FarmZoneView.h"
#include "game/rules/farm/FarmAnimationsConfig.h"
#include "game/rules/farm/FarmPanelSettings.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

/// The x of an element's bounds: a parsed rectangle's, or the first of four numbers in a text.
double xOfBounds(const Value& bounds) {
    if (bounds.isMap()) {
        return bounds["x"].toNumber();
    }
    // A text must hold exactly three commas: "0.25,0.1,0.5,0.5" gives 0.25, while "0.25,0.1" falls
    // through to 0.
    if (bounds.isString()) {
        const std::string text = bounds.toString();
        const std::size_t comma = text.find(',');
        if (comma != std::string::npos && std::count(text.begin(), text.end(), ',') == 3) {
            return parseNumber(text.substr(0, comma));
        }
    }
    return 0;
}

} // namespace

void FarmZoneViewContainer::construct(const Value& zoneConfig, const std::string& zoneKey) {
    Sprite::construct();
    _zoneConfig = zoneConfig;
    _zoneKey = zoneKey;
    _area = make<Quad>(1, 1);
    _area->setAlpha(0);
    _area->setTouchable(false);
}

void FarmZoneViewContainer::setUp(FarmAnimationsConfig* farmAnimationsConfig,
                                  const Value& helperPersonageAnimationConfig,
                                  const Value& bossPersonageAnimationConfig, FarmZoneNuancesConfig* zoneNuancesConfig,
                                  double bgAspectRatio, FarmZoneData* zoneData) {
    _animationsConfig = farmAnimationsConfig;
    _helperPersonageAnimationConfig = helperPersonageAnimationConfig;
    _bossPersonageAnimationConfig = bossPersonageAnimationConfig;
    _zoneNuancesConfig = zoneNuancesConfig;
    _bgAspectRatio = bgAspectRatio;
    _zoneData = zoneData;
    // The flag lets setUp run again with new configurations without adding the listeners twice,
    // which would call the view's onShow and onHide twice.
    if (!std::exchange(_isWatchingStage, true)) {
        addEventListener(ADDED, callback(this, [this](Event& event) {
                             // An event whose target is another object is ignored, so only the
                             // container's own adding shows the view.
                             if (event.target() == this) {
                                 onAddedToStage();
                             }
                         }));
        addEventListener(REMOVED, callback(this, [this](Event& event) {
                             if (event.target() == this) {
                                 onRemovedFromStage();
                             }
                         }));
    }
}

void FarmZoneViewContainer::setSize(double side) {
    _area->setWidth(side);
    _area->setHeight(side);
    if (!_area->parent()) {
        addChild(_area);
    }
}

double FarmZoneViewContainer::height() const {
    return _area->height();
}

int FarmZoneViewContainer::helperId() const {
    return _zoneNuancesConfig ? _zoneNuancesConfig->helperId : -1;
}

void FarmZoneViewContainer::initView() {
    if (_view) {
        return;
    }
    _view = make<FarmZoneView>(_zoneConfig, _zoneKey);
    _view->setUp(this);
    // A slot of 600 with a view 1200 high gives a scale of 0.5. The floor of 1 keeps a view
    // without height from dividing by zero.
    const double scale = height() / std::max(_view->unscaledHeight(), 1.0);
    _view->setScale(scale);
    if (!_tutorialMode.empty()) {
        _view->setTutorialMode(std::exchange(_tutorialMode, {}));
    }
    addChild(_view);
}

void FarmZoneViewContainer::disposeView() {
    // The field is empty before the view goes, so code that runs during the removal finds no view,
    // and a later initView builds a fresh one.
    if (const auto view = std::exchange(_view, nullptr)) {
        view->removeFromParent(true);
    }
}

void FarmZoneViewContainer::onAddedToStage() {
    if (_view) {
        _view->onShow();
    }
}

void FarmZoneViewContainer::onRemovedFromStage() {
    if (_view) {
        _view->onHide();
    }
}

double FarmZoneViewContainer::positionOf(const std::string& elementName) const {
    const Value elements = _zoneConfig[DialogView::ELEMENTS_PROPERTY];
    if (elementName.empty() || elements.isNull()) {
        return 0;
    }
    double x = 0;
    bool found = false;
    if (elements.isList()) {
        // The last of that name counts.
        for (const Value& element : elements.items()) {
            if (element["name"].toString() == elementName) {
                x = element["bounds"].isMap() ? element["bounds"]["x"].toNumber() : 0;
                found = true;
            }
        }
    }
    if (!found && elements.isMap() && elements.has(elementName)) {
        x = xOfBounds(elements[elementName]["bounds"]);
    }
    // The configured x is a share of the slot's side: 0.25 in a slot of 600 gives 150. An element
    // that is not found gives 0.
    return x * height();
}

double FarmZoneViewContainer::helperPositionX() const {
    return _animationsConfig ? positionOf(_animationsConfig->helperContainerElementName) : 0;
}

double FarmZoneViewContainer::helperItemPositionX() const {
    return _animationsConfig ? positionOf(_animationsConfig->helperItemAnimationName) : 0;
}

void FarmZoneViewContainer::dispose() {
    // The view goes first, while the configurations it was set up from are still held here.
    disposeView();
    _animationsConfig = nullptr;
    _zoneNuancesConfig = nullptr;
    _zoneData = nullptr;
    Sprite::dispose();
}

} // namespace skyrowan
