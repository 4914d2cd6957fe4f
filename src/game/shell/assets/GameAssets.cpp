/*
 * Holds the asset store and moves whole sets of assets in and out of it. A load first queues names
 * through `AssetQueuer`, and `loadSet` then starts the store's queue, with progress and completion
 * passing through the handlers here. The store and the progress listener live in the context, and
 * `createAssetManager` has to run before anything is queued, added or removed. Screens get a
 * descriptor, load it, and later dispose of it with the same lists.
 */
#include "game/shell/assets/GameAssets.h"

#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Xml.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/utils/StringUtils.h"
#include "game/shell/Realms.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/assets/AssetQueuer.h"
#include "game/shell/assets/AssetsDescriptor.h"
#include "game/shell/assets/AssetsNamesConfig.h"
#include "game/shell/assets/DamagedFiles.h"
#include "game/shell/assets/ScreenAnimationAssets.h"
#include "game/shell/device/DeviceServicesUtil.h"

namespace skyrowan {
namespace {

using Names = GameAssets::Names;

/// The interface's atlas, which every first screen shows, the map as much as a level: its page is the largest that
/// such a screen draws, and a painting that begins its read waits for it longest.
constexpr std::string_view INTERFACE_ATLAS = "ui";

struct Assets {
    Ref<AssetManager> store;
    Callback<double> progressListener;
};

Assets& assets() {
    return context().one<Assets>();
}

// Only an absent list falls back to the configuration; an empty one is a choice to load none of
// that kind.
Names orStartUpSet(const std::optional<Names>& names, const std::string& key) {
    return names ? *names : Config::getMobileConfig(key).to<Names>();
}

// Empty names go first, then each parameter is put in by its index: "episode_{0}" with {"3"}
// becomes "episode_3". A placeholder whose index has no parameter stays in the name.
Names setStringsParams(Names names, const Names& parameters) {
    std::erase(names, "");
    for (std::string& name : names) {
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            name = StringUtils::replaceFirst(name, fmt::format("{{{}}}", i), parameters[i]);
        }
    }
    return names;
}

/// Takes the asset back from the animation manager, and gives the name under which it is stored.
std::string releaseStateAsset(const std::string& name) {
    // The folder is taken off what is left once the skeletal prefix is gone, so the order matters.
    // `name` itself stays whole, because the check below still needs its prefix.
    const std::string file = AssetPrefix::removed(name, AssetPrefix::SKELETAL);
    const std::string stored = AssetPrefix::removed(file, AssetPrefix::INGAME_FOLDER);
    if (AssetPrefix::has(name, AssetPrefix::SKELETAL)) {
        context().get<ScreenAnimationAssets>().release(stored);
    }
    return stored;
}

void logMachine() {
    const Host& host = context().host();
    Log::info(fmt::format("Runtime: {}", Host::version()));
    Log::info("3D mode: " + host.driverInfo());
    Log::info(fmt::format("bounds: {} {}", DisplayManager::stageWidth(), DisplayManager::stageHeight()));
    Log::info(fmt::format("Scale factor: {}", DisplayManager::scaleFactor()));
    Log::info("Aspect ratio: " + DisplayManager::aspectRatioString());
    Log::info("Device details", DeviceServicesUtil::getPrintableDeviceInfo());
}

// Looks the listener up at each call, so one that is set or replaced during a load hears the rest
// of it.
void onSetProgress(double fraction) {
    assets().progressListener(fraction);
}

/// On the file threads, while the first screen's own files load, rather than when that screen is first painted.
void readInterfaceAhead() {
    // Does nothing when the set brought no such atlas.
    if (const Ref<TextureAtlas> atlas = assets().store->getTextureAtlas(INTERFACE_ATLAS)) {
        atlas->texture()->page()->prefetch();
    }
}

void onSetLoaded(const Callback<>& onComplete) {
    if (!onComplete) {
        Log::warning("GlintraManager - onAssetLoaded | invalid onCompleteHandler");
        return;
    }
    Log::chlog(Log::CH_GLINTRA, "Glintra manager loaded assets");
    // Cleared before the handler runs: the handler may start the next set and give it a listener,
    // which clearing afterwards would wipe out.
    assets().progressListener = nullptr;
    onComplete();
}

} // namespace

AssetManager* GameAssets::assetManager() {
    return assets().store;
}

