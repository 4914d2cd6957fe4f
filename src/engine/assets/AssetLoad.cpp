#include "engine/assets/AssetLoad.h"

#include "engine/assets/Picture.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/assets/TextureFile.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/core/Digest.h"
#include "engine/core/Error.h"
#include "engine/core/Faults.h"
#include "engine/core/Json.h"
#include "engine/core/Xml.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/host/PartedJson.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <optional>
#include <set>

namespace skyrowan {
namespace {

/// In the order of storing: atlases need their pictures, and fonts may need atlases.
enum class Kind { Picture, Object, Sound, Bytes, Document, Atlas, Font };

/// The size of a picture stands within its first bytes.
constexpr std::size_t PICTURE_HEADER_BYTES = 16 * 1024;

Kind kindOf(const std::filesystem::path& path) {
    constexpr std::pair<const char*, Kind> KINDS[] = {
        {".tex", Kind::Picture}, {".png", Kind::Picture},  {".jpg", Kind::Picture},
        {".atf", Kind::Picture}, {".xml", Kind::Document}, {".pex", Kind::Document},
        {".json", Kind::Object}, {".mp3", Kind::Sound},    {".fnt", Kind::Font},
    };
    const std::string extension = path.extension();
    for (const auto& [known, kind] : KINDS) {
        if (extension == known) {
            return kind;
        }
    }
    return Kind::Bytes;
}

/// Reads the picture again when it is first drawn or after a lost context, so that no copy of its pixels is kept; on a
/// file thread too. It reads the file by the place that its game's host found it at, and needs no host: a page that a
/// game has made may be drawn again after that game and its host have ended, in a process that runs another.
std::function<Bitmap()> restorerOf(std::filesystem::path place) {
    return [place = std::move(place)] { return Picture::decode(Files::requireResolved(place)); };
}

/// For a texture file, the same a stripe at a time; nothing for other pictures.
GiveRows partsRestorerOf(std::filesystem::path place) {
    if (place.extension() != TextureFile::EXTENSION) {
        return {};
    }
    return [place = std::move(place)](const TakeRows& take) {
        TextureFile::decodeInStripes(Files::requireResolved(place), take);
    };
}

} // namespace

struct AssetLoad::File {
    /// Only a sound asks for the audio device, which may still be opening. With `maker`, a decoded picture becomes a
    /// surface here and its pixels go.
    void read(const Files& files, bool needsPixels, const std::shared_ptr<AudioDevice>& audio,
              const std::shared_ptr<SurfaceMaker>& maker);

