#pragma once

#include "engine/core/Json.h"
#include "engine/display/Button.h"
#include "engine/render/Texture.h"
#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"
#include "support/Harness.h"
#include "support/TestConfigs.h"

namespace skyrowan {

/// A stage of 600 × 1000 with the textures "wide" (200 × 100) and "square".
class ViewFixture : public HarnessTest {
protected:
    ViewFixture() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 600, .height = 1000}}) {
        DisplayManager::init({});
        step();
        DisplayManager::addTexture("wide", Texture::fromColor(200, 100));
        DisplayManager::addTexture("square", Texture::fromColor(50, 50));
    }

    void configure(std::string_view family, std::string_view json) { _configs.set(family, json); }

    /// A view of 600 × 600 on the stage; `more` holds further keys of its entry, each with a comma after it.
    Ref<DialogView> show(std::string_view elements, std::string_view more = {}) {
        const auto view = make<DialogView>(
            Json::parse(fmt::format(R"({{"width": 1, "height": 1, {} "elements": {{{}}}}})", more, elements)));
        root().addChild(view);
        return view;
    }

private:
    TestConfigs _configs;
};

/// Rounded, as "x,y widthxheight".
inline std::string describe(const Rectangle& box) {
    return fmt::format("{},{} {}x{}", std::lround(box.x), std::lround(box.y), std::lround(box.width),
                       std::lround(box.height));
}

} // namespace skyrowan
