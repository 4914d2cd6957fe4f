/*
 * Turns a popups configuration into a display tree and runs its animations, tweens, masks and
 * alignment until disposal. The configuration's name is first resolved to a variant for the
 * orientation and aspect, then `initialize` clears the former content, reads the size, builds the
 * elements and files the tweens, in that order, since each step uses what the one before it left.
 * The element map it fills is what the lookups, the animation calls and the tweens work on. Raw
 * element lists are bound into records once and written back into the shared configuration, so
 * later views of the same entry reuse them.
 */
#include "game/ui/views/DialogView.h"

#include "engine/core/ClassKnown.h"
#include "engine/display/Button.h"
#include "engine/display/FrameClip.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/texts/Language.h"
#include "game/shell/views/LightsDecorationsManager.h"
#include "game/shell/views/MaskingSprite.h"
#include "game/shell/views/records/AnimationUIProperties.h"
#include "game/shell/views/records/TextUIProperties.h"
#include "game/shell/views/records/TweenUIProperties.h"
#include "game/ui/panels/BoundsGUIHelper.h"
#include "game/ui/views/DialogViewSharingController.h"
#include "game/ui/views/UIUtil.h"
#include "game/ui/views/builder/DialogUIBuilder.h"
#include "game/ui/views/builder/ElementGeometry.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// Passed as the repeat count for an animation that goes on until something stops it.
constexpr int ENDLESS = 0;

/// While it stands, new bone animations wait for their asset names instead of loading.
class AnimationHold {
public:
    // The member's initialiser has read the former state before this body runs. A hold that stands
    // inside another can therefore add waiting but not lift it: with the outer one held,
    // `AnimationHold(false)` still leaves the flag set.
    explicit AnimationHold(bool isHeld) { AnimationCreateHelper::setWaitForAssetsNames(_wasHeld || isHeld); }
    AnimationHold(const AnimationHold&) = delete;
    AnimationHold& operator=(const AnimationHold&) = delete;
    ~AnimationHold() { AnimationCreateHelper::setWaitForAssetsNames(_wasHeld); }

private:
    bool _wasHeld = AnimationCreateHelper::waitForAssetsNames();
};

/// An animation element, taken apart.
struct Player {
    std::string path;
    Ref<IBoneAnimation> animation;
    Ref<AnimationUIProperties> record;

    /// For one whose loading waits until the view plays it.
    void allowLoading() const {
        const auto& loading = record->loadingProperties;
        if (loading && loading->loadOnEvent == "" && !animation->loadAssetsEnabled()) {
            animation->setLoadAssetsEnabled(true);
        }
    }
    // Stopping on the current name keeps that name readable, and `awake` relies on it to resume
    // the same animation.
    void stop() const { animation->gotoAndStop(animation->currentAnimationName()); }
};

// Collects the elements that have both an animation record and an animation, in the map's order.
// The result holds its own paths and references, so callers don't walk `_elements` itself while
// they start or stop animations.
std::vector<Player> playersOf(const ElementMap& elements, std::string_view prefix = {}) {
    std::vector<Player> players;
    for (const auto& [path, element] : elements) {
        auto* record = asKnown<AnimationUIProperties>(element->properties().get());
        // A plain text prefix, not a path segment: "item1" also takes in "item10.glow". The empty
        // default takes in every path.
        if (record && element->animation() && path.starts_with(prefix)) {
            players.push_back({path, element->animation(), record});
        }
    }
    return players;
}

std::string aspectSuffix() {
    return "_" + DisplayManager::aspectRatioString();
}

// An absent key leaves the flag as it stood, also when a view is initialised a second time. A key
// that is present sets it to whether the value equals true.
void readFlag(bool& flag, const Value& config, std::string_view key) {
    if (config.has(key)) {
        flag = config[key] == Value(true);
    }
}

/// It looks without taking copies: a copy of a value writes the count of what it holds, and a copy of the process that
/// asks this of every entry its parent made would otherwise copy a page of its parent's for nearly each of them.
bool holdsRecords(const Value& elements) {
    // The first item answers for the whole list, because `recordsOf` replaces the list as one. An
    // empty list counts as not bound.
    return elements.isList() && !elements.items().empty() && elements.items().front().isObject();
}

