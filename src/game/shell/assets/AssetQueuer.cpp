/*
 * Turns lists of asset names into files for the store's queue. Each public list method settles the
 * folder and the extension for its kind, and most then go through `enqueueToLoad`, which drops
 * what the store already holds. Files that are to be stored under another name bypass that test
 * and go to the store directly. Nothing is loaded here: the caller has to start the store's queue
 * afterwards. Skeletal atlases and skeletons also enter their names in `ScreenAnimationAssets`.
 */
#include "game/shell/assets/AssetQueuer.h"

#include "engine/assets/AssetManager.h"
#include "engine/assets/TextureFile.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/AppServices.h"
#include "game/shell/assets/EnableAssetsUtil.h"
#include "game/shell/assets/ScreenAnimationAssets.h"

namespace skyrowan {
namespace {

using Names = AssetQueuer::Names;

/// The store knows a file by its name without the folder.
std::string storedName(const std::string& name) {
    // Without a slash `rfind` gives `npos`, and adding one wraps to 0, so the whole name is kept.
    // "ui/buttons" gives "buttons".
    return name.substr(name.rfind('/') + 1);
}

/// Leaves out the keys that the object lacks.
Names namesUnder(const Value& object, std::initializer_list<std::string_view> keys) {
    Names names;
    for (const std::string_view key : keys) {
        if (object[key]) {
            names.push_back(object[key].toString());
        }
    }
    return names;
}

// Runs through the names once per suffix: {a, b} with {1, 2} gives a1, b1, a2, b2. No suffixes
// give no names, not the plain ones.
Names withSuffixes(const Names& names, const Names& suffixes) {
    Names variants;
    for (const std::string& suffix : suffixes) {
        for (const std::string& name : names) {
            variants.push_back(name + suffix);
        }
    }
    return variants;
}

} // namespace

// The store is kept by reference, so it must outlive the queuer.
AssetQueuer::AssetQueuer(AssetManager& store, AssetPaths::Folder customFolder)
    : _store(store), _customFolder(std::move(customFolder)) {}

void AssetQueuer::atlases(const Names& names) {
    for (const std::string& name : names) {
        if (EnableAssetsUtil::isEnabled(name)) {
            atlas(name);
        }
    }
}

void AssetQueuer::atlas(const std::string& name) {
    const bool isSkeletal = AssetPrefix::has(name, AssetPrefix::SKELETAL);
    const std::string file = AssetPrefix::removed(name, AssetPrefix::SKELETAL);
    // The folder and the extension are chosen by the full name, since the marks matter there; only
    // the file name loses the skeletal mark.
    enqueueToLoad(folderOf(AssetKind::ATLASES, name, "atlases") + AssetPaths::scaleFolder(), file,
                  AssetPaths::pictureExtension(name), isSkeletal ? Description::Text : Description::Xml);
    // Added even when the files were held and nothing was queued.
    context().get<ScreenAnimationAssets>().add(storedName(file));
}

void AssetQueuer::textures(const Names& names, const Names& storeNames) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A disabled texture is skipped by its index, so the later store names still match their
        // textures.
        if (!EnableAssetsUtil::isEnabled(names[i])) {
            continue;
        }
        const std::string folder = folderOf(AssetKind::TEXTURES, names[i], "atlases") + AssetPaths::scaleFolder();
        if (i < storeNames.size() && !storeNames[i].empty()) {
            _store.enqueueWithName(AssetPaths::formatPath(folder + names[i] + std::string(TextureFile::EXTENSION)),
                                   storeNames[i]);
        } else {
            enqueueToLoad(folder, names[i], std::string(TextureFile::EXTENSION));
        }
    }
}

void AssetQueuer::fonts(const Names& names) {
    const std::string subfolder = MainConfig::setting("fonts") + MainConfig::setting("bitmapFontsSubdirectory");
    for (std::string name : names) {
        // The mark says that the font's picture is not a file to load here: "included-title"
        // queues only "title.fnt". An unmarked "title" queues the picture as well.
        if (const std::size_t mark = name.find(AssetPrefix::INCLUDED); mark != name.npos) {
            name.erase(mark, AssetPrefix::INCLUDED.size());
        } else {
            enqueueToLoad(AssetPaths::getAssetPath(AssetKind::ATLASES, name, subfolder, _customFolder), name,
                          std::string(TextureFile::EXTENSION));
        }
        enqueueToLoad(AssetPaths::getAssetPath(AssetKind::FONTS, name, subfolder, _customFolder), name, ".fnt");
    }
}

void AssetQueuer::skeletons(const Names& names) {
    for (const std::string& name : names) {
        const std::string folder = folderOf(AssetKind::SKELETONS, name, "skeletons");
        // An unmarked skeleton is described by XML, a marked one by JSON under the name without
        // the mark.
        if (!AssetPrefix::has(name, AssetPrefix::SKELETAL)) {
            enqueueToLoad(folder, name, ".xml");
            continue;
        }
        const std::string file = AssetPrefix::removed(name, AssetPrefix::SKELETAL);
        enqueueToLoad(folder, file, ".json");
        context().get<ScreenAnimationAssets>().add(storedName(file));
    }
}

