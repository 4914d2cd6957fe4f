/*
 * Loads the files under the package's graphics and sounds folders into one asset store, then
 * parses the skeletons and emitters among them with the engine's readers. The constructor sorts
 * the file names by extension, and the test walks those lists and fetches the contents from the
 * store by name.
 */
#include "engine/assets/AssetManager.h"
#include "engine/core/Xml.h"
#include "engine/host/Files.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/skeleton/SkeletonView.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

/// Has every atlas, font, skeleton, emitter and sound of the package in its store.
class PackagedAssetsTest : public HarnessTest {
protected:
    PackagedAssetsTest() {
        for (const char* folder : {"graphics", "sounds"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(host().files().resolve(folder))) {
                if (entry.is_regular_file()) {
                    store->enqueue(entry.path());
                    namesByExtension[entry.path().extension()].push_back(entry.path().stem());
                }
            }
        }
        // A file that fails to load fails the test but does not stop it, so one run reports them
        // all.
        store->loadQueue({}, callback([](const std::string& error) { ADD_FAILURE() << error; }));
        step();
    }

    Ref<AssetManager> store = make<AssetManager>();
    std::map<std::string, std::vector<std::string>> namesByExtension;
};

TEST_F(PackagedAssetsTest, TheEngineReadsEverySkeletonAndEmitter) {
    // Skeletons look their textures up in the same store, so the atlases must be loaded before the
    // first read.
    const auto findTexture = [this](const std::string& name) { return store->getTexture(name); };
    // With no names the loop below would pass without reading anything.
    ASSERT_THAT(namesByExtension[".json"], testing::Not(testing::IsEmpty()));
    for (const std::string& name : namesByExtension[".json"]) {
        // The game's pose-tween skeletons share the folder.
        if (const Value json = store->getObject(name); json["bones"].isMap()) {
            EXPECT_NO_THROW(SkeletonData::read(json, findTexture)) << name;
        }
    }
    for (const std::string& name : namesByExtension[".pex"]) {
        const Xml& root = *store->getXml(name);
        if (root.name == "particleEmitterConfig") {
            EXPECT_NO_THROW(EmitterConfig::read(root)) << name;
        }
    }
}

} // namespace
} // namespace skyrowan