/// Binds the raw list once; from then on the entry holds the records.
ElementRecords recordsOf(const Value& config) {
    const Value elements = config[DialogView::ELEMENTS_PROPERTY];
    if (holdsRecords(elements)) {
        return elements.to<ElementRecords>();
    }
    const ElementRecords records = make<DialogViewConfig>(config)->elements;
    // The reference is const, but the write reaches the map behind the value, which is how the
    // next view of the entry finds the records. If the binding above throws, this line is not
    // reached and the entry stays as it was.
    config.set(DialogView::ELEMENTS_PROPERTY, records);
    return records;
}

/// A popups entry where it lies, as `Config::getPopupsConfig` finds it, for a look that keeps nothing: a copy of the
/// entry would write its count, which a copy of the process shares with its parent.
const Value& popupsEntryOf(std::string_view name) {
    // Static, so that the reference returned for a missing name stays valid after the call.
    static const Value ABSENT;
    if (const std::size_t separator = name.find("::"); separator != std::string_view::npos) {
        // Drops everything up to and including the first separator: "pack::Alert" is looked up as
        // "Alert".
        name.remove_prefix(separator + 2);
    }
    const Value* entry = Config::instance().getConfigById(Config::POPUPS_CONFIG).members().find(name);
    return entry ? *entry : ABSENT;
}

// Content that can mask itself is handed the mask. For other content a masked image is made from
// the display, and the original is hidden only if that succeeds; otherwise the element stays
// visible without a mask.
void applyMask(const UIElement& element, DisplayObject* mask) {
    if (auto* masked = as<MaskingSprite>(element.content())) {
        masked->setMask(mask);
    } else if (UIUtil::createMaskedImage(element.display(), mask, true, true)) {
        element.display()->setVisible(false);
    }
}

} // namespace

std::vector<std::string> DialogView::namesWithRecords() {
    std::vector<std::string> names;
    // Read in place: every copy of windowless play asks at its end, and a copy would write the family's count.
    const Value& popups = Config::instance().getConfigById(Config::POPUPS_CONFIG);
    for (const auto& [name, config] : popups.members()) {
        const Value* elements = config.members().find(ELEMENTS_PROPERTY);
        if (elements && holdsRecords(*elements)) {
            names.emplace_back(name);
        }
    }
    return names;
}

void DialogView::bindRecordsOf(const std::vector<std::string>& names) {
    // Read in place, and an entry already bound is passed by: windowless play asks again before every copy that it
    // makes, and a copy of the entry, or of the records that it holds, would write their counts on pages that the
    // process shares with its parent and its copies.
    const Value& popups = Config::instance().getConfigById(Config::POPUPS_CONFIG);
    for (const std::string& name : names) {
        const Value* config = popups.members().find(name);
        // Checked before `members()` is asked for the elements, so names that are unknown or whose
        // entry is no map are passed over.
        if (!config || !config->isMap()) {
            continue;
        }
        const Value* elements = config->members().find(ELEMENTS_PROPERTY);
        if (!elements || holdsRecords(*elements)) {
            continue;
        }
        try {
            recordsOf(*config);
        } catch (const std::exception&) {
            // The entry stays raw, and the view that builds it meets the fault as it would have.
        }
    }
}

// Tries the most specific name first. For "Foo" in portrait, with an aspect suffix "_A", the order
// is "Foo_portrait_A", "Foo_portrait", "Foo_A" and last "Foo". In landscape nothing is added for
// the orientation, so "Foo_A" comes first and then "Foo". The plain name is returned even if it
// has no entry, so the caller must still allow for an absent configuration.
std::string DialogView::getCorrectConfigName(std::string_view name, bool isLandscape, ConfigLookup lookup) {
    const std::string base(name);
    const std::string oriented = base + std::string(isLandscape ? "" : PORTRAIT_ORIENTATION_PREFIX);
    for (const std::string& variant : {oriented + aspectSuffix(), oriented, base + aspectSuffix()}) {
        if (!(lookup ? lookup(variant).isNull() : popupsEntryOf(variant).isNull())) {
            return variant;
        }
    }
    return base;
}

// Undoes `getCorrectConfigName` for the present screen: with the suffix "_A", "Foo_portrait_A"
// becomes "Foo_A" and then "Foo". The suffix is computed now, so one that belongs to another
// aspect ratio is not removed.
std::string DialogView::getConfigNameBase(std::string_view name) {
    return StringUtils::replaceFirst(StringUtils::replaceFirst(name, PORTRAIT_ORIENTATION_PREFIX, ""), aspectSuffix(),
                                     "");
}

Value DialogView::configOf(std::string_view name) {
    return Config::getPopupsConfig(getCorrectConfigName(name, DisplayManager::isLandscapeOrientation()));
}