    std::string path;
    /// Where the host found it, so that a picture's page can read it again.
    std::filesystem::path place;
    std::string name;
    Kind kind = Kind::Bytes;
    bool wasRead = false;
    bool failed = false;
    std::string bytes;
    Bitmap bitmap;
    /// A font's page is mipmapped.
    bool mipmaps = false;
    /// A picture only measured here, and read when it is first drawn (`AssetManager::setReadWhenDrawn`).
    bool readsWhenDrawn = false;
    /// Made of the picture's pixels on the file thread, for the renderer of `generation`.
    std::unique_ptr<Surface> surface;
    std::uint32_t generation = 0;
    bool isBackdrop = false;
    Xml xml;
    /// A document parsed ahead, read where it lies instead of `xml`.
    const Xml* lastingXml = nullptr;
    const Xml& document() const { return lastingXml ? *lastingXml : xml; }
    /// A font's, read from its document.
    std::optional<BitmapFont::Description> font;
    Value object;
    std::string objectDigest;
    SoundData sound;
};

void AssetLoad::File::read(const Files& files, bool needsPixels, const std::shared_ptr<AudioDevice>& audio,
                           const std::shared_ptr<SurfaceMaker>& maker) {
    // A texture file decodes so fast that its page reads it only when it is first drawn, and a start holds no
    // pixels of what its first screen does not show.
    const bool needsSizeOnly =
        kind == Kind::Picture && (!needsPixels || readsWhenDrawn || path.ends_with(TextureFile::EXTENSION));
    // Read in place: only bytes handed over as they are, or to the sound device, become a text of their own.
    place = files.resolve(path);
    FileBytes content = Files::requireResolved(place, needsSizeOnly ? PICTURE_HEADER_BYTES : std::string::npos);
    wasRead = true;
    switch (kind) {
    case Kind::Picture:
        bitmap = needsSizeOnly ? Picture::measure(content) : Picture::decode(content);
        // Handed to the renderer here, the pixels cost the game's thread nothing when the picture is first drawn.
        if (!needsSizeOnly && maker && (surface = maker->make(bitmap, mipmaps))) {
            isBackdrop = TexturePage::isBackdropPicture(bitmap);
            bitmap = {bitmap.width, bitmap.height, {}};
        }
        break;
    case Kind::Object:
        object = Json::parse(content);
        objectDigest = Digest::sha256(content);
        break;
    case Kind::Sound:
        sound = SoundData::read(std::move(content).take(), *audio);
        break;
    case Kind::Bytes:
        bytes = std::move(content).take();
        break;
    case Kind::Font:
        font = BitmapFont::Description::parse(content);
        break;
    default:
        // An atlas only reads its description, and a copy of the game finds it parsed ahead.
        if (!(lastingXml = Xml::parsedToLast(content))) {
            xml = Xml::parse(content);
        }
    }
}

void AssetLoad::construct(AssetManager* store, Handlers handlers) {
    _store = store;
    _handlers = std::move(handlers);
}

void AssetLoad::start(const std::vector<AssetManager::Request>& requests) {
    Files& files = Host::instance().files();
    const bool needsPixels = Renderer::current().drawsPixels();
    const std::shared_ptr<SurfaceMaker> maker = needsPixels ? Renderer::current().surfaceMaker() : nullptr;
    // Text is drawn at many sizes, most of them smaller than its page's.
    std::set<std::string> fontNames;
    for (const AssetManager::Request& request : requests) {
        if (kindOf(request.path) == Kind::Font) {
            fontNames.insert(request.name);
        }
    }
    for (const AssetManager::Request& request : requests) {
        if (request.path.empty()) {
            _givenObjects[request.name] = request.object;
            continue;
        }
        const auto file = _files.emplace_back(std::make_shared<File>());
        file->path = request.path;
        file->name = request.name;
        file->kind = kindOf(request.path);
        file->mipmaps = file->kind == Kind::Picture && fontNames.contains(request.name);
        file->readsWhenDrawn = file->kind == Kind::Picture && _store->_readWhenDrawn.contains(request.name);
        file->generation = Renderer::generation();
        if (file->kind == Kind::Object && PartedJson::isLarge(files, file->path)) {
            readInParts(files, file);
            continue;
        }
        auto audio = file->kind == Kind::Sound ? AudioDevice::current() : nullptr;
        auto pictures = file->kind == Kind::Picture ? maker : nullptr;
        files.runInBackground([&files, file, needsPixels, audio = std::move(audio),
                               pictures = std::move(pictures)] { file->read(files, needsPixels, audio, pictures); },
                              callback(this, [this, file](const std::string& error) { onFileRead(*file, error); }));
    }
    _store->_filesInFlight += static_cast<int>(_files.size());
    if (_files.empty()) {
        storeAll();
    }
}

/// A large object, such as a set of levels, is parsed on several file threads at once.
void AssetLoad::readInParts(Files& files, const std::shared_ptr<File>& file) {
    const auto digest = [file](std::string_view text) { file->objectDigest = Digest::sha256(text); };
    const auto onRead = [this, file](PartedJson::Read& read) {
        file->wasRead = read.text.has_value();
        file->object = read.tree;
        const std::string error = !file->wasRead ? "the file cannot be read" : read.parseError;
        onFileRead(*file, error);
    };
    PartedJson::read(files, file->path, digest, callback(this, onRead));
}

void AssetLoad::onFileRead(File& file, const std::string& error) {
    --_store->_filesInFlight;
    if (!error.empty()) {
        fail(file, file.wasRead ? AssetManager::PARSE_ERROR : AssetManager::IO_ERROR, error);
    } else if (file.kind == Kind::Picture) {
        makeTexture(file);
    } else if (file.kind == Kind::Document && file.document().name == "TextureAtlas") {
        file.kind = Kind::Atlas;
    }
    if (++_endedCount == _files.size()) {
        storeAll();
    } else {
        _handlers.onProgress(static_cast<double>(_endedCount) / _files.size());
    }
}

void AssetLoad::makeTexture(File& file) {
    Ref<Texture> texture = Texture::fromBitmap(std::move(file.bitmap), {.mipmaps = file.mipmaps,
                                                                        .restore = restorerOf(file.place),
                                                                        .readWhenDrawn = file.readsWhenDrawn,
                                                                        .restoreInParts = partsRestorerOf(file.place)});
    texture->page()->takeMadeAside(std::move(file.surface), file.generation, file.isBackdrop);
    _textures[file.name] = std::move(texture);
}

void AssetLoad::storeAll() {
    for (const auto& [name, object] : _givenObjects) {
        _store->addObject(name, object);
    }
    std::ranges::stable_sort(_files, {}, [](const auto& file) { return file->kind; });
    for (const auto& file : _files) {
        try {
            if (!file->failed) {
                store(*file);
            }
        } catch (const std::exception& error) {
            fail(*file, AssetManager::PARSE_ERROR, error.what());
        }
    }
    guarded([this] { _handlers.onProgress(1); });
    _handlers.onComplete();
}

void AssetLoad::store(File& file) {
    switch (file.kind) {
    case Kind::Picture:
        return _store->addTexture(file.name, _textures[file.name]);
    case Kind::Object:
        _store->addObject(file.name, file.object);
        _store->_objectDigests[file.name] = std::move(file.objectDigest);
        return;
    case Kind::Sound:
        return _store->addSound(file.name, make<Sound>(file.sound));
    case Kind::Bytes:
        return _store->addByteArray(file.name, std::move(file.bytes));
    case Kind::Document:
        return _store->addXml(file.name, file.lastingXml ? Xml(*file.lastingXml) : std::move(file.xml));
    case Kind::Atlas:
        return storeAtlas(file);
    case Kind::Font:
        return storeFont(file);
    }
}

void AssetLoad::storeAtlas(const File& file) {
    const auto held = _store->_textures.find(file.name);
    const Ref<Texture> texture = held == _store->_textures.end() ? _textures[file.name] : held->second;
    if (!texture) {
        throw Error("the atlas has no picture");
    }
    _store->removeTexture(file.name);
    _store->addTextureAtlas(file.name, make<TextureAtlas>(texture, file.document()));
}

void AssetLoad::storeFont(const File& file) {
    const std::string page = std::filesystem::path(file.font.value().page).stem();
    const Ref<Texture> texture = _store->getTexture(page.empty() ? file.name : page);
    if (!texture) {
        throw Error("the font's page \"{}\" is not loaded", page);
    }
    _store->addBitmapFont(file.name, make<BitmapFont>(texture, file.font.value()));
}

void AssetLoad::fail(File& file, EventName event, const std::string& reason) {
    file.failed = true;
    // An error in a handler must not keep the load from completing.
    guarded([&] { _store->dispatch(event, file.name); });
    guarded([&] {
        _store->dispatch(AssetManager::FILE_FAILED,
                         Value::map({{"path", file.path}, {"reason", reason}, {"isMissing", !file.wasRead}}));
    });
    guarded([&] { _handlers.onError(file.path + ": " + reason); });
}

} // namespace skyrowan