// This and the getters below answer with an empty value while there is no store, so they may be
// called before `createAssetManager`.
Ref<Texture> GameAssets::getTexture(std::string_view name) {
    return assets().store ? assets().store->getTexture(name) : nullptr;
}

std::vector<Ref<Texture>> GameAssets::getTextures(std::string_view prefix) {
    return assets().store ? assets().store->getTextures(prefix) : std::vector<Ref<Texture>>{};
}

Ref<TextureAtlas> GameAssets::getTextureAtlas(std::string_view name) {
    return assets().store ? assets().store->getTextureAtlas(name) : nullptr;
}

XmlRef GameAssets::getXML(std::string_view name) {
    return assets().store ? assets().store->getXml(name) : nullptr;
}

Value GameAssets::getObject(std::string_view name) {
    return assets().store ? assets().store->getObject(name) : Value{};
}

std::string GameAssets::getObjectDigest(std::string_view name) {
    return assets().store ? assets().store->getObjectDigest(name) : std::string();
}

// From here on the adding, removing and queuing calls go straight to the store, which must exist
// by then.
void GameAssets::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    assets().store->addTextureAtlas(name, std::move(atlas));
}

void GameAssets::addTexture(const std::string& name, Ref<Texture> texture) {
    assets().store->addTexture(name, std::move(texture));
}

void GameAssets::addXml(const std::string& name, Xml document) {
    assets().store->addXml(name, std::move(document));
}

void GameAssets::addObject(const std::string& name, Value object) {
    assets().store->addObject(name, std::move(object));
}

void GameAssets::removeTextureAtlas(const std::string& name) {
    assets().store->removeTextureAtlas(name);
}

void GameAssets::removeTexture(const std::string& name) {
    assets().store->removeTexture(name);
}

// A string is taken as a path and formatted before it is queued; any other value is queued as the
// object itself, under the given name.
void GameAssets::enqueueWithName(const Value& asset, const std::string& name) {
    if (asset.isString()) {
        assets().store->enqueueWithName(AssetPaths::formatPath(asset.toString()), name);
    } else {
        assets().store->enqueueObject(asset, name);
    }
}

std::string GameAssets::checkOBB(const std::string& path) {
    return context().host().files().withExpansionFolder(path);
}

// Queues the set, then starts the load. Each list of the record is settled by itself, so a record
// that names only its atlases still gets the start-up fonts, particles and skeletons. Without a
// store it returns at once and `onComplete` is not called.
void GameAssets::startLoadAssets(Callback<> onComplete, const AssetsNamesConfig* names) {
    if (!assets().store) {
        return;
    }
    // Noted now, because `names` no longer tells the two cases apart once it points to a record.
    const bool isStartUpSet = !names;
    if (!names) {
        names = make<AssetsNamesConfig>();
        enqueueTextures();
    }
    AssetQueuer queue(*assets().store, names->assetsPath);
    queue.fonts(orStartUpSet(names->fontsNames, "fontsBitmap"));
    queue.atlases(orStartUpSet(names->atlasesNames, "atlases"));
    queue.particles(orStartUpSet(names->particlesNames, "particles"));
    queue.skeletons(orStartUpSet(names->skeletonsNames, "skeletons"));
    // The folder decides here, not the record: a given record without a path gets the level files
    // as well.
    if (!names->assetsPath) {
        queue.startLevels();
    }
    // The interface atlas is in the store only after the set has loaded, so its read is asked for
    // in the completion, just ahead of the caller's own handler.
    if (isStartUpSet) {
        onComplete = callback([onComplete] {
            readInterfaceAhead();
            onComplete();
        });
    }
    loadSet(std::move(onComplete));
    logMachine();
}

// Only queues; the textures arrive with the next set that is loaded. `startLoadAssets` relies on
// this when it calls here before it queues the rest.
void GameAssets::enqueueTextures(const std::optional<Names>& names, const std::optional<std::string>& folder,
                                 const Names& storeNames) {
    AssetQueuer(*assets().store, folder).textures(orStartUpSet(names, "textures"), storeNames);
}

// Builds a new descriptor at each call, so what one start adds to it does not turn up in the next.
Ref<AssetsDescriptor> GameAssets::getStateAssetsDescriptor(const std::string& stateId) {
    const Value lists = Config::getMobileConfig(Realms::getRealmAlias(stateId));
    const auto descriptor = make<AssetsDescriptor>();
    descriptor->setAtlases(lists["atlases"].to<Names>());
    descriptor->setSkeletons(lists["skeletons"].to<Names>());
    descriptor->setSounds(lists["sounds"].to<Names>());
    descriptor->setMusic(lists["music"].to<Names>());
    descriptor->setParticles(lists["particles"].to<Names>());
    // These two kinds have no configured list in the descriptor, so their names go where a start's
    // additions go.
    descriptor->additionalLevels = lists["levels"].to<Names>();
    descriptor->additionalFonts = lists["fontsBitmap"].to<Names>();
    return descriptor;
}

