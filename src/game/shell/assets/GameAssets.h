#pragma once

#include "engine/assets/AssetManager.h"
#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class AssetsDescriptor;
class AssetsNamesConfig;

/// The game's asset store, and the sets of assets that start-up and the screens load and let go. An empty name stands
/// for none. `DisplayManager` is the front that the rest of the game calls.
class GameAssets {
public:
    using Names = std::vector<std::string>;

    GameAssets() = delete;

    /// Made once the display's root exists.
    static void createAssetManager();
    static AssetManager* assetManager();
    static Ref<Texture> getTexture(std::string_view name);
    static std::vector<Ref<Texture>> getTextures(std::string_view prefix);
    static Ref<TextureAtlas> getTextureAtlas(std::string_view name);
    static XmlRef getXML(std::string_view name);
    static Value getObject(std::string_view name);
    /// Of the text that the object was read from; empty for one that was given.
    static std::string getObjectDigest(std::string_view name);
    static void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    static void addTexture(const std::string& name, Ref<Texture> texture);
    static void addXml(const std::string& name, Xml document);
    static void addObject(const std::string& name, Value object);
    static void removeTextureAtlas(const std::string& name);
    static void removeTexture(const std::string& name);
    /// Takes a path or an object.
    static void enqueueWithName(const Value& asset, const std::string& name);
    static std::string checkOBB(const std::string& path);

    /// Without a record: the start-up set and the level files.
    static void startLoadAssets(Callback<> onComplete, const AssetsNamesConfig* names = nullptr);
    /// Without names: those of the start-up set.
    static void enqueueTextures(const std::optional<Names>& names = {}, const std::optional<std::string>& folder = {},
                                const Names& storeNames = {});
    static Ref<AssetsDescriptor> getStateAssetsDescriptor(const std::string& stateId);
    /// The parameters replace "{0}", "{1}"… in the names.
    static void loadStateAssets(const AssetsDescriptor* descriptor, Callback<> onComplete,
                                const Names& parameters = {});
    static void disposeStateAssets(const AssetsDescriptor* descriptor);
    /// Hears of the loaded fraction until the next set has been loaded.
    static void setProgressListener(Callback<double> listener);
    static bool isLoading();
    /// Logs a file that the store could not load.
    static void onAssetError(const std::string& text);

private:
    static void loadSet(Callback<> onComplete);
};

} // namespace skyrowan