void DialogView::construct(const Value& config, const std::optional<std::string>& id) {
    Sprite::construct();
    // A virtual call, made here and not in the C++ constructor, so a derived class's override is
    // the one that runs.
    initialize(config, id);
}

void DialogView::initialize(const Value& config, const std::optional<std::string>& id) {
    // Must come before `_id` changes, since the controller finds views by their id.
    context().one<DialogViewSharingController>().removeDialogView(this);
    removeElements();
    // An id that is passed wins even when it is empty; the configuration's is read only when none
    // is passed. `clone` depends on this: its default empty id keeps the copy from registering
    // under the id of the view it was made from.
    _id = id.value_or(config[ID_PROPERTY].isString() ? config[ID_PROPERTY].toString() : "");
    if (config.isNull()) {
        return;
    }
    readSizeAndFlags(config);
    buildElements(config);
    // Asked after the elements are built, because without a configured size `width()` and
    // `height()` measure the content. A view without an id or without extent is not shared.
    if (!_id.empty() && width() != 0 && height() != 0) {
        context().one<DialogViewSharingController>().addDialogView(this);
    }
    _tween = config.has(TWEEN_PROPERTY) ? make<UIElementTweens>(config[TWEEN_PROPERTY]) : nullptr;
    _elementsTweens = config[ELEMENTS_TWEENS_PROPERTY];
    // Comes last, as it walks the built children and elements and reads both tween settings from
    // just above.
    initalizeTweens();
}

void DialogView::readSizeAndFlags(const Value& config) {
    if (config.has(CONFIG_NAME_PROPERTY)) {
        _configName = config[CONFIG_NAME_PROPERTY].toString();
    }
    // Sizes are fractions of `baseSize()`: on a stage of 1000 by 600, a width of 0.5 becomes 300.
    // They must be known before `buildElements`, which lays the elements out within them.
    _width = config[WIDTH_PROPERTY].valueOr(0).toNumber() * baseSize();
    _height = config[HEIGHT_PROPERTY].valueOr(0).toNumber() * baseSize();
    if (!config[SHARE_BOUNDS_KEY_PROPERTY].isNull()) {
        shareBounds(config[SHARE_BOUNDS_KEY_PROPERTY].toString());
    }
    readFlag(_ignoreRealBounds, config, IGNORE_REAL_BOUNDS_PROPERTY);
    readFlag(_skipBackButtonAction, config, SKIP_BACK_BUTTON_ACTION_PROPERTY);
    readFlag(_forceReinit, config, FORCE_REINIT_PROPERTY);
}

void DialogView::shareBounds(const std::string& key) {
    // Takes the callback off the former key while storing the new one, so a view that is
    // initialised again under another key does not stay published under the old.
    BoundsGUIHelper::removeBoundsCallback(std::exchange(_shareBoundsKey, key), this);
    // The callback holds the view weakly: publishing bounds does not keep the view alive, and once
    // it is gone the answer is no rectangle. Position and size are read at each call, so they
    // follow the view as it moves.
    BoundsGUIHelper::addBoundsCallback(key, this, [view = Weak(this)]() -> std::optional<Rectangle> {
        if (!view) {
            return std::nullopt;
        }
        const Point origin = view->localToGlobal({});
        return Rectangle{origin.x, origin.y, view->width(), view->height()};
    });
}

void DialogView::buildElements(const Value& config) {
    if (config[ELEMENTS_PROPERTY].isNull()) {
        return;
    }
    // Stands until the function returns, so it covers the creation of the elements below; the
    // former setting comes back even if the building throws.
    const AnimationHold hold(config[DISABLE_ANIMATIONS_PROPERTY] == Value(true));
    _elements = DialogUIBuilder::createUIFromObject(this, recordsOf(config), _width, _height);
}

// Tweens go first, while the displays they are filed for still exist. The map is emptied before
// the loop, so a lookup made during the disposal finds no half-disposed element. With the size
// back at zero, `width()` and `height()` measure whatever children remain.
void DialogView::removeElements() {
    removeTweens();
    resetSleepingElements();
    const ElementMap elements = std::exchange(_elements, {});
    for (const auto& [path, element] : elements) {
        context().one<LightsDecorationsManager>().removeDisplayObjectLights(element->display());
        // With it goes all that it holds, a block's animation included.
        element->display()->removeFromParent(true);
        element->dispose();
    }
    _width = 0;
    _height = 0;
}

