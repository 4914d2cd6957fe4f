#pragma once

#include "engine/assets/AssetManager.h"

namespace skyrowan {

class Files;

/// One call of `AssetManager::loadQueue`: has its files read and decoded on the file thread, and then stores them.
class AssetLoad : public Object {
public:
    struct Handlers {
        Callback<> onComplete;
        Callback<const std::string&> onError;
        Callback<double> onProgress;
    };

    void construct(AssetManager* store, Handlers handlers);
    void start(const std::vector<AssetManager::Request>& requests);

private:
    struct File;

    void readInParts(Files& files, const std::shared_ptr<File>& file);
    void onFileRead(File& file, const std::string& error);
    void makeTexture(File& file);
    void storeAll();
    void store(File& file);
    void storeAtlas(const File& file);
    void storeFont(const File& file);
    void fail(File& file, EventName event, const std::string& reason);

    Ref<AssetManager> _store;
    Handlers _handlers;
    std::vector<std::shared_ptr<File>> _files;
    /// Apart from the files, which the file thread shares and so must hold no objects.
    std::map<std::string, Ref<Texture>> _textures;
    std::map<std::string, Value> _givenObjects;
    std::size_t _endedCount = 0;
};

} // namespace skyrowan
