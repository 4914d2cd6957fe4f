/*
 * Binds the configured records of an episode or a locker and builds display objects from them.
 * `getMapDecoration` first asks whether a win has retired the record, then builds by the record's
 * class and applies position, size, pivot and the other common settings in `place`. Locker parts
 * take a separate builder but share `place`. Episode records are normally stored back into the
 * configuration, so what a caller changes in them is still there at the next call.
 */
#include "game/map/decorations/MapDecorationsHelper.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "foundation/utils/Mathf.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/EmptyAnimation.h"
#include "game/animation/bones/triggers/MapBehaviourDispatcher.h"
#include "game/map/MapAssetsHelper.h"
#include "game/map/decorations/ILockerDecoration.h"
#include "game/map/decorations/MapParticleBase.h"
#include "game/map/graphics/ShownMap.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/ui/widgets/ImageRecreatable.h"

#include <cmath>
#include <map>

namespace skyrowan {
namespace {

using Properties = MapDecorationProperties;

// Used when a clip's record gives no rate, or one of 0 or less.
constexpr int DEFAULT_FPS = 12;

Value entryOf(const std::string& realm) {
    return Config::getPositionConfig("MapAnimations" + Realms::getRealmAlias(realm));
}

bool isSet(double number) {
    return !std::isnan(number);
}

// Later settings override earlier ones: width and height, then `scale`, then `scaleX` and
// `scaleY`. For a natural size of 200 by 100, a width of 100 alone scales both axes by 0.5, while
// width 100 with height 100 gives 0.5 across and 1 down.
void applyScale(DisplayObject& object, const Properties& record) {
    if (isSet(record.width)) {
        object.setWidth(record.width);
        object.setScaleY(object.scaleX());
    }
    if (isSet(record.height)) {
        object.setHeight(record.height);
        // With a width given, its scale is kept; otherwise the height sets both axes, which keeps
        // the proportions.
        object.setScaleX(isSet(record.width) ? object.scaleX() : object.scaleY());
    }
    if (isSet(record.scale)) {
        object.setScaleX(record.scale);
        // Only the horizontal scale keeps the sign: -0.5 gives -0.5 across and 0.5 down.
        object.setScaleY(std::abs(record.scale));
    }
    // The division comes last and applies to whichever scale was chosen, so a scale of 0.5 at a
    // text scale of 2 ends as 0.25.
    object.setScaleX((isSet(record.scaleX) ? record.scaleX : object.scaleX()) / DisplayManager::textScale());
    object.setScaleY((isSet(record.scaleY) ? record.scaleY : object.scaleY()) / DisplayManager::textScale());
}

void applyPivot(DisplayObject& object, const Properties& record) {
    if (isSet(record.pivotX) || isSet(record.pivotY)) {
        // Dividing by the scale gives back the unscaled width, and the absolute value allows for
        // mirroring: width 100 at scale -0.5 is 200, so a share of 0.5 puts the pivot at 100. If
        // just one share is set, the other is NaN and becomes 0.
        object.setPivotX(zeroIfNaN(std::abs(object.width() / object.scaleX()) * record.pivotX));
        object.setPivotY(zeroIfNaN(std::abs(object.height() / object.scaleY()) * record.pivotY));
    } else if (!record.hAlign.empty() || !record.vAlign.empty()) {
        object.alignPivot(Align::isValidHorizontal(record.hAlign) ? record.hAlign : Align::LEFT,
                          Align::isValidVertical(record.vAlign) ? record.vAlign : Align::TOP);
    }
}

/// Starts from the natural size, so that it may be done again once an animation knows its own.
void applySize(DisplayObject& object, const Properties& record) {
    // Width and height would be measured on the turned object, so the rotation is taken off while
    // sizing and put back afterwards.
    const double rotation = object.rotation();
    object.setRotation(0);
    object.setScale(1);
    applyScale(object, record);
    applyPivot(object, record);
    object.setRotation(rotation);
}

void place(DisplayObject& object, const Properties& record) {
    // A coordinate that is not set leaves the object where its builder put it.
    object.moveTo(isSet(record.x) ? record.x : object.x(), isSet(record.y) ? record.y : object.y());
    applySize(object, record);
    if (isSet(record.rotation)) {
        object.setRotation(toRadians(record.rotation));
    }
    if (isSet(record.alpha)) {
        object.setAlpha(record.alpha);
    }
    object.setVisible(record.visible);
    object.setTouchable(record.touchable);
    // The display name is the layer number, not the record's name, so a lookup by decoration name
    // has to go through the records.
    object.setName(std::to_string(record.layer == Properties::NOT_GIVEN ? 0 : record.layer));
}

/// It stays for the one return to the map that follows its level's first win.
bool isRetired(const Properties& record) {
    const int level = record.lastAvaliableLevel;
    if (level == Properties::NOT_GIVEN) {
        return false;
    }
    const auto result = Main::userModel()->getLevelFromHistory(level, context().flags().realm);
    const LevelInfo* current = context().flags().currentLevel;
    // A missing current level also counts as just won. With `lastAvaliableLevel` 40 and a score
    // above 1, the decoration stays while level 40 is newly complete and goes once that flag is
    // off or another level is current.
    const bool isJustWon = context().flags().isNewLevelComplete && (!current || current->idLevel() == level);
    return result && result->scores() > 1 && !isJustWon;
}

Ref<DisplayObject> buildAnimation(MapBoneAnimationProperties& record) {
    const Ref<IBoneAnimation> animation = AnimationCreateHelper::createAnimation(&record);
    if (DisplayManager::fullscreen() && Realms::isRegular()) {
        animation->setAtlasName(MapAssetsHelper::fullscreenAssetsPrefix() + animation->atlasName());
    }
    animation->setCurrentAnimationName(record.animationName);
    animation->activateTrigger(record.triggerSettings);
    if (!record.skin.empty()) {
        animation->setSkin(record.skin);
    }
    // The reference to the animation is weak, as the animation is given this callback and would
    // otherwise keep itself alive; the record is held strongly, so its sizes are there when the
    // callback runs.
    const auto resize = [view = Weak<DisplayObject>(animation), sizes = Ref<Properties>(&record)] {
        applySize(*view, *sizes);
    };
    // Atlas, animation name, triggers and skin are all set before this call, so that
    // initialisation starts from them.
    animation->init(callback(resize));
    return animation;
}

Ref<DisplayObject> buildImage(const MapImageProperties& record) {
    // The name is copied, so the image can look its texture up again without the record.
    const auto findTexture = [name = record.textureName] { return DisplayManager::getTexture(name); };
    if (!findTexture()) {
        return nullptr;
    }
    const auto image = make<ImageRecreatable>(findTexture());
    image->setGetTextureHandler(findTexture);
    return image;
}

// Triggers are grouped by path so that an animation gets all of its own in one call, in their
// listed order. Those without a path, and paths that the view does not have, are passed over.
void handOutTriggers(const DialogView& view, const IBoneAnimation::Triggers& triggers) {
    std::map<std::string, IBoneAnimation::Triggers> byPath;
    for (const auto& trigger : triggers) {
        if (trigger && !trigger->animViewPath.empty()) {
            byPath[trigger->animViewPath].push_back(trigger);
        }
    }
    for (const auto& [path, group] : byPath) {
        if (const Ref<IBoneAnimation> animation = view.getAnimationByName(path)) {
            animation->activateTrigger(group);
        }
    }
}

Ref<DisplayObject> buildView(const MapDecorationViewProperties& record) {
    const Value config = DialogView::configOf(record.configName);
    if (!config) {
        return nullptr;
    }
    const bool isAnimated = record.allowBoneAnimations || !Realms::isRegular();
    // This setting is shared by whatever creates animations, so it is switched on just for the
    // construction of this view and reset right after it.
    AnimationCreateHelper::setWaitForAssetsNames(!isAnimated);
    const auto view = make<DialogView>(config, record.name);
    AnimationCreateHelper::setWaitForAssetsNames(false);
    handOutTriggers(*view, record.triggerSettings);
    view->updateMasks();
    if (isAnimated) {
        view->checkAnimations();
    }
    view->activateTweens();
    return view;
}

Ref<DisplayObject> buildParticles(const MapParticlesProperties& record) {
    if (record.particle.empty()) {
        return nullptr;
    }
    const auto particles = make<MapParticleBase>(record.particle, record.textureName);
    particles->setBorder(record.border);
    return particles;
}

// Prefix frames a1 and a2 with the names "empty" and "b" give a1, a2, blank, b; reversed, the
// whole list becomes b, blank, a2, a1. Textures that are not found are dropped, so the clip may be
// shorter than its record says.
std::vector<Ref<Texture>> framesOf(const MapFrameClipProperties& record) {
    std::vector<Ref<Texture>> frames;
    if (const std::string& prefix = record.texturePrefix; !prefix.empty()) {
        frames = record.fromPool ? ImageManagerMobile::getTextures(prefix) : DisplayManager::getTextures(prefix);
    }
    for (const std::string& name : record.textures) {
        if (name == "empty") {
            frames.push_back(ImageManagerMobile::getEmptyTexture());
        } else if (!name.empty()) {
            frames.push_back(record.fromPool ? ImageManagerMobile::getTexture(name) : DisplayManager::getTexture(name));
        }
    }
    std::erase(frames, nullptr);
    if (record.reversed) {
        std::reverse(frames.begin(), frames.end());
    }
    return frames;
}

Ref<DisplayObject> buildClip(MapFrameClipProperties& record) {
    const auto frames = framesOf(record);
    if (frames.empty()) {
        return nullptr;
    }
    const auto clip = make<FrameClipRecreatable>(frames, record.fps > 0 ? record.fps : DEFAULT_FPS);
    // The handler holds the record and collects the frames anew, by the same rules as the first
    // time.
    clip->setGetTextureHandler([source = Ref(&record)] { return framesOf(*source); });
    Clock::main().add(clip);
    return clip;
}

Ref<DisplayObject> buildByKind(Properties* record) {
    if (auto* animation = as<MapBoneAnimationProperties>(record)) {
        return buildAnimation(*animation);
    }
    // Particle records derive from image records, so this test must come before the one for
    // images, or an emitter would be built as a picture.
    if (auto* particles = as<MapParticlesProperties>(record)) {
        return buildParticles(*particles);
    }
    if (auto* image = as<MapImageProperties>(record)) {
        return buildImage(*image);
    }
    if (auto* view = as<MapDecorationViewProperties>(record)) {
        return buildView(*view);
    }
    auto* clip = as<MapFrameClipProperties>(record);
    return clip ? buildClip(*clip) : nullptr;
}

// A view name takes precedence: if its configuration is missing there is no part, even when a
// texture is named as well.
Ref<ILockerDecoration> buildLockerPart(const MapContentLockerProperties& record) {
    if (record.viewConfigName.empty()) {
        return record.textureName.empty() ? nullptr : make<Cloud>(record.textureName);
    }
    const Value config = DialogView::configOf(record.viewConfigName);
    const double baseSize = ShownMap::backgroundWidth() * DisplayManager::textScale();
    return config ? make<ContentLockerView>(config, record.viewConfigName, baseSize) : nullptr;
}

} // namespace

MapDecorationList MapDecorationsHelper::getMapObjectsConfigForEpisode(int episodeId, const std::string& realm) {
    const Value entry = entryOf(realm);
    const std::string key = fmt::format("episode_{}", episodeId);
    if (entry[key].isNull()) {
        return {};
    }
    if (const auto* bound = entry[key].toObject<DecorationPropertiesObject>()) {
        return bound->elements;
    }
    const auto bound = make<DecorationPropertiesObject>(entry[key]);
    if (!DebugSwitches::isIntegrationMode()) {
        // The bound object replaces the raw entry, so later calls return the same records, along
        // with any parallax values set on them. In integration mode nothing is stored and each
        // call binds afresh.
        entry.set(key, bound);
    }
    return bound->elements;
}

Ref<DisplayObject> MapDecorationsHelper::getMapDecoration(const std::string&, MapDecorationProperties* record) {
    Ref<DisplayObject> decoration;
    if (record && isRetired(*record)) {
        // A retired record yields an object rather than null, so callers can tell it from one that
        // could not be built. It skips `place`, so it has none of the record's settings.
        decoration = make<EmptyAnimation>();
    } else if ((decoration = buildByKind(record))) {
        place(*decoration, *record);
    }
    // Sent on every call, also when nothing was built.
    context().one<MapBehaviourDispatcher>().dispatchBehaviourEvent(BehaviourEvent::ON_MAP_DECORATION_CREATED);
    return decoration;
}

std::optional<MapDecorationsHelper::LockerParts>
MapDecorationsHelper::getContentLockerAnimation(const std::string& type, const std::string& realm) {
    const Value partMap = entryOf(realm)[type];
    if (partMap.isNull()) {
        return std::nullopt;
    }
    LockerParts parts;
    for (const auto& [key, entry] : partMap.members()) {
        const auto record = make<MapContentLockerProperties>();
        // The name is set before the binding, so that it is already there for fields that take
        // their default from it.
        record->name = key;
        record->fromObject(entry);
        if (const Ref<ILockerDecoration> part = buildLockerPart(*record)) {
            place(part->sprite(), *record);
            part->key = key;
            // A layer that is not given is -1 and becomes 0.
            part->layer = std::max(0, record->layer);
            part->tweens = record->tweens;
            part->angle3dX = record->angle3dX;
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace skyrowan