// The view is withdrawn from the editor, the published bounds and the sharing controller before
// its content goes, so none of them is left with a view that is being taken apart. The base class
// is disposed of last.
void DialogView::dispose() {
    if (const Ref<ILayoutEditor> editor = std::exchange(_layoutEditor, nullptr)) {
        editor->removeBorders();
    }
    BoundsGUIHelper::removeBoundsCallback(_shareBoundsKey, this);
    context().one<DialogViewSharingController>().removeDialogView(this);
    removeElements();
    DisposeUtil::disposeSprite(this);
    Sprite::dispose();
}

// Builds a second view from the configuration instead of copying the display tree. The stored name
// is reduced to its base and resolved again, so a copy made after the screen has turned gets the
// variant for the new orientation. Position, size and pivot are carried over; changes made to
// single elements are not. Gives null without a stored name, without an entry, or when the copy
// has no extent.
Ref<DialogView> DialogView::clone(const std::string& id) const {
    const Value config = _configName.empty() ? Value() : configOf(getConfigNameBase(_configName));
    if (config.isNull()) {
        return nullptr;
    }
    const auto copy = make<DialogView>(config, id);
    if (copy->width() == 0 || copy->height() == 0) {
        // Construction may already have published the copy's bounds, and `dispose` takes them
        // back.
        copy->dispose();
        return nullptr;
    }
    copy->moveTo(x(), y());
    copy->setSize(width(), height());
    copy->setPivotX(pivotX());
    copy->setPivotY(pivotY());
    return copy;
}

int DialogView::baseSize() const {
    // The shorter side of the stage, so the same fraction gives the same size in landscape and
    // portrait.
    return std::min(DisplayManager::stageWidth(), DisplayManager::stageHeight());
}

double DialogView::width() const {
    // The absolute value keeps a mirrored view's width positive: 300 at a scale of -0.5 gives 150.
    return _width > 0 ? _width * std::abs(scaleX()) : Sprite::width();
}

double DialogView::height() const {
    return _height > 0 ? _height * std::abs(scaleY()) : Sprite::height();
}

double DialogView::unscaledWidth() const {
    // Measured in the view's own space, which leaves its own scale out. The qualified call passes
    // by the override below.
    return _width > 0 ? _width : Sprite::getBounds(this).width;
}

double DialogView::unscaledHeight() const {
    return _height > 0 ? _height : Sprite::getBounds(this).height;
}

Rectangle DialogView::getBounds(const DisplayObject* targetSpace) const {
    // Reports the configured rectangle from the view's origin, so children that reach beyond it do
    // not enlarge the bounds. Without both configured sizes the flag has no effect.
    if (_ignoreRealBounds && _width > 0 && _height > 0) {
        return boundsIn(targetSpace, {0, 0, _width, _height});
    }
    return Sprite::getBounds(targetSpace);
}

void DialogView::alignPivot(std::string_view horizontal, std::string_view vertical) {
    Sprite::alignPivot(horizontal, vertical);
    _hAlign = horizontal;
    _vAlign = vertical;
}

Point DialogView::getTargetPoint(const std::string& boundsKey) const {
    if (boundsKey.empty()) {
        return {};
    }
    const Rectangle target = BoundsGUIHelper::getBounds(boundsKey).value_or(Rectangle());
    // The sizes are cut to whole numbers before halving, so a width of 101 adds 50. The middle is
    // a stage position until `globalToLocal` brings it into this view's space.
    return globalToLocal({target.x + (toInt32(target.width) >> 1), target.y + (toInt32(target.height) >> 1)});
}

Ref<UIElement> DialogView::getElementByName(std::string_view path) const {
    const auto found = _elements.find(path);
    return found == _elements.end() ? nullptr : found->second;
}

Ref<DisplayObject> DialogView::getDisplayByName(std::string_view path) const {
    const auto element = getElementByName(path);
    return element ? element->display() : nullptr;
}

Ref<Sprite> DialogView::getSpriteByName(std::string_view path) const {
    return as<Sprite>(getDisplayByName(path));
}

// Image and frame clip elements are sprites that hold their picture as the first child. Gives null
// for an unknown path, another kind of element or an empty sprite; the returned pointer does not
// own the child.
DisplayObject* DialogView::firstChildOf(std::string_view path) const {
    const auto sprite = getSpriteByName(path);
    return sprite && sprite->numChildren() > 0 ? sprite->getChildAt(0) : nullptr;
}

Ref<Image> DialogView::getImageByName(std::string_view path) const {
    return as<Image>(firstChildOf(path));
}

