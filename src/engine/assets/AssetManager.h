#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/ParsedAhead.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skyrowan {

class AssetLoad;
class BitmapFont;
class Sound;
class Texture;
class TextureAtlas;
struct Xml;

using XmlRef = std::shared_ptr<const Xml>;
using BytesRef = std::shared_ptr<const std::string>;

/// Holds assets by kind and name, and loads them on the file thread. Every lookup gives nothing for an unknown name.
///
/// A file's extension tells its kind: .tex, .png, .jpg and .atf make a texture; .xml and .pex an XML document; .json an
/// object; .mp3 a sound; .fnt a font; any other, bytes. An atlas description takes the texture of its name and becomes
/// an atlas. The assets of one load enter the store together, just before its last progress report.
class AssetManager : public EventDispatcher {
public:
    static constexpr auto TEXTURES_RESTORED = EventName{"texturesRestored"};
    /// Each carries the name of the asset: its file was unreadable, or its content was wrong.
    static constexpr auto IO_ERROR = EventName{"ioError"};
    static constexpr auto PARSE_ERROR = EventName{"parseError"};
    /// Of every load, with the map {"path", "reason", "isMissing"} of the file that failed; a missing file could not
    /// be read at all.
    static constexpr auto FILE_FAILED = EventName{"fileFailed"};

    void construct();

    /// Under the file's name without folder and extension.
    void enqueue(const std::string& path);
    void enqueueWithName(const std::string& path, const std::string& name);
    void enqueueObject(Value object, const std::string& name);
    /// Whether a picture of this name that a later load brings is only measured by it, to be read when it is first
    /// drawn and not ahead of that: for a picture that its screen may well never draw.
    void setReadWhenDrawn(const std::string& name, bool isReadWhenDrawn);

    /// Takes all that is queued; with nothing queued it completes at once. A file that fails is told to `onError` with
    /// a text that names it, and the load goes on. Loads may overlap.
    void loadQueue(Callback<> onComplete, Callback<const std::string&> onError = {}, Callback<double> onProgress = {});

    /// Files that wait for a load or are being loaded.
    int numQueuedAssets() const { return static_cast<int>(_queue.size()) + _filesInFlight; }

    /// Also finds the regions of all atlases.
    Ref<Texture> getTexture(std::string_view name) const;
    /// The textures and regions whose names begin with the prefix, ordered by name.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const;
    Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;
    XmlRef getXml(std::string_view name) const;
    Value getObject(std::string_view name) const;
    /// The SHA-256 of the text that an object was read from, in hexadecimal, so that its reader can know a file that
    /// was checked before; empty for an object that was given or added.
    std::string getObjectDigest(std::string_view name) const;
    BytesRef getByteArray(std::string_view name) const;
    Ref<Sound> getSound(std::string_view name) const;
    Ref<BitmapFont> getBitmapFont(std::string_view name) const;

    // Each replaces what has that name. Text fields find a font from then on.
    void addTexture(const std::string& name, Ref<Texture> texture);
    void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);
    void addXml(const std::string& name, Xml document);
    void addObject(const std::string& name, Value object);
    void addByteArray(const std::string& name, std::string bytes);
    void addSound(const std::string& name, Ref<Sound> sound);
    void addBitmapFont(const std::string& name, Ref<BitmapFont> font);

    // Pixels are freed when nothing shows them any more.
    void removeTexture(const std::string& name) {
        _textures.erase(name);
        _texturesFound.clear();
    }
    void removeTextureAtlas(const std::string& name) {
        _atlases.erase(name);
        _texturesFound.clear();
    }
    void removeXml(const std::string& name) { _xmls.erase(name); }
    void removeObject(const std::string& name) {
        _objects.erase(name);
        _objectDigests.erase(name);
    }
    void removeByteArray(const std::string& name) { _byteArrays.erase(name); }
    void removeSound(const std::string& name) { _sounds.erase(name); }

    /// Hears of every file that is queued.
    void setTrace(Callback<const std::string&> trace) { _trace = std::move(trace); }

private:
    friend class AssetLoad;

    template <class Asset>
    using Shelf = std::map<std::string, Asset, std::less<>>;

    struct Request {
        std::string path;
        std::string name;
        /// Stands in for the file when there is no path.
        Value object;
    };

    std::vector<Request> _queue;
    int _filesInFlight = 0;
    Callback<const std::string&> _trace;
    Shelf<Ref<Texture>> _textures;
    Shelf<Ref<TextureAtlas>> _atlases;
    /// What `getTexture` gave for each name, nothing included, until a texture or an atlas is added or removed: a
    /// name that lies in none of them, or in one of the last, is looked for in every atlas.
    mutable std::unordered_map<std::string, Ref<Texture>, TextHash, std::equal_to<>> _texturesFound;
    Shelf<XmlRef> _xmls;
    Shelf<Value> _objects;
    Shelf<std::string> _objectDigests;
    Shelf<BytesRef> _byteArrays;
    Shelf<Ref<Sound>> _sounds;
    Shelf<Ref<BitmapFont>> _fonts;
    std::set<std::string, std::less<>> _readWhenDrawn;
};

} // namespace skyrowan