void AssetQueuer::particles(const Names& names) {
    for (const std::string& name : names) {
        enqueueToLoad(folderOf(AssetKind::PARTICLES, name, "particles"), name, ".pex");
    }
}

void AssetQueuer::sounds(const Names& names) {
    for (const std::string& name : names) {
        // Episode folders are not searched for sounds: only the custom folder or the setting
        // counts.
        enqueueToLoad(_customFolder.value_or(MainConfig::setting("soundsPath")), name, ".mp3");
    }
}

void AssetQueuer::levels(const Names& names) {
    for (const std::string& name : names) {
        enqueueToLoad(folderOf(AssetKind::LEVELS, name, "levelsPath"), name, ".json");
    }
}

void AssetQueuer::startLevels() {
    const Value files = Config::getMobileConfig("levels");
    const auto groups = Config::getMobileConfig("levelsComplexityGroups").to<Names>();
    const LevelBranches::Synchronised synchronised = context().get<AppServices>().takeLevelFiles(files);
    const Names campaign = namesUnder(files, {"levelsName", "levelsEasyName"});
    const Names others = namesUnder(files, {"levelsBonusName", "levelsOptionalName"});
    // Without a synchronised level everything comes from the usual folders. Only the campaign
    // files have variants for the complexity groups.
    if (synchronised.lastSyncLevel != 0) {
        synchronisedLevels(synchronised, campaign, others, groups);
        return;
    }
    levels(campaign);
    levels(others);
    levels(withSuffixes(campaign, groups));
}

void AssetQueuer::synchronisedLevels(const LevelBranches::Synchronised& synchronised, const Names& campaign,
                                     const Names& others, const Names& groups) {
    Names saved = campaign;
    saved.push_back("levelLose");
    // A second queuer on the same store, whose custom folder sends every level file to the
    // synchronised copy. The slash is needed because folder and name are joined as they are.
    AssetQueuer fromStorage(_store, synchronised.levelsUrl + "/");
    fromStorage.levels(saved);
    fromStorage.levels(withSuffixes(saved, groups));
    // Bonus and optional levels still come from this queuer's own folders.
    levels(others);
    // The usual campaign files are then wanted beside the synchronised ones. The suffix keeps them
    // apart in the store: "levels.json" is held as "levelsNew".
    if (AppLifecycleUtil::isNewAppVersion() || synchronised.isUpdateNeeded) {
        for (const std::string& name : campaign) {
            levelUnderSuffix(name, "New");
        }
    }
}

void AssetQueuer::levelUnderSuffix(const std::string& name, const std::string& suffix) {
    // `enqueueWithName` bypasses `isHeld`, so the test is made here, under the suffixed name.
    if (!_store.getObject(name + suffix)) {
        const std::string path = folderOf(AssetKind::LEVELS, name, "levelsPath") + name + ".json";
        _store.enqueueWithName(AssetPaths::formatPath(path), name + suffix);
    }
}

void AssetQueuer::enqueueToLoad(const std::string& folder, const std::string& name, const std::string& extension,
                                Description description) {
    const std::string stored = storedName(name);
    const bool reloads = DebugSwitches::isIntegrationMode();
    // Integration mode loads anew: the old atlas is taken out, and the tests for held files are
    // passed over.
    if (reloads) {
        _store.removeTextureAtlas(stored);
    } else if (isHeld(stored, extension, description)) {
        return;
    }
    const auto enqueue = [&](const std::string& ending) {
        _store.enqueue(AssetPaths::formatPath(folder + name + ending));
    };
    if (description == Description::Xml) {
        enqueue(".xml");
    }
    // The text and the picture of a skeletal atlas are tested one by one, as either can be held
    // alone. With the text held and the picture gone, only the picture is queued.
    if (description == Description::Text && (reloads || !_store.getByteArray(stored))) {
        enqueue(".atlas");
    }
    // For the other descriptions `isHeld` has already found the file lacking, so it is queued
    // without another test.
    if (description != Description::Text || reloads || !_store.getTexture(stored)) {
        enqueue(extension);
    }
}

bool AssetQueuer::isHeld(const std::string& name, const std::string& extension, Description description) const {
    if (extension == ".xml" || extension == ".pex") {
        return _store.getXml(name) != nullptr;
    }
    if (extension == ".json") {
        return _store.getObject(name).toBool();
    }
    if (extension == ".atlas") {
        return _store.getByteArray(name) != nullptr;
    }
    if (extension == TextureFile::EXTENSION || extension == ".jpg") {
        // A bare texture is enough only when no description was asked for; otherwise the regions
        // would be missing. An atlas of that name satisfies both cases.
        return _store.getTextureAtlas(name) || (description == Description::None && _store.getTexture(name));
    }
    // Other endings, such as ".mp3", ".fnt" and ".zip", do not count as held, so each request
    // hands them to the store again.
    return extension == ".atf" && _store.getTextureAtlas(name);
}

std::string AssetQueuer::folderOf(const char* kind, const std::string& name, std::string_view settingKey) const {
    return AssetPaths::getAssetPath(kind, name, MainConfig::setting(settingKey), _customFolder);
}

} // namespace skyrowan
