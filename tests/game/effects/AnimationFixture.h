#pragma once

#include "engine/core/Json.h"
#include "engine/display/Sprite.h"
#include "foundation/config/MainConfig.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/shell/DisplayManager.h"
#include "support/AssetFiles.h"

namespace skyrowan {

/// A display front on a package with the atlas "parts", whose picture is "dot", and the skeletons "figure" and
/// "puppet".
class AnimationFixture : public OwnPackageTest {
protected:
    AnimationFixture() : OwnPackageTest({.boot = Boot::Nothing, .host = {.width = 1290, .height = 2000}}) {
        for (const std::string key : {"atlases", "skeletons", "particles"}) {
            MainConfig::configs().set(key, key + "/");
        }
        put("atlases/x1/parts.tex", pngHeader(8, 8));
        put("atlases/x1/parts.xml", "<TextureAtlas><SubTexture name='dot' width='4' height='4'/></TextureAtlas>");
        put("atlases/x1/parts.atlas", "\nparts.tex\nsize: 8,8\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
                                      "dot\n  rotate: false\n  xy: 0, 0\n  size: 4, 4\n  orig: 4, 4\n  offset: 0, 0\n"
                                      "  index: -1\n");
        put("skeletons/figure.json", R"({
            "size": [200, 400],
            "bones": {"hand": {"image": "dot", "at": [10, 20]}},
            "events": {"apply": "left"},
            "animations": {"idle": {"length": 1},
                           "wave": {"length": 1, "hand.x": "5 65/linear", "events": {"apply": 0.5}},
                           "bow": {"length": 0.5}}})");
        put("skeletons/puppet.json", R"({
            "width": 100, "height": 50,
            "bones": [{"name": "arm", "parent": "body", "texture": "dot", "pose": {"x": 1, "w": 8}},
                      {"name": "body", "pose": {"x": 10, "y": 20}}],
            "skins": [{"name": "big", "bones": [{"name": "arm", "pose": {"w": 16}}]},
                      {"name": "other", "bones": [{"name": "body"}]}],
            "animations": [{"name": "idle", "bones": {}},
                           {"name": "wave", "repeatCount": 3,
                            "bones": {"arm": [{"x": 0}, {"x": 10, "t": 1}, {"x": 30, "t": 1}],
                                      "body": [{"t": 0.5, "a": 1}, {"t": 0.5, "a": 0}]}},
                           {"name": "jump", "bones": {"arm": [{"x": 2}, {"y": 3}, {"x": 4, "t": -1}]}}]})");
        DisplayManager::init({});
        step();
    }
    // The factory's switch, the skeletons' speed and the animations' manager belong to the whole game, which in a test
    // program outlives the test: the switch goes back, and what the test put on the stage goes out of the manager with
    // it.
    ~AnimationFixture() override {
        AnimationCreateHelper::setWaitForAssetsNames(false);
        SkeletalAnimation::setTimeScale(1);
        root().removeChildren(0, -1, true);
    }

    static Ref<IBoneAnimation> create(std::string_view type, std::string_view skeleton, bool forBlow = false) {
        const Value entry = Value::map({{"animationType", type}, {"skeletonName", skeleton}, {"atlasName", "parts"}});
        const auto animation = AnimationCreateHelper::createAnimation(entry, forBlow);
        animation->setCurrentAnimationName("idle");
        return animation;
    }

    /// Built, and then put on the stage.
    Ref<IBoneAnimation> ready(Ref<IBoneAnimation> animation) {
        animation->init();
        EXPECT_TRUE(waitUntil([&] { return animation->isReady(); }, 1));
        root().addChild(animation);
        return animation;
    }

    Callback<> noting(const std::string& note) {
        return callback([this, note] { heard += note + " "; });
    }

    std::string heard;
};

} // namespace skyrowan
