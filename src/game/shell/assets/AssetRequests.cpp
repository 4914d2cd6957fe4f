/*
 * Serves requests for single assets while the game runs. What the store holds is answered without
 * a load; what it lacks is queued, and the requester is entered in `Waiting` until the load
 * reports back. Atlas requests wait by name and can be answered by any progress report that finds
 * the atlas in the store. Animations and particles wait by path, with a count of the files still
 * to end. Requests for something in flight join its list, so that one load can answer several of
 * them. Sounds use no list: they look into the store at each progress report.
 */
#include "game/shell/assets/AssetRequests.h"
#include "game/session/Context.h"

#include "game/shell/assets/GameAssets.h"

#include "engine/assets/TextureFile.h"
#include "engine/core/Faults.h"
#include "engine/time/Activity.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/assets/AssetQueuer.h"

#include <map>
#include <memory>

namespace skyrowan {
namespace {

using Names = GameAssets::Names;

struct AtlasRequest {
    Callback<TextureAtlas*> onLoaded;
    Callback<> onFailure;
};

/// An animation or an emitter that waits for some files.
struct FilesRequest {
    // Set to the number of missing files and lowered as each path ends; the request completes at
    // 0.
    std::size_t filesLeft = 0;
    Callback<> onComplete;
};

struct AnimationFile {
    std::string path;
    std::string storeName;
};

/// Who waits for what is in flight: by the name of an atlas, and by the path of a file.
struct Waiting {
    // An entry exists from the first request until its answer, and its presence tells later
    // requests that the files are already queued.
    std::map<std::string, std::vector<AtlasRequest>> atlases;
    std::map<std::string, std::vector<std::shared_ptr<FilesRequest>>> files;
};

Waiting& waiting() {
    return context().one<Waiting>();
}

AssetManager& store() {
    // Needs an asset manager, which `requestAtlas` and `requestSound` test for before they come
    // here.
    return *Ref(GameAssets::assetManager());
}

void answerAtlasRequest(const std::string& name, const AtlasRequest& request, bool isFinished) {
    // Looked up when the answer is given, which can be later than the report that caused it if the
    // application was inactive.
    const Ref<TextureAtlas> atlas = store().getTextureAtlas(name);
    if (atlas && request.onLoaded) {
        request.onLoaded(atlas);
    } else if (isFinished) {
        Log::warning("GlintraManager| textureAtlas not loading:", name);
        request.onFailure();
    }
}

/// The latest request is answered first.
void answerAtlasRequests(const std::string& name, bool isFinished) {
    // The entry leaves the map before any callback runs, so a callback that asks again starts a
    // new entry instead of changing the list being walked. Progress and the end of a load can both
    // come here for one name; the second finds nothing and returns.
    const auto entry = waiting().atlases.extract(name);
    if (!entry) {
        return;
    }
    for (auto request = entry.mapped().rbegin(); request != entry.mapped().rend(); ++request) {
        // The request is copied, because the answer may run after the extracted list is gone.
        const auto answer = [name, request = *request, isFinished] { answerAtlasRequest(name, request, isFinished); };
        guarded([&answer] { Activity::whenActive(callback(answer)); });
    }
}

void answerArrivedAtlases(double fraction) {
    // The names are gathered first, since answering removes entries from the map that this loop
    // walks.
    Names arrived;
    for (const auto& [name, requests] : waiting().atlases) {
        if (store().getTextureAtlas(name)) {
            arrived.push_back(name);
        }
    }
    for (const std::string& name : arrived) {
        answerAtlasRequests(name, fraction >= 1);
    }
}

void passTextureWhenActive(const std::string& name, const Callback<Texture*>& onLoaded) {
    // With no such texture in the store, `onLoaded` is not called at all.
    if (const Ref<Texture> texture = store().getTexture(name)) {
        Activity::whenActive(callback([onLoaded, texture] { onLoaded(texture); }));
    }
}

Names missingSkeletalAtlasFiles(const std::string& atlas, const std::string& graphicsType) {
    Names extensions;
    // For the included type the text is not asked for, only the picture.
    if (graphicsType != AssetRequests::GRAPHICS_SKELVA_INCLUDED && !store().getByteArray(atlas)) {
        extensions.push_back(".atlas");
    }
    // Either a bare texture or a finished atlas will do as the picture.
    if (!store().getTexture(atlas) && !store().getTextureAtlas(atlas)) {
        extensions.push_back(AssetPaths::pictureExtension(atlas));
    }
    return extensions;
}

/// The extensions of the files of an animation's atlas that the store lacks.
Names missingAtlasFiles(const std::string& atlas, bool skeletal, const std::string& graphicsType) {
    const bool isSkeletalType =
        graphicsType == AssetRequests::GRAPHICS_SKELVA || graphicsType == AssetRequests::GRAPHICS_SKELVA_INCLUDED;
    if (skeletal && isSkeletalType) {
        return missingSkeletalAtlasFiles(atlas, graphicsType);
    }
    const bool isAtlasHeld = store().getTextureAtlas(atlas);
    const bool isCompressed =
        graphicsType == AssetRequests::GRAPHICS_ATF || AssetPrefix::has(atlas, AssetPrefix::COMPRESSED);
    // An atlas described by XML is all or nothing: when it is not held, both the description and
    // the picture are fetched. Skeletal animations whose type is neither skeletal nor compressed
    // take this way too.
    if (!skeletal || !isCompressed) {
        return isAtlasHeld ? Names{} : Names{".xml", isCompressed ? ".atf" : std::string(TextureFile::EXTENSION)};
    }
    if (store().getByteArray(atlas)) {
        // A screen that is left takes the picture out of the store but not the text.
        return isAtlasHeld || store().getTexture(atlas) ? Names{} : Names{".atf"};
    }
    // The text is missing here. A held atlas spares the picture, but a bare texture does not.
    return isAtlasHeld ? Names{".atlas"} : Names{".atlas", ".atf"};
}

std::vector<AnimationFile> missingAnimationFiles(const std::string& skeleton, const std::string& atlas, bool skeletal,
                                                 const std::string& graphicsType) {
    std::vector<AnimationFile> files;
    for (const std::string& extension : missingAtlasFiles(atlas, skeletal, graphicsType)) {
        const std::string subfolder = MainConfig::setting("atlases") + AssetPaths::scaleFolder();
        // Both atlas files carry the atlas's name as store name, without extension, which is how
        // the tests above look them up.
        files.push_back({AssetPaths::getAssetPath(AssetKind::ATLASES, atlas, subfolder) + atlas + extension, atlas});
    }
    // A skeletal animation keeps its skeleton as a JSON object, any other as XML, so each is
    // looked for in its own place.
    if (skeletal ? !store().getObject(skeleton) : !store().getXml(skeleton)) {
        const std::string folder =
            AssetPaths::getAssetPath(AssetKind::SKELETONS, skeleton, MainConfig::setting("skeletons"));
        files.push_back({folder + skeleton + (skeletal ? ".json" : ".xml"), skeleton});
    }
    return files;
}

void onFilesEnded(const Names& paths) {
    // All are struck off first, so that a callback which asks again does not wait for a load that is over.
    std::vector<Callback<>> completions;
    for (const std::string& path : paths) {
        // Takes the whole list and leaves an empty one. If two loads carry the same path, the
        // first to end releases all who wait, and the second finds nobody.
        for (const auto& request : std::exchange(waiting().files[path], {})) {
            // A request for two files goes from 2 to 1 at the first path and completes at the
            // second, even when different loads bring them. The store is not checked, so
            // completion means that loading has ended, not that the files are held.
            if (--request->filesLeft == 0) {
                completions.push_back(request->onComplete);
            }
        }
        waiting().files.erase(path);
    }
    for (const Callback<>& completion : completions) {
        guarded(completion);
    }
}

void reportMissingAnimation(const std::string& error) {
    Faults::report(Fault::Kind::MissingAnimation, error);
}

/// Calls back once, when each of the files has ended, whichever load brings it.
void loadFiles(const std::vector<AnimationFile>& files, bool queuesAgain, Callback<> onComplete) {
    // With nothing missing, the callback runs before this function returns.
    if (files.empty()) {
        onComplete();
        return;
    }
    // Shared, because the same counter stands in the list of every path it waits for.
    const auto request = std::make_shared<FilesRequest>(FilesRequest{files.size(), std::move(onComplete)});
    Names queued;
    for (const AnimationFile& file : files) {
        // The test must come before the `[]` below, which creates the entry. A path in flight is
        // not queued again unless `queuesAgain` is set; the request then just joins its list.
        if (queuesAgain || !waiting().files.contains(file.path)) {
            store().enqueueWithName(AssetPaths::formatPath(file.path), file.storeName);
            queued.push_back(file.path);
        }
        waiting().files[file.path].push_back(request);
    }
    if (!queued.empty()) {
        // Only the paths queued by this call are ended by it; the others end with the load that
        // queued them. All requests are listed by now, so even an immediate end would find them.
        store().loadQueue(callback([queued] { onFilesEnded(queued); }), callback(&reportMissingAnimation));
    }
}

} // namespace

void AssetRequests::requestAtlas(const std::string& name, Callback<TextureAtlas*> onLoaded, bool, Callback<> onFailure,
                                 int scale, const std::string& subfolder, const std::string& atlasFolder) {
    if (!GameAssets::assetManager()) {
        return;
    }
    // A held atlas is passed on at once, within the call, without waiting for the application to
    // be active.
    if (const Ref<TextureAtlas> atlas = GameAssets::getTextureAtlas(name)) {
        onLoaded(atlas);
        return;
    }
    Callback<> onEnded;
    // Only the first request for a name queues files and answers at the end of the load. Later
    // ones join it, so their scale and folders have no effect while it is in flight.
    if (!waiting().atlases.contains(name)) {
        const std::string folder = AssetPaths::getAssetPath(AssetKind::ATLASES, name, atlasFolder) +
                                   MainConfig::setting("atlases") + AssetPaths::scaleFolder(scale) + subfolder;
        AssetQueuer(store()).enqueueToLoad(folder, name, AssetPaths::pictureExtension(name),
                                           AssetQueuer::Description::Xml);
        onEnded = callback([name] { answerAtlasRequests(name, true); });
    }
    // Entered before the load starts, so that its first report already finds the request.
    waiting().atlases[name].push_back({std::move(onLoaded), std::move(onFailure)});
    store().loadQueue(onEnded, callback(&GameAssets::onAssetError), callback(&answerArrivedAtlases));
}

void AssetRequests::requestTexture(const std::string& name, const std::string& atlasName, Callback<Texture*> onLoaded,
                                   int scale, const std::string& subfolder, const std::string& atlasFolder) {
    if (GameAssets::getTexture(name)) {
        passTextureWhenActive(name, onLoaded);
    } else if (!atlasName.empty()) {
        // The texture is looked up by its own name once the atlas is there. If the atlas brings no
        // such texture, the requester hears nothing, as with a failed atlas.
        const auto onAtlas = callback([name, onLoaded] { passTextureWhenActive(name, onLoaded); });
        requestAtlas(atlasName, onAtlas, false, {}, scale, subfolder, atlasFolder);
    }
}

void AssetRequests::requestSound(const std::string& name, Callback<Sound*> onLoaded) {
    if (!GameAssets::assetManager()) {
        return;
    }
    if (const Ref<Sound> sound = store().getSound(name)) {
        onLoaded(sound);
        return;
    }
    // Shared, because the check runs at each progress report and all runs must use up the same
    // callback: the first that finds the sound calls it, and `callOnce` keeps later ones from
    // doing so again.
    const auto pending = std::make_shared<Callback<Sound*>>(std::move(onLoaded));
    const auto passWhenHeld = [name, pending] {
        if (const Ref<Sound> sound = store().getSound(name)) {
            pending->callOnce(sound);
        }
    };
    loadResource(MainConfig::setting("soundsPath") + name + ".mp3", callback(passWhenHeld));
}

void AssetRequests::loadResource(const std::string& path, Callback<double> onProgress, bool enqueue) {
    // Without `enqueue` nothing is added, and the call only starts the queue and listens to its
    // progress.
    if (enqueue) {
        store().enqueue(AssetPaths::formatPath(path));
    }
    const auto passFraction = [onProgress](double fraction) {
        if (!onProgress) {
            Log::chlog(Log::CH_GLINTRA, "GlintraManager - loadResource | invalid callback");
            return;
        }
        Activity::whenActive(callback([onProgress, fraction] { onProgress(fraction); }));
    };
    // Only fractions are passed on; the end and errors of the load have no callback here.
    store().loadQueue({}, {}, callback(passFraction));
}

bool AssetRequests::hasAnimationAssets(const std::string& skeletonName, const std::string& atlasName, bool skeletal,
                                       const std::string& graphicsType) {
    // Uses the same list as `loadAnimationAssets`, so when this is true, that call completes at
    // once.
    return !skeletonName.empty() && !atlasName.empty() &&
           missingAnimationFiles(skeletonName, atlasName, skeletal, graphicsType).empty();
}

void AssetRequests::loadAnimationAssets(const std::string& skeletonName, const std::string& atlasName,
                                        Callback<const std::string&, const std::string&> onComplete, bool skeletal,
                                        const std::string& graphicsType, bool force) {
    if (skeletonName.empty() || atlasName.empty()) {
        Log::cherror(Log::CH_GLINTRA, "GlintraManager - loadAnimationAssets | invalid params");
        return;
    }
    // `force` concerns only missing files that are already in flight, which it queues again; held
    // files are not in the list and stay as they are.
    loadFiles(missingAnimationFiles(skeletonName, atlasName, skeletal, graphicsType), force,
              callback([onComplete, skeletonName, atlasName] { onComplete(skeletonName, atlasName); }));
}

void AssetRequests::loadParticleAssets(const std::string& name, Callback<const std::string&> onComplete) {
    if (name.empty()) {
        Log::cherror(Log::CH_GLINTRA, "GlintraManager - loadParticleAssets | invalid params");
        return;
    }
    if (GameAssets::getXML(name)) {
        onComplete(name);
        return;
    }
    const std::string folder = AssetPaths::getAssetPath(AssetKind::PARTICLES, name, MainConfig::setting("particles"));
    // The file is queued even if another request has it in flight, and whichever load ends first
    // answers both.
    loadFiles({{folder + name + ".pex", name}}, true, callback([onComplete, name] { onComplete(name); }));
}

void AssetRequests::loadOnBackgroundSoundZips() {
    if (!SettingsConfig::Sound()) {
        return;
    }
    const auto archives = Config::getMobileConfig("zip").to<Names>();
    for (const std::string& name : archives) {
        // Archives are not recognised as held, so each call with sound switched on queues them
        // again.
        AssetQueuer(store()).enqueueToLoad(MainConfig::setting("soundsPath"), name, ".zip");
    }
    if (!archives.empty()) {
        store().loadQueue({});
    }
}

} // namespace skyrowan