// Without a descriptor there is nothing to wait for, and `onComplete` runs before this call
// returns. Otherwise it runs once the store has worked through its queue.
void GameAssets::loadStateAssets(const AssetsDescriptor* descriptor, Callback<> onComplete, const Names& parameters) {
    if (!descriptor) {
        onComplete();
        return;
    }
    AssetQueuer queue(*assets().store);
    queue.particles(setStringsParams(descriptor->particles(), parameters));
    queue.skeletons(setStringsParams(descriptor->skeletons(), parameters));
    queue.atlases(setStringsParams(descriptor->atlases(), parameters));
    // The settings are read when the load starts: sounds or music that are off at that moment are
    // not queued, and switching them on later does not fetch them for this screen.
    if (SettingsConfig::Sound()) {
        queue.sounds(setStringsParams(descriptor->sounds(), parameters));
    }
    if (SettingsConfig::Music()) {
        // Music goes through the same queue as sounds, which is why `disposeStateAssets` lets both
        // go with `removeSound`.
        queue.sounds(setStringsParams(descriptor->music(), parameters));
    }
    queue.levels(setStringsParams(descriptor->additionalLevels, parameters));
    queue.fonts(setStringsParams(descriptor->additionalFonts, parameters));
    loadSet(std::move(onComplete));
}

// Undoes `loadStateAssets` for atlases, skeletons, sounds and music; fonts and levels stay in the
// store.
void GameAssets::disposeStateAssets(const AssetsDescriptor* descriptor) {
    if (!descriptor) {
        return;
    }
    AssetManager& store = *assets().store;
    // An atlas and its texture are stored under the same name, so both have to be removed.
    for (const std::string& name : descriptor->atlases()) {
        const std::string stored = releaseStateAsset(name);
        store.removeTexture(stored);
        store.removeTextureAtlas(stored);
    }
    for (const std::string& name : descriptor->skeletons()) {
        const std::string stored = releaseStateAsset(name);
        // The prefix tells how the skeleton is stored: with it as an object, without it as XML.
        if (AssetPrefix::has(name, AssetPrefix::SKELETAL)) {
            store.removeObject(stored);
        } else {
            store.removeXml(stored);
        }
    }
    // The sound and music settings are not asked here, since the player may have switched them off
    // after the set was loaded.
    for (const Names& names : {descriptor->sounds(), descriptor->music()}) {
        for (const std::string& name : names) {
            store.removeSound(name);
        }
    }
}

void GameAssets::setProgressListener(Callback<double> listener) {
    assets().progressListener = std::move(listener);
}

// True as soon as something is queued, even when `loadSet` has not started the queue yet.
bool GameAssets::isLoading() {
    return assets().store && assets().store->numQueuedAssets() > 0;
}

// Puts a new store in place of any earlier one, and ties its failed files to `DamagedFiles`. That
// link has to be made before the first load, or a failure in it would not be recorded for
// `stopIfNeededOnesFailed`.
void GameAssets::createAssetManager() {
    assets().store = make<AssetManager>();
    assets().store->setTrace(callback([](const std::string& path) { Host::trace("Enqueuing " + path); }));
    assets().store->addEventListener(AssetManager::FILE_FAILED, callback([](const Value& failure) {
                                         DamagedFiles::report(failure["path"].toString(), failure["reason"].toString(),
                                                              failure["isMissing"].toBool());
                                     }));
}

// Only writes a line in the log; recording a damaged file and telling the player hang on the
// `FILE_FAILED` listener.
void GameAssets::onAssetError(const std::string& text) {
    Log::warning("GlintraManager - onAssetError | " + text);
}

// Starts the store's whole queue, so whatever was queued earlier by `enqueueWithName` or
// `enqueueTextures` loads with this set and delays its completion.
void GameAssets::loadSet(Callback<> onComplete) {
    assets().store->loadQueue(callback([onComplete] { onSetLoaded(onComplete); }), callback(&onAssetError),
                              callback(&onSetProgress));
}

} // namespace skyrowan