Ref<FrameClip> DialogView::getFrameClipByName(std::string_view path) const {
    return as<FrameClip>(firstChildOf(path));
}

Ref<Button> DialogView::getButtonByName(std::string_view path) const {
    return as<Button>(getDisplayByName(path));
}

Ref<TextField> DialogView::getTextFieldByName(std::string_view path) const {
    return as<TextField>(getDisplayByName(path));
}

Ref<IBoneAnimation> DialogView::getAnimationByName(std::string_view path) const {
    const auto element = getElementByName(path);
    return element ? element->animation() : nullptr;
}

Ref<IParticleAnimation> DialogView::getParticleByName(std::string_view path) const {
    const auto element = getElementByName(path);
    return element ? element->particles() : nullptr;
}

std::string DialogView::getNameByElement(const DisplayObject* object) const {
    for (const auto& [path, element] : _elements) {
        // The null check matters because an element may have no content, and a null object would
        // then match it.
        if (object && (element->display().get() == object || element->content() == object)) {
            return path;
        }
    }
    return {};
}

void DialogView::setElementVisible(std::string_view path, bool visible) const {
    if (const auto display = getDisplayByName(path)) {
        display->setVisible(visible);
    }
}

void DialogView::setElementText(std::string_view path, std::string text) const {
    if (const auto field = getTextFieldByName(path)) {
        field->setText(std::move(text));
    }
}

// Starts from the configured text each time, not from what is shown, so the placeholders are still
// there on a second call: "{0}/{1}" can be filled with 3 and 5, and later with 4 and 5. Fields and
// buttons take the result; other elements are left alone.
void DialogView::fillElementText(std::string_view path, const ValueList& values) {
    const auto element = getElementByName(path);
    const TextUIProperties* record = element ? element->properties()->textRecord() : nullptr;
    if (!record) {
        return;
    }
    if (auto* field = as<TextField>(element->display())) {
        field->setText(Language::getText(record->text, values));
    } else if (auto* button = as<Button>(element->display())) {
        button->setText(Language::getText(record->text, values));
    }
}

void DialogView::updateMasks() {
    for (const auto& [path, element] : _elements) {
        // The mask is itself an element of this view, found by its path. Where the name finds
        // none, the element is left as it is.
        if (const auto mask = getDisplayByName(element->properties()->maskName)) {
            applyMask(*element, mask);
        }
    }
}

void DialogView::updateAlignGroup() {
    for (const auto& [path, element] : _elements) {
        if (const auto& group = element->properties()->alignGroup; group && group->containerBounds) {
            spread(*group);
        }
    }
}

// Shares the free width equally before, between and after the visible members. In a container from
// 0 to 1, members 0.1 and 0.3 wide leave 0.6, so each of the three gaps is 0.2 and the members
// start at 0.2 and 0.5. Hidden members take no room and keep their position.
void DialogView::spread(const UIAlignGroupProperties& group) {
    std::vector<Ref<UIElement>> members;
    double usedWidth = 0;
    for (const std::string& path : group.childNames) {
        if (const auto member = getElementByName(path); member && member->display()->visible()) {
            members.push_back(member);
            usedWidth += member->properties()->bounds->width;
        }
    }
    // Members are placed in their order from left to right, not in the order of `childNames`; the
    // stable sort keeps the listed order for equal x.
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member->properties()->bounds->x; });
    // Members wider than the container together get a gap of zero and run on past its right edge.
    // The added one also keeps the divisor above zero when no member is visible.
    const double gap = std::max(0.0, group.containerBounds->width - usedWidth) / (std::ssize(members) + 1.0);
    double cursor = group.containerBounds->x;
    for (const auto& member : members) {
        Rectangle& bounds = *member->properties()->bounds;
        // The new x is kept in the element's record, so the next call sorts by it and arrives at
        // the same order.
        bounds.x = cursor + gap;
        cursor = bounds.right();
        // The record's x is in configuration units; the factor turns it into display units for
        // this view's size.
        member->display()->setX(bounds.x * getMultRect(*member->properties(), {_width, _height}).x);
    }
}

// Three sources are filed in turn: the view's own list for each direct child, each element's own
// list, and the lists that the configuration names by path. The old helper goes first, so calling
// this again does not file them twice.
void DialogView::initalizeTweens() {
    removeTweens();
    for (const auto& child : children()) {
        addTween(_tween, child);
    }
    for (const auto& [path, element] : _elements) {
        addTween(element->properties()->tween, element->display());
    }
    for (const auto& [path, entries] : _elementsTweens.members()) {
        if (!entries.items().empty()) {
            // The bare list is wrapped in a "tweens" map, the form in which the record is built.
            // With a null target, `addTween` looks the element up by its path and skips a path
            // that finds none.
            addTween(make<UIElementTweens>(Value::map({{"tweens", entries}})), nullptr, path);
        }
    }
}

