/*
 * Keeps assets in one name-sorted map per kind and turns queued requests into loads. Requests
 * gather in a queue until `loadQueue` hands them to a new `AssetLoad`, which later puts its
 * results back through the add methods here. Texture lookups span the plain textures and the
 * atlases and remember their answers in `_texturesFound`, so whatever changes either map must also
 * clear that memory.
 */
#include "engine/assets/AssetManager.h"

#include "engine/assets/AssetLoad.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/core/Xml.h"
#include "engine/display/Display.h"
#include "engine/display/text/BitmapFont.h"

#include <filesystem>

namespace skyrowan {
namespace {

template <class Shelf>
typename Shelf::mapped_type lookUp(const Shelf& shelf, std::string_view name) {
    const auto found = shelf.find(name);
    return found == shelf.end() ? typename Shelf::mapped_type{} : found->second;
}

// Names with a common prefix are neighbours in a sorted map, so the walk starts at the first
// candidate and ends at the first mismatch: among "coin", "star1", "star2" and "sun", the prefix
// "star" visits the middle two and stops at "sun". `insert` keeps an entry already found, so the
// shelf collected first wins a shared name.
void collectByPrefix(const TextureAtlas::Regions& shelf, std::string_view prefix, TextureAtlas::Regions& found) {
    for (auto it = shelf.lower_bound(prefix); it != shelf.end() && it->first.starts_with(prefix); ++it) {
        found.insert(*it);
    }
}

} // namespace

void AssetManager::construct() {
    if (Display* display = Display::current()) {
        // The weak reference keeps the listener from holding the store alive; once the store is
        // gone, the event passes without effect.
        display->addEventListener(Display::TEXTURES_RESTORED, callback([store = Weak(this)] {
                                      if (store) {
                                          store->dispatch(TEXTURES_RESTORED);
                                      }
                                  }));
    }
}

void AssetManager::enqueue(const std::string& path) {
    enqueueWithName(path, std::filesystem::path(path).stem());
}

void AssetManager::enqueueWithName(const std::string& path, const std::string& name) {
    _trace(path);
    _queue.push_back({path, name, {}});
}

// `AssetLoad::start` looks the name up as it begins, so a change reaches only loads started
// afterwards. The mark stays until it is cleared.
void AssetManager::setReadWhenDrawn(const std::string& name, bool isReadWhenDrawn) {
    if (isReadWhenDrawn) {
        _readWhenDrawn.insert(name);
    } else {
        _readWhenDrawn.erase(name);
    }
}

void AssetManager::enqueueObject(Value object, const std::string& name) {
    // The empty path is what tells `AssetLoad::start` to take the object as given and read no
    // file.
    _queue.push_back({"", name, std::move(object)});
}

void AssetManager::loadQueue(Callback<> onComplete, Callback<const std::string&> onError, Callback<double> onProgress) {
    AssetLoad::Handlers handlers{std::move(onComplete), std::move(onError), std::move(onProgress)};
    // The queue is emptied before the load starts, so whatever a handler enqueues waits for the
    // next load.
    make<AssetLoad>(this, std::move(handlers))->start(std::exchange(_queue, {}));
}

Ref<Texture> AssetManager::getTexture(std::string_view name) const {
    // A remembered null is an answer too, and spares another search of every atlas.
    if (const auto found = _texturesFound.find(name); found != _texturesFound.end()) {
        return found->second;
    }
    Ref<Texture> texture = lookUp(_textures, name);
    // A plain texture hides a region of the same name, and among atlases the first in name order
    // wins.
    for (auto atlas = _atlases.begin(); !texture && atlas != _atlases.end(); ++atlas) {
        texture = atlas->second->getTexture(name);
    }
    _texturesFound.emplace(name, texture);
    return texture;
}

std::vector<Ref<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    TextureAtlas::Regions found;
    collectByPrefix(_textures, prefix, found);
    for (const auto& [name, atlas] : _atlases) {
        collectByPrefix(atlas->regions(), prefix, found);
    }
    std::vector<Ref<Texture>> textures;
    for (const auto& [name, texture] : found) {
        textures.push_back(texture);
    }
    return textures;
}

Ref<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return lookUp(_atlases, name);
}

XmlRef AssetManager::getXml(std::string_view name) const {
    return lookUp(_xmls, name);
}

Value AssetManager::getObject(std::string_view name) const {
    return lookUp(_objects, name);
}

std::string AssetManager::getObjectDigest(std::string_view name) const {
    const auto found = _objectDigests.find(name);
    return found == _objectDigests.end() ? std::string() : found->second;
}

BytesRef AssetManager::getByteArray(std::string_view name) const {
    return lookUp(_byteArrays, name);
}

Ref<Sound> AssetManager::getSound(std::string_view name) const {
    return lookUp(_sounds, name);
}

Ref<BitmapFont> AssetManager::getBitmapFont(std::string_view name) const {
    return lookUp(_fonts, name);
}

void AssetManager::addTexture(const std::string& name, Ref<Texture> texture) {
    _textures[name] = std::move(texture);
    _texturesFound.clear();
}

void AssetManager::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    // The texture lookups call into every stored atlas unchecked, so a null one must not get in.
    if (atlas) {
        _atlases[name] = std::move(atlas);
        _texturesFound.clear();
    }
}

void AssetManager::addXml(const std::string& name, Xml document) {
    _xmls[name] = std::make_shared<const Xml>(std::move(document));
}

void AssetManager::addObject(const std::string& name, Value object) {
    _objects[name] = std::move(object);
    // A load sets the digest after this call; in the other order it would be erased here.
    _objectDigests.erase(name);
}

void AssetManager::addByteArray(const std::string& name, std::string bytes) {
    _byteArrays[name] = std::make_shared<const std::string>(std::move(bytes));
}

void AssetManager::addSound(const std::string& name, Ref<Sound> sound) {
    _sounds[name] = std::move(sound);
}

void AssetManager::addBitmapFont(const std::string& name, Ref<BitmapFont> font) {
    // Registered first, since the next line moves the reference away.
    BitmapFont::registerFont(name, font);
    _fonts[name] = std::move(font);
}

} // namespace skyrowan