void DialogView::addTween(const UIElementTweens* list, DisplayObject* target, std::string_view path) {
    if (!target) {
        target = getDisplayByName(path);
    }
    if (!list || !target) {
        return;
    }
    // Made with the first tween that is filed. A view without tweens thus keeps a null helper, and
    // `startTweensGroup` goes by that.
    if (!_tweensHelper) {
        _tweensHelper = make<ViewTweensHelper>();
    }
    _tweensHelper->setObjectTweens(target, list);
}

void DialogView::activateTweens() {
    // The local reference keeps the helper alive through both calls, even if something they set
    // off runs `removeTweens`.
    if (const auto helper = _tweensHelper) {
        helper->activate();
        helper->startTweens();
    }
}

void DialogView::removeTweens() {
    // The member is cleared before `destroy`, so a nested call finds nothing left to remove.
    if (const auto helper = std::exchange(_tweensHelper, nullptr)) {
        helper->destroy();
    }
}

double DialogView::startTweensGroup(std::string_view group, const GroupCallback& onComplete, bool restart) {
    if (_tweensHelper) {
        return _tweensHelper->startTweensGroup(group, onComplete, restart);
    }
    // The callback runs before this function returns, so it must not count on the caller having
    // stored the returned duration.
    onComplete(std::string(group));
    return ViewTweensHelper::NO_DURATION;
}

void DialogView::stopTweensGroup(std::string_view group, bool reset) {
    if (_tweensHelper) {
        _tweensHelper->stopTweensGroup(group, reset);
    }
}

// Starts only the animations with a `singleAnimationName`, and does so even if they are playing
// already. The others may be given leave to load here, but it takes `playAnimations` to start
// them.
void DialogView::checkAnimations() {
    for (const Player& player : playersOf(_elements)) {
        player.allowLoading();
        if (!player.record->singleAnimationName.empty()) {
            player.animation->playAnimation(player.record->singleAnimationName, player.record->repeatCount);
        }
    }
}

void DialogView::stopAnimations(std::string_view prefix) {
    for (const Player& player : playersOf(_elements, prefix)) {
        if (player.animation->playing()) {
            player.stop();
        }
    }
}

void DialogView::playAnimations(std::string_view prefix) {
    for (const Player& player : playersOf(_elements, prefix)) {
        // An animation that is under way is not started over.
        if (player.animation->playing()) {
            continue;
        }
        // Lifts the wait that an `AnimationHold` may have set while the view was built; a view
        // built with "disableAnimations" starts its animations through here.
        player.animation->setWaitForAssetsNames(false);
        player.allowLoading();
        if (player.record->singleAnimationName.empty()) {
            player.animation->playAnimation(player.record->animationName, ENDLESS);
        } else {
            player.animation->playAnimation(player.record->singleAnimationName, player.record->repeatCount);
        }
    }
}

void DialogView::sleep() {
    // A second call changes nothing, so the list keeps the animations that the first one stopped.
    if (std::exchange(_isSleeping, true)) {
        return;
    }
    for (const Player& player : playersOf(_elements)) {
        if (player.animation->playing()) {
            player.stop();
            // Only what was playing is noted, so `awake` does not start animations that stood
            // still before. Paths are kept instead of references, and are looked up again on
            // waking.
            _sleepingElementsNames.push_back(player.path);
        }
    }
}

void DialogView::awake() {
    if (!std::exchange(_isSleeping, false)) {
        return;
    }
    // The list is emptied before anything plays, so a new `sleep` starts from a clean one. An
    // element that has gone, or that someone has started meanwhile, is passed over.
    for (const std::string& path : std::exchange(_sleepingElementsNames, {})) {
        if (const auto animation = getAnimationByName(path); animation && !animation->playing()) {
            animation->playAnimation(animation->currentAnimationName(), ENDLESS);
        }
    }
}

// Forgets the sleep without resuming anything. `removeElements` needs this, because the noted
// paths belong to elements that are about to go and could match new ones after a rebuild.
void DialogView::resetSleepingElements() {
    _isSleeping = false;
    _sleepingElementsNames.clear();
}

} // namespace skyrowan
